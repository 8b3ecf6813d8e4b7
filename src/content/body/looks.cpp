#include "content/body/looks.h"

#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/data/database.h"
#include "presentation/body/player_graphic.h"
#include "presentation/body/player_weight.h"
#include "presentation/graphics/input_pointer.h"
#include "presentation/graphics/player_ui.h"

namespace korvel::content {
namespace {

using presentation::PlayerGraphic;
using presentation::PlayerUI;
using presentation::PlayerWeight;

/// Wide enough for a dive or a slide. Every piece has the same, so all change to their light meshes together.
const Bounds kReach{{0.0f, 1.0f, 0.0f}, {1.4f, 1.3f, 1.4f}};
/// The share of the picture's height that `kReach` spans when the body stands about an eighth as tall as the picture.
constexpr float kLightBelow = 0.2f;

/// Makes the pieces of the footballer model on one body.
class Wardrobe {
public:
    Wardrobe(Object& body, Animator& animator)
        : body_(body), model_(Model::Load("Models/Footballer.glb")), palette_(animator.Palette(model_)) {}

    /// Without a light mesh of its own, a piece is left out at a distance.
    MeshRenderer& Add(const std::string& name, std::shared_ptr<Material> material, const std::string& lightName = {}) {
        auto& renderer = body_.AddChild(name).Add<SkinnedMeshRenderer>(model_->GetMesh(name), std::move(material));
        if (lightName.empty()) {
            renderer.hiddenBelow = kLightBelow;
        } else {
            renderer.lightMesh = model_->GetMesh(lightName);
        }
        renderer.lightBelow = kLightBelow;
        renderer.localBounds = kReach;
        renderer.palette = palette_;
        return renderer;
    }

    /// A hidden piece for each member after `None`, whose mesh has the member's name.
    template <NamedEnum Style>
    std::vector<MeshRenderer*> AddStyles(bool showsAtDistance) {
        std::vector<MeshRenderer*> renderers;
        for (const std::string_view style : std::span(kEnumNames<Style>).subspan(1)) {
            const std::string name(style);
            renderers.push_back(
                &Add(name, Material::Load("Materials/Hair.json"), showsAtDistance ? name + "Light" : ""));
            renderers.back()->Owner().SetActive(false);
        }
        return renderers;
    }

private:
    Object& body_;
    std::shared_ptr<const Model> model_;
    std::function<std::span<const Mat4>()> palette_;
};

PlayerWeight& AddWeight(Object& body, Animator& animator) {
    auto& weight = body.Add<PlayerWeight>(animator);
    weight.weightEffectCurve = AnimationCurve::Linear({{0.8f, -1.0f}, {0.95f, 0.0f}, {1.15f, 1.0f}});
    // Slight, since the whole body already widens with its kilograms.
    weight.weightEffect = 0.06f;
    constexpr std::pair<std::string_view, float> kFlesh[] = {
        {"Hips", 0.6f},          {"Spine", 1.2f},        {"Chest", 0.5f},        {"LeftUpperLeg", 0.9f},
        {"RightUpperLeg", 0.9f}, {"LeftLowerLeg", 0.6f}, {"RightLowerLeg", 0.6f}};
    for (const auto& [bone, share] : kFlesh)
        weight.boneWeights.push_back({.bone = animator.GetBone(bone), .scaleMod = share});
    return weight;
}

/// A point that is moved about a canvas of its own.
RectTransform& AddScreenMarker(Object& holder, std::string name, int sortOrder) {
    return holder.Add<Canvas>(sortOrder).GetRect().AddChild(std::move(name)).Place(anchor::kCenter, {}, {});
}

CanvasGroup& AddHiddenGroup(RectTransform& rect) {
    auto& group = rect.Add<CanvasGroup>();
    group.alpha = 0.0f;
    return group;
}

void AddLabel(Object& body) {
    RectTransform& label = AddScreenMarker(body.AddChild("Label"), "Head", theme::order::kPlayerLabels);

    RectTransform& name = label.AddChild("Name").Place(anchor::kBottom, {}, {200.0f, 18.0f});
    const TextStyle nameStyle{
        .font = Font::Bold, .size = 16.0f, .tracking = 0.02f, .outline = 1.6f, .outlineColor = Rgb(0x06121C, 0.85f)};

    RectTransform& sign = label.AddChild("Offside").Place(anchor::kBottom, {}, Vec2(PlayerUI::kSignSize));
    sign.Add<Icon>("Pictures/Footballer/Offside.svg");

    body.Add<PlayerUI>(
        PlayerUI::Parts{label, name.Add<Text>("", nameStyle), AddHiddenGroup(name), AddHiddenGroup(sign)});
}

}  // namespace

void AddLooks(Object& body, Animator& animator) {
    Wardrobe wardrobe(body, animator);
    // Until he is dressed he wears what the referees do, in a copy that is his own to change.
    const std::shared_ptr<Material> refereeKit = Material::Load("Materials/Referee.json");

    auto& graphic = body.Add<PlayerGraphic>();
    graphic.mainRenderer = &wardrobe.Add("Body", std::make_shared<Material>(*refereeKit), "BodyLight");
    graphic.mainRenderer->castsShadows = true;
    graphic.hairRenderers = wardrobe.AddStyles<HairStyles>(true);
    graphic.facialHairRenderers = wardrobe.AddStyles<FacialHairStyles>(false);
    graphic.refereeFlag = &wardrobe.Add("Flag", refereeKit, "Flag").Owner();
    graphic.refereeFlag->SetActive(false);
    graphic.playerWeight = &AddWeight(body, animator);
    AddLabel(body);
}

void RegisterInputPointer() {
    scene::RegisterTemplate("UI/InputPointer", [](Object& root) {
        RectTransform& tip = AddScreenMarker(root, "Arrow", theme::order::kPointer);
        // Out of sight until it is first placed.
        tip.Place(anchor::kBottomLeft, Vec2(-100.0f), {});
        tip.AddChild("Picture")
            .Place(anchor::kRight, {}, Vec2(PlayerUI::kSignSize))
            .Add<Icon>("Pictures/Footballer/Pointer.svg");
        root.Add<presentation::InputPointer>();
    });
}

}  // namespace korvel::content
