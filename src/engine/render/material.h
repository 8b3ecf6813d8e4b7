#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"

namespace korvel {

class Data;
class Shader;
class Texture;

/// The name of a shader's uniform, such as "_Color", reduced to a number.
class PropertyName {
public:
    constexpr PropertyName(std::string_view name) {
        for (const char letter : name) hash_ = (hash_ ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    constexpr PropertyName(const char* name) : PropertyName(std::string_view(name)) {}

    bool operator==(const PropertyName&) const = default;

private:
    std::uint32_t hash_ = 2166136261u;
};

/// Values for a shader's uniforms (float, vec2, vec3, vec4, sampler2D), by name.
class ShaderProperties {
public:
    struct Property {
        PropertyName name;
        Vec4 value{0.0f};
        std::shared_ptr<Texture> texture;
    };

    void SetFloat(PropertyName name, float value) { Slot(name).value = Vec4(value); }
    void SetVector(PropertyName name, Vec4 value) { Slot(name).value = value; }
    void SetColor(PropertyName name, Color value) { Slot(name).value = value; }
    void SetTexture(PropertyName name, std::shared_ptr<Texture> texture) { Slot(name).texture = std::move(texture); }

    /// Zero, or null, for a name that was never set.
    float GetFloat(PropertyName name) const { return GetVector(name).x; }
    Vec4 GetVector(PropertyName name) const;
    Color GetColor(PropertyName name) const { return GetVector(name); }
    std::shared_ptr<Texture> GetTexture(PropertyName name) const;

    const Property* Find(PropertyName name) const;
    const std::vector<Property>& All() const { return properties_; }

private:
    Property& Slot(PropertyName name);

    std::vector<Property> properties_;
};

/// What a uniform reads when the material does not set it. Set by neither, a number reads as zero (but "_Color" as
/// white) and a texture as white.
ShaderProperties& ShaderGlobals();

KORVEL_ENUM(Blend, Opaque, Alpha, Additive);
KORVEL_ENUM(Cull, Back, None);

/// A shader with the values and the drawing state to use it with. Copy one to vary it.
class Material : public ShaderProperties {
public:
    /// `shader` is an asset path, such as "Shaders/Lit.glsl"; Shaders/Include/Common.glsl says how to write one.
    explicit Material(std::string_view shader = "Shaders/Lit.glsl", Blend blendMode = Blend::Opaque);

    /// A JSON asset (see `ReadData`), shared with everybody who loads the same path.
    static std::shared_ptr<Material> Load(std::string_view assetPath);

    Shader& GetShader() const { return *shader_; }

    /// A material that blends is drawn after the opaque ones and the sky, far to near, and writes no depth.
    Blend blend;
    Cull cull = Cull::Back;
    /// Lower is drawn earlier, among the opaque materials and among those that blend.
    int order = 0;

private:
    Shader* shader_;
};

/// {"shader": path, "blend", "cull", "order", "properties": {name: value}}, where a value is a number,
/// [x, y, z, w], "#RRGGBB", a picture's path, or {"picture": path} with any of the `TextureOptions`.
void ReadData(const Data& data, Material& material);

}  // namespace korvel
