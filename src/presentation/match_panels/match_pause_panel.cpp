#include "presentation/match_panels/match_pause_panel.h"

#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "foundation/data/preference_keys.h"
#include "foundation/events/ui_events.h"
#include "foundation/input/game_input.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_engine_loader.h"
#include "match/flow/match_pause.h"
#include "presentation/cameras/camera_system.h"

namespace korvel::presentation {
namespace {

void ShowMainMenu() {
    EventManager::Trigger(CloseAllPanelsEvent{});
    EventManager::Trigger(MainMenuEvent{});
}

Task<> UnloadAndShowMainMenu(match::MatchEngineLoader& loader) {
    co_await loader.UnloadMatch();
    ShowMainMenu();
}

}  // namespace

void MatchPausePanel::OnCreate() {
    qualitySelector->Max = Quality::kLevelCount;
    matchCameraSelector->Max = kCameraTypes.size();
    qualitySelector->OnSelectionUpdate.Connect(*this, &MatchPausePanel::SetQuality);
    matchCameraSelector->OnSelectionUpdate.Connect(*this, [this](int index) { Run(SetCamera(index)); });
    qualitySelector->SetSelected(Prefs::kQuality.GetStored());
    matchCameraSelector->SetSelected(Prefs::kCamera.GetStored());
}

void MatchPausePanel::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe(*this, &MatchPausePanel::OnFinalWhistle);
}

void MatchPausePanel::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe(*this, &MatchPausePanel::OnFinalWhistle);
}

void MatchPausePanel::SetQuality(int level) {
    Quality::SetLevel(level);
    qualityText->text = Quality::Current().name;
    Prefs::kQuality.Set(level);
    ShaderGlobals().SetFloat("_SHADER_LAYER_COUNT", static_cast<float>(4 * level + 2));
}

Task<> MatchPausePanel::SetCamera(int index) {
    if (CameraSystem* cameras = CameraSystem::Current()) co_await cameras->SwitchCamera(kCameraTypes[index]);
    cameraText->text = kCameraTypes[index];
    Prefs::kCamera.Set(index);
}

void MatchPausePanel::OnEventCalled(const MatchPauseEvent* event) {
    if (event == nullptr) return Disappear();
    GameInput::SwitchToUI();
    Appear();
    Log::Info("My Ads Implementation Test ========== Pause Press");
    Ads().ShowBanner();
    Ads().ShowInterstitialAd();
}

void MatchPausePanel::OnDisappearing() {
    EventPanel::OnDisappearing();
    Ads().HideBanner();
    if (!isMatchOver_) GameInput::SwitchToMatchEngine();
    if (match::MatchPause::IsPaused()) match::MatchPause::Pause();
}

/// Nothing is left to pause, and leaving through this menu would skip the screen that stores the result.
void MatchPausePanel::OnFinalWhistle(const FinalWhistleEvent&) {
    isMatchOver_ = true;
    Disappear();
    GameInput::SwitchToUI();
}

void MatchPausePanel::MygameResume() {
    Log::Info("My Ads Implementation Test ========== Resume Press");
    Disappear();
}

void MatchPausePanel::LeaveMatch() {
    EventManager::Trigger(LoadingEvent{});
    match::MatchEngineLoader* loader = match::MatchEngineLoader::Current();
    if (loader == nullptr) return ShowMainMenu();
    loader->Run(UnloadAndShowMainMenu(*loader));
}

}  // namespace korvel::presentation
