#pragma once

#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/scene/object.h"

namespace korvel {
class Animator;
}

namespace korvel::presentation {

/// How the flesh on one bone follows a player's build.
struct BoneWeight {
    int bone;
    Vec3 scaleAxisByWeight{1.0f, 0.0f, 1.0f};
    float scaleMod = 1.0f;
    Vec3 defaultScale{1.0f};

    Vec3 ScaleAt(float effect) const { return defaultScale + scaleAxisByWeight * scaleMod * effect; }
};

/// Makes a body stocky or slight.
class PlayerWeight : public Component {
public:
    explicit PlayerWeight(Animator& animator) : animator_(animator) {}

    /// From the build to the effect, between -1 and 1.
    AnimationCurve weightEffectCurve;
    /// The share by which a bone with a `scaleMod` of 1 thickens at the full effect.
    float weightEffect = 0.0f;
    std::vector<BoneWeight> boneWeights;

    /// `weight` is the build: kilograms for each centimetre of height over a metre, so 1 for 180 cm and 80 kg.
    void SetWeight(float weight);

private:
    Animator& animator_;
};

}  // namespace korvel::presentation
