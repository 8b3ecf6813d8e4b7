#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace korvel {

class RenderTexture;

enum class ClearMode {
    Sky,
    SolidColor,
    DepthOnly,  ///< Draws over what is there.
};

/// Looks along its object's +z. Each enabled camera draws every frame, in ascending `depth`; a disabled one draws only
/// when asked to.
class Camera : public Component {
public:
    LayerMask cullingMask = kAllLayers;
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor = kBlack;
    int depth = 0;

    /// From the bottom of the picture to its top (degrees).
    float fieldOfView = 60.0f;
    bool isOrthographic = false;
    /// Half the height of an orthographic picture (m).
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    /// Drawn into instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    /// Draws into `targetTexture` now.
    void Render() const;
    /// Draws what this camera sees into a texture now.
    void RenderTo(RenderTexture& texture) const;

    /// The size of the picture: the target texture's, or the screen's.
    Int2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    /// x and y in pixels from the bottom left corner; z in metres in front of the camera, so negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvel
