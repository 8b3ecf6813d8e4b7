/*
 * Stores shader values in a flat list searched by name, and fills materials from JSON. `ReadData`
 * starts from a fresh material, reads its drawing state, then hands each entry of "properties" to
 * `ReadProperty`, which picks a number, a vector or a texture by the form of the value.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "engine/core/algorithms.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace korvel {
namespace {

std::shared_ptr<Texture> ReadTexture(const Data& data) {
    if (data.IsString()) return Texture::Load(data.As<std::string>());
    TextureOptions options;
    data.Read("repeats", options.repeats);
    data.Read("hasMipmaps", options.hasMipmaps);
    data.Read("isGround", options.isGround);
    return Texture::Load(data["picture"].As<std::string>(), options);
}

void ReadProperty(const Data& data, PropertyName name, ShaderProperties& properties) {
    // The order matters: a string that starts with '#' is taken as a colour before it can be tried
    // as a picture's path. A number fills all four components, so 0.5 is stored as (0.5, 0.5, 0.5,
    // 0.5).
    if (data.IsNumber()) {
        properties.SetFloat(name, data.As<float>());
    } else if (data.IsArray() || (data.IsString() && data.As<std::string>().starts_with('#'))) {
        properties.SetVector(name, data.As<Color>());
    } else {
        properties.SetTexture(name, ReadTexture(data));
    }
}

}  // namespace

// The pointer leads into the vector, so setting a new name may leave it dangling.
const ShaderProperties::Property* ShaderProperties::Find(PropertyName name) const {
    const auto found = FindBy(properties_, name, &Property::name);
    return found != properties_.end() ? &*found : nullptr;
}

ShaderProperties::Property& ShaderProperties::Slot(PropertyName name) {
    const auto found = FindBy(properties_, name, &Property::name);
    // A new slot starts with a zero vector and no texture. Value and texture share the slot, so
    // setting one keeps the other.
    return found != properties_.end() ? *found : properties_.emplace_back(Property{name});
}

Vec4 ShaderProperties::GetVector(PropertyName name) const {
    const Property* property = Find(name);
    return property != nullptr ? property->value : Vec4(0.0f);
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(PropertyName name) const {
    const Property* property = Find(name);
    return property != nullptr ? property->texture : nullptr;
}

ShaderProperties& ShaderGlobals() { return RunState<ShaderProperties>(); }

Material::Material(std::string_view shader, Blend blendMode) : blend(blendMode), shader_(&Shader::Find(shader)) {}

std::shared_ptr<Material> Material::Load(std::string_view assetPath) {
    return assets::Share<Material>(
        assetPath, [](std::string_view path) { return std::make_shared<Material>(Data::Load(path).As<Material>()); });
}

void ReadData(const Data& data, Material& material) {
    // Replaces the whole material, earlier properties included, so it must come before the other
    // reads.
    material = Material(data["shader"].As<std::string>());
    data.Read("blend", material.blend);
    data.Read("cull", material.cull);
    data.Read("order", material.order);
    if (!data.Has("properties")) return;
    for (const auto& [name, value] : data["properties"].Members())
        ReadProperty(value, std::string_view(name), material);
}

}  // namespace korvel
