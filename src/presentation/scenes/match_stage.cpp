#include "presentation/scenes/match_stage.h"

#include "presentation/cameras/camera_system.h"
#include "presentation/graphics/cameras.h"
#include "presentation/graphics/event_renderers.h"
#include "presentation/graphics/kit_material.h"
#include "presentation/graphics/time_of_day.h"
#include "presentation/scenes/camera_transition.h"
#include "presentation/scenes/match_scenes.h"

namespace korvel::presentation {
namespace {

class MatchStage : public match::IMatchStage {
public:
    Task<> LoadTimeOfDay(DayTimes dayTime) override {
        if (TimeOfDaySystem* lighting = TimeOfDaySystem::Current()) co_await lighting->LoadTemplate(dayTime);
    }

    void ShowStadium(LayerMask layers) override {
        Camera& camera = MainCamera::Current()->GetCamera();
        camera.cullingMask = layers;
        camera.clearMode = ClearMode::Sky;
    }

    void HideStadium() override {
        MainCamera::Current()->GetCamera().clearMode = ClearMode::SolidColor;
        CameraTransition::Current()->Clear();
    }

    std::shared_ptr<Material> OutfieldKit(const KitEntry& kit) override {
        return InGameKitMaterial::Current().GetMaterial(kit.KitMaterial, kit.Color1, kit.Color2);
    }

    std::shared_ptr<Material> GoalkeeperKit(const KitEntry& kit) override {
        return InGameKitMaterial::Current().GetMaterial(kit.GKKitMaterial, kit.GKColor1, kit.GKColor2);
    }

    Task<std::shared_ptr<Material>> RefereeKit() override { return InGameKitMaterial::Current().GetRefereeMaterial(); }

    void MarkGrass(match::GrassMark mark, Vec3 position, Quat rotation) override {
        const int templateId = mark == match::GrassMark::Kick ? DirtRenderer::kBallMark : DirtRenderer::kTackleMark;
        if (DirtRenderer* dirt = DirtRenderer::Current()) dirt->SetPosition(templateId, position, rotation);
    }

    void FocusToBall() override { Cameras().FocusToBall(); }
    void ClearCameraTarget() override { Cameras().SetTarget(nullptr); }
    std::string CurrentCameraType() const override { return Cameras().CurrentCameraType(); }
    Task<> SwitchCamera(std::string cameraType) override { return Cameras().SwitchCamera(std::move(cameraType)); }

    void StartTransition(std::function<void()> onCompleted) override {
        CameraTransition::Current()->StartTransition(std::move(onCompleted));
    }

    std::unique_ptr<match::IMatchScenes> CreateScenes(match::MatchManager& match) override {
        return std::make_unique<MatchSceneManager>(match);
    }

private:
    static CameraSystem& Cameras() { return *CameraSystem::Current(); }
};

}  // namespace

std::unique_ptr<match::IMatchStage> MakeMatchStage() { return std::make_unique<MatchStage>(); }

}  // namespace korvel::presentation
