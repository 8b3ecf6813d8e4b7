/*
 * Dresses a body by giving its main renderer a private copy of the kit material and writing the
 * player's colours, name and number into that copy. Hair and beard are picked by switching
 * renderer objects on and off, and the build goes on to the weight component as a single ratio.
 * The glove and cloth setters write to whichever material the main renderer holds at that moment,
 * so they belong after SetPlayer, which replaces it.
 */
#include "presentation/body/player_graphic.h"

#include "presentation/body/player_weight.h"
#include "presentation/graphics/color_lists.h"
#include "presentation/graphics/kit_material.h"
#include "presentation/graphics/text_creator.h"

namespace korvel::presentation {
namespace {

constexpr PropertyName kBootColor = "_BootColor";
constexpr PropertyName kSockAccessoriesColor = "_SockAccessoriesColor";
constexpr PropertyName kGlovesColor = "_GKGlovesColor";
constexpr PropertyName kHairColor = "_Color";
constexpr PropertyName kSkinColor = "_SkinColor";
constexpr PropertyName kClothPower = "_FakeClothPower";
constexpr PropertyName kNameTexture = "_PlayerNameRenderTexture";
constexpr PropertyName kNumberTexture = "_PlayerNumberRenderTexture";
constexpr PropertyName kHasLettering = "_HasLettering";

float Luminance(Color color) { return Dot(color, {0.299f, 0.587f, 0.114f}); }

// Reads the kit colours back from the shirt to choose the print colour, so they must already be in
// the material when this is called.
void Letter(Material& shirt, int number, const std::string& name) {
    log::Info(log::kBehaviours, "Player number: {}", number);
    const Color color =
        ShirtTextColor(shirt.GetColor(KitMaterial::kKitFirstColor), shirt.GetColor(KitMaterial::kKitSecondColor));
    shirt.SetTexture(kNumberTexture, text_creator::Render(std::to_string(number), color, 3.0f));
    shirt.SetTexture(kNameTexture, text_creator::Render(name, color, 0.75f));
    shirt.SetFloat(kHasLettering, 1.0f);
}

/// Shows one of the renderers, or none for style 0. The skin shows through where hair is cropped short.
void ShowStyle(const std::vector<MeshRenderer*>& renderers, std::size_t style, HairColors color, Color skin) {
    // Styles count from 1 here, so style 2 of three shows the renderer at index 1 and switches the
    // other two off. Style 0, or one past the end, matches no index and hides them all.
    for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->Owner().SetActive(i + 1 == style);
    // Must come before the lookup below, where style 0 would wrap round to a huge index.
    if (style == 0 || style > renderers.size()) return;

    std::shared_ptr<Material>& material = renderers[style - 1]->material;
    // Tinting a copy keeps this player's hair colour off anything else that shares the material.
    // Since `material` is a reference, the assignment also puts the copy on the renderer.
    material = std::make_shared<Material>(*material);
    material->SetColor(kHairColor, PlayerHairColors::Current().GetColor(color));
    material->SetColor(kSkinColor, skin);
}

// A player of 175 cm and 60 kg gives 60 / 75 = 0.8. The floor of 1 keeps the divisor positive for
// heights of 100 cm or less.
float Build(const PlayerEntry& player) {
    return static_cast<float>(player.weight) / static_cast<float>(std::max(player.height - 100, 1));
}

}  // namespace

// The first colour alone decides at the extremes; only between them does the average count. Pure
// red (0.299) with white averages to about 0.65 and takes black print, while red with black
// averages to about 0.15 and takes white.
Color ShirtTextColor(Color first, Color second) {
    // The print lies on the first colour, where white on white or black on black would vanish.
    if (Luminance(first) > 0.75f) return kBlack;
    if (Luminance(first) < 0.2f) return kWhite;
    // The margin keeps rounding from tipping a grey of exactly 0.6.
    return Luminance((first + second) / 2.0f) > 0.6f + 1e-6f ? kBlack : kWhite;
}

void PlayerGraphic::SetPlayer(int playerNumber, const Material& kitMaterial, const PlayerEntry& player) {
    if (mainRenderer == nullptr) return;
    log::Info(log::kBehaviours, "SetPlayer {}", Vec3(kitMaterial.GetColor(KitMaterial::kKitFirstColor)));

    const Color skin = SkinColors::Current().GetColor(player.skinColor);
    // Starts afresh from the kit on every call, so glove alpha and cloth power set on the previous
    // copy are lost and have to be set again.
    mainRenderer->material = std::make_shared<Material>(kitMaterial);
    Material& material = *mainRenderer->material;
    material.SetColor(kBootColor, BootColors::Current().GetColor(player.bootColor));
    material.SetColor(kSockAccessoriesColor, SockAccessoryColors::Current().GetColor(player.sockAccessoryColor));
    material.SetColor(kSkinColor, skin);
    // Without a positive number the lettering flag keeps whatever value the kit material came
    // with.
    if (playerNumber > 0) Letter(material, playerNumber, player.name);

    ShowStyle(hairRenderers, Index(player.hairStyles), player.hairColor, skin);
    ShowStyle(facialHairRenderers, Index(player.facialHairStyles), player.facialHairColor, skin);
    if (playerWeight != nullptr) playerWeight->SetWeight(Build(player));
}

void PlayerGraphic::SetGKGloves(bool value) {
    if (mainRenderer == nullptr) return;
    log::Info(log::kBehaviours, "[PlayerRenderer] SetGKGloves: _GKGlovesColor {}", value ? "True" : "False");
    Material& material = *mainRenderer->material;
    // Only the alpha changes, so the glove colour survives being hidden and shown again.
    material.SetColor(kGlovesColor, WithAlpha(material.GetColor(kGlovesColor), value ? 1.0f : 0.0f));
}

void PlayerGraphic::SetRefereeFlag(bool value) {
    if (refereeFlag != nullptr) refereeFlag->SetActive(value);
}

void PlayerGraphic::SetClothPower(float power) {
    if (mainRenderer != nullptr) mainRenderer->material->SetFloat(kClothPower, power);
}

}  // namespace korvel::presentation
