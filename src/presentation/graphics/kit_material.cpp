/*
 * Builds materials for kits, logos and the scoreboard by copying a base material and setting
 * colours or a texture on the copy, so the base stays as it was loaded. The `ReadData` overloads
 * fill the settings that the getters draw on.
 */
#include "presentation/graphics/kit_material.h"

#include "engine/render/texture.h"
#include "foundation/data/database.h"

namespace korvel::presentation {
namespace {

std::shared_ptr<Material> InKitColors(const Material& base, Color color1, Color color2) {
    auto material = std::make_shared<Material>(base);
    material->SetColor(KitMaterial::kKitFirstColor, color1);
    material->SetColor(KitMaterial::kKitSecondColor, color2);
    return material;
}

}  // namespace

std::shared_ptr<Material> KitMaterial::GetMaterial(std::string_view maskTexture, Color color1, Color color2) const {
    std::shared_ptr<Material> material = InKitColors(material_, color1, color2);
    material->SetTexture(kMaskTexture, Texture::Load(maskTexture));
    return material;
}

// Hands on what `Load` returns, without the copy and recolouring that the other getters do.
Task<std::shared_ptr<Material>> InGameKitMaterial::GetRefereeMaterial() const {
    co_return Material::Load(refereeMaterial);
}

std::shared_ptr<Material> TeamLogoMaterial::GetColoredMaterial(const LogoEntry& logo) const {
    return GetColoredMaterial(logo.teamLogoMaterial);
}

std::shared_ptr<Material> TeamLogoMaterial::GetColoredMaterial(std::string_view texture) const {
    auto material = std::make_shared<Material>(mainMaterial);
    material->SetTexture(kMainTexture, Texture::Load(texture));
    return material;
}

Task<std::shared_ptr<Material>> TeamLogoMaterial::GetScoreboardMaterial(Color color1, Color color2) const {
    // The loaded material is only the pattern for the copy; it lives until `InKitColors` has
    // returned.
    co_return InKitColors(*Material::Load(scoreboardMaterial), color1, color2);
}

void ReadData(const Data& data, KitMaterial& settings) { data.Require("Material", settings.material_); }

void ReadData(const Data& data, InGameKitMaterial& settings) {
    // The cast picks the overload for the base class, which reads `Material`. Without it this
    // function would call itself without end.
    ReadData(data, static_cast<KitMaterial&>(settings));
    data.Require("RefereeMaterial", settings.refereeMaterial);
}

void ReadData(const Data& data, TeamLogoMaterial& settings) {
    data.Require("ScoreboardMaterial", settings.scoreboardMaterial);
    // The case of the first letter differs between these two keys, and the data has to match.
    data.Require("mainMaterial", settings.mainMaterial);
}

}  // namespace korvel::presentation
