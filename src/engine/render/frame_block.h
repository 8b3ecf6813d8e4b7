#pragma once

#include <array>

#include "engine/render/gpu_object.h"
#include "engine/render/lighting.h"

namespace korvel {

/// The sun, which may be null, then the lamps; the places after the last lamp are null.
using ActiveLights = std::array<const Light*, 1 + Light::kMaxLamps>;

/// What every shader knows about the view and the light: the block "Frame" of Shaders/Include/Common.glsl.
struct FrameBlock {
    Mat4 viewProjection;
    Mat4 clipToWorld;
    std::array<Mat4, 1 + Light::kMaxLamps> shadowMatrices;
    Vec4 cameraPosition, pixelSize;
    Vec4 ambientColor, fogColor, fogRange;
    Vec4 toSun, sunColor;
    std::array<Vec4, Light::kMaxLamps> lampPositions, lampDirections, lampColors;

    /// Makes this what the next draws see.
    void Upload(GpuObject& buffer) const;
};

}  // namespace korvel
