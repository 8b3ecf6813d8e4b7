/*
 * Runs the pause menu: a pause event opens it with UI input and ads, and closing it hands input
 * back to the match and ends the pause. The quality and camera selectors feed SetQuality and
 * SetCamera, which apply a choice, show its name and store it. The final whistle closes the menu
 * for good reason of its own, through a flag that keeps the closing code from giving input back to
 * the match.
 */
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
    event_manager::Trigger(CloseAllPanelsEvent{});
    event_manager::Trigger(MainMenuEvent{});
}

Task<> UnloadAndShowMainMenu(match::MatchEngineLoader& loader) {
    co_await loader.UnloadMatch();
    ShowMainMenu();
}

}  // namespace

void MatchPausePanel::OnCreate() {
    parts_->qualitySelector.max = quality::kLevelCount;
    parts_->matchCameraSelector.max = kCameraTypes.size();
    // The handlers are connected before the stored values are selected, because it is through them
    // that a selection takes effect.
    parts_->qualitySelector.onSelectionUpdate.Connect(*this, &MatchPausePanel::SetQuality);
    parts_->matchCameraSelector.onSelectionUpdate.Connect(*this, [this](int index) { Run(SetCamera(index)); });
    parts_->qualitySelector.SetSelected(prefs::kQuality.GetStored());
    parts_->matchCameraSelector.SetSelected(prefs::kCamera.GetStored());
}

void MatchPausePanel::OnEnable() {
    EventPanel::OnEnable();
    event_manager::Subscribe(*this, &MatchPausePanel::OnFinalWhistle);
}

void MatchPausePanel::OnDisable() {
    EventPanel::OnDisable();
    event_manager::UnSubscribe(*this, &MatchPausePanel::OnFinalWhistle);
}

void MatchPausePanel::SetQuality(int level) {
    quality::SetLevel(level);
    parts_->qualityText.text = quality::Current().name;
    prefs::kQuality.Set(level);
    // The layer count grows by four for each level: level 0 gives 2, level 1 gives 6 and level 2
    // gives 10.
    ShaderGlobals().SetFloat("_SHADER_LAYER_COUNT", static_cast<float>(4 * level + 2));
}

Task<> MatchPausePanel::SetCamera(int index) {
    // With no camera system yet, the switch is skipped but the label and the preference are still
    // set. With one, both wait until the switch is done.
    if (CameraSystem* cameras = CameraSystem::Current()) co_await cameras->SwitchCamera(kCameraTypes[index]);
    parts_->cameraText.text = kCameraTypes[index];
    prefs::kCamera.Set(index);
}

void MatchPausePanel::OnEventCalled(const MatchPauseEvent* event) {
    // A null event is the request to close.
    if (event == nullptr) return Disappear();
    game_input::SwitchToUI();
    Appear();
    log::Info(log::kPresentation, "My Ads Implementation Test ========== Pause Press");
    Ads().ShowBanner();
    Ads().ShowInterstitialAd();
}

void MatchPausePanel::OnDisappearing() {
    EventPanel::OnDisappearing();
    Ads().HideBanner();
    // After the final whistle the input stays with the UI, since there is no play to return to.
    if (!isMatchOver_) game_input::SwitchToMatchEngine();
    // The check matters because the menu can close when the match is not paused; the call is made
    // only to end a pause.
    if (match::match_pause::IsPaused()) match::match_pause::Pause();
}

/// Nothing is left to pause, and leaving through this menu would skip the screen that stores the result.
void MatchPausePanel::OnFinalWhistle(const FinalWhistleEvent&) {
    // Set before Disappear, because OnDisappearing reads it to decide who gets the input.
    isMatchOver_ = true;
    Disappear();
    game_input::SwitchToUI();
}

void MatchPausePanel::MygameResume() {
    log::Info(log::kPresentation, "My Ads Implementation Test ========== Resume Press");
    Disappear();
}

void MatchPausePanel::LeaveMatch() {
    event_manager::Trigger(LoadingEvent{});
    match::MatchEngineLoader* loader = match::MatchEngineLoader::Current();
    if (loader == nullptr) return ShowMainMenu();
    // The task runs on the loader, as this static method has no panel to run it on. The menu
    // events go out only once the unload has finished.
    loader->Run(UnloadAndShowMainMenu(*loader));
}

}  // namespace korvel::presentation
