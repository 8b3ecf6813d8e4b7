#pragma once

#include "engine/render/quality.h"

namespace korvel {

class RenderTexture;

/// Stands between the passes of one picture and its texture, and takes the steps out of its edges.
class SmoothedTarget {
public:
    SmoothedTarget(RenderTexture& target, quality::Antialiasing method) : target_(target), method_(method) {}

    /// With a depth buffer if `needsDepth`, or if the smoothing has one anyway.
    void BeginPass(bool needsDepth) const;
    /// Brings what the passes drew into the texture.
    void Resolve() const;

private:
    RenderTexture& target_;
    quality::Antialiasing method_;
};

}  // namespace korvel
