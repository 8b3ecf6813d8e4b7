/*
 * Puts the game together and starts it. `WireGame` sets the time scale, registers the content,
 * provides the services and builds the rig; `LaunchGame` then runs the coroutine that loads the
 * first scene. The wiring has to come first, because scenes and templates must be registered
 * before they can be loaded.
 */
#include "app/game.h"

#include "content/body/body.h"
#include "content/body/looks.h"
#include "content/frontend/frontend.h"
#include "content/match/match_object.h"
#include "content/rig/rig.h"
#include "content/screens/screens.h"
#include "content/stadium/stadium.h"
#include "content/touch/touch_controls.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "foundation/input/input_mobile.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/ads/local_ads.h"
#include "frontend/home/my_audio_manager.h"
#include "match/behaviours/roles/roles.h"
#include "match/behaviours/user/team_input_listener.h"
#include "match/flow/match_pause.h"
#include "presentation/audio/game_audio.h"
#include "presentation/scenes/match_stage.h"

namespace korvel::app {
namespace {

void RegisterContent() {
    content::RegisterRig();
    content::RegisterFrontEnd();
    content::RegisterStadium();
    content::RegisterMatchObject();
    content::RegisterMatchScreens();
    content::RegisterBody();
    content::RegisterInputPointer();
    content::RegisterTouchControls();
}

// Each service is handed over under its interface, so code that asks for one does not depend on
// the layer that implements it.
void ProvideServices() {
    Service<match::IPlayerFactory>::Provide(std::make_unique<behaviours::PlayerFactory>());
    Service<match::IMatchInputFactory>::Provide(std::make_unique<behaviours::MatchInputFactory>());
    Service<match::IMatchStage>::Provide(presentation::MakeMatchStage());
    Service<IUISounds>::Provide(presentation::MakeUISounds());
    Service<IMatchClips>::Provide(frontend::MyAudioManager::MakeService());
    Service<IAdService>::Provide(frontend::AdsManager::MakeService());
    frontend::ProvideLocalAdNetworks();
}

// The mobile input is loaded only once the awaited scene load has finished.
Task<> LoadFirstScene() {
    co_await scene::Load(content::kPreloadSceneIndex);
    InputMobile::Load();
}

}  // namespace

void WireGame() {
    Time::SetScale(match::match_pause::kRunningTimeScale);
    RegisterContent();
    ProvideServices();
    // Stands after `RegisterContent`, since a template must be registered before it can be
    // instantiated.
    scene::Instantiate(content::kRigTemplate);
}

void LaunchGame() { RunState<TaskOwner>().Run(LoadFirstScene()); }

}  // namespace korvel::app
