/*
 * Carries out what the match asks of the presentation by passing each request to the current
 * camera, lighting, kit, turf or transition system. `MatchStage` keeps no state of its own and
 * looks each system up at the moment of the call. Goalkeeper and referee kits are worked out from
 * the current match's details, so a match manager must exist before either is asked for. Callers
 * get the stage from `MakeMatchStage` and see only its interface.
 */
#include "presentation/scenes/match_stage.h"

#include "match/flow/match_manager.h"
#include "presentation/cameras/camera_system.h"
#include "presentation/graphics/cameras.h"
#include "presentation/graphics/event_renderers.h"
#include "presentation/graphics/kit_choice.h"
#include "presentation/graphics/kit_material.h"
#include "presentation/graphics/time_of_day.h"
#include "presentation/scenes/camera_transition.h"
#include "ui/navigation/snap_manager.h"

namespace korvel::presentation {
namespace {

class MatchStage : public match::IMatchStage {
public:
    static constexpr float kCelebrationZoom = 0.1f;

    Task<> LoadTimeOfDay(DayTimes dayTime) override {
        // Without a lighting system the task simply completes and the light stays as it is.
        if (TimeOfDaySystem* lighting = TimeOfDaySystem::Current()) co_await lighting->LoadTemplate(dayTime);
    }

    void ShowStadium(LayerMask layers) override {
        Camera& camera = MainCamera::Current()->GetCamera();
        camera.cullingMask = layers;
        camera.clearMode = ClearMode::Sky;
    }

    void HideStadium() override {
        Camera& camera = MainCamera::Current()->GetCamera();
        // The next stadium, drawn before its lights are set, would have every shader compiled twice.
        camera.cullingMask = 0;
        // With no layer drawn, this clear is what fills the frame. `ShowStadium` sets both the
        // mask and the clear mode again.
        camera.clearMode = ClearMode::SolidColor;
        CameraTransition::Current()->Clear();
    }

    std::shared_ptr<Material> OutfieldKit(const KitEntry& kit) override {
        return InGameKitMaterial::Current().GetMaterial(kit.kitMaterial, kit.color1, kit.color2);
    }

    std::shared_ptr<Material> GoalkeeperKit(const KitEntry& kit) override {
        // The kit is told apart by address, not by content. Pass the very object that `HomeKit()`
        // returns: a copy of it would count as the away kit and be compared with its own colours.
        const KitEntry& opponents = &kit == &Details().HomeKit() ? Details().AwayKit() : Details().HomeKit();
        return InGameKitMaterial::Current().GetMaterial(kit.gkKitMaterial, KeeperShirt(kit, opponents), kit.gkColor2);
    }

    Task<std::shared_ptr<Material>> RefereeKit() override {
        const std::shared_ptr<Material> usual = co_await InGameKitMaterial::Current().GetRefereeMaterial();
        const Color shirt = usual->GetColor(KitMaterial::kKitFirstColor);
        // The shirt is recoloured on a copy, so the material that was handed out keeps its usual
        // colour for the next caller.
        auto kit = std::make_shared<Material>(*usual);
        kit->SetColor(KitMaterial::kKitFirstColor, RefereeShirt(shirt, Details().HomeKit(), Details().AwayKit()));
        co_return kit;
    }

    void MarkGrass(match::GrassMark mark, Vec3 position, Quat rotation) override {
        const int templateId = mark == match::GrassMark::Kick ? DirtRenderer::kBallMark : DirtRenderer::kTackleMark;
        if (DirtRenderer* dirt = DirtRenderer::Current()) dirt->SetPosition(templateId, position, rotation);
    }

    void FocusToBall() override { Cameras().FocusToBall(); }
    void ClearCameraTarget() override { Cameras().SetTarget(nullptr); }

    void CloseInOn(Object& celebrator) override {
        Cameras().zoomMultiplier = kCelebrationZoom;
        Cameras().SetTarget(&celebrator);
    }

    void StandBack() override {
        // A missing camera system is tolerated here, unlike in `CloseInOn`. The camera's target
        // stays as it was; `ClearCameraTarget` drops that.
        if (CameraSystem* cameras = CameraSystem::Current()) cameras->zoomMultiplier = 0.0f;
    }
    std::string CurrentCameraType() const override { return Cameras().CurrentCameraType(); }
    Task<> SwitchCamera(std::string cameraType) override { return Cameras().SwitchCamera(std::move(cameraType)); }
    Quat CameraHeading() const override { return Cameras().Heading(); }
    void ForgetCursorTargets() override { ui::SnapManager::Clear(); }

    void StartTransition(std::function<void()> onCompleted) override {
        CameraTransition::Current()->StartTransition(std::move(onCompleted));
    }

private:
    static const match::MatchDetails& Details() { return match::MatchManager::Current()->CurrentMatchDetails(); }
    static CameraSystem& Cameras() { return *CameraSystem::Current(); }
};

}  // namespace

std::unique_ptr<match::IMatchStage> MakeMatchStage() { return std::make_unique<MatchStage>(); }

}  // namespace korvel::presentation
