#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace korvel {

class Material;

enum class LightType { Sun, Spot, Point };

/// Shines along its object's +z. The first enabled sun and the first `kMaxLamps` other lights that are not dark count.
class Light : public Component {
public:
    static constexpr int kMaxLamps = 4;

    explicit Light(LightType lightType = LightType::Sun) : type(lightType) {}

    LightType type;
    Color color = kWhite;
    float intensity = 1.0f;
    /// Where a spot or point light has faded to nothing (m).
    float range = 10.0f;
    /// The full width of a spot light's cone (degrees).
    float spotAngle = 60.0f;

    /// Soft shadows, at the quality levels that allow them for this type of light.
    bool castsShadows = false;
    /// How much of this light a shadow takes away, from 0 to 1.
    float shadowStrength = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

/// The light and air of the whole scene.
struct RenderSettings {
    static RenderSettings& Current();

    Color ambientColor = Rgb(0x808080);
    Color fogColor = Rgb(0x808080);
    /// Fog thickens evenly between these distances from the camera (m).
    float fogStart = 1000.0f;
    float fogEnd = 2000.0f;
    /// Fills the background of a camera that clears to the sky; see Shaders/Sky.glsl.
    std::shared_ptr<Material> sky;
};

}  // namespace korvel
