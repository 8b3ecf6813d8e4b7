#include "app/game.h"

#include "behaviours/roles/roles.h"
#include "behaviours/user/team_input_listener.h"
#include "content/body/body.h"
#include "content/body/looks.h"
#include "content/match/match_object.h"
#include "content/rig/rig.h"
#include "content/screens/screens.h"
#include "content/stadium/stadium.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "match/flow/match_pause.h"
#include "presentation/scenes/match_stage.h"
#include "content/touch/touch_controls.h"
#include "presentation/audio/game_audio.h"

namespace korvel::app {
namespace {

/// Empty stand-ins, each to go when its real content is registered.
void RegisterScaffolding() {
    Scene::Register("DefaultScene", [] {});
    for (const char* name : {"GeneralUI"}) Scene::RegisterTemplate(name, [](Object&) {});
}

void RegisterContent() {
    RegisterScaffolding();
    content::RegisterRig();
    content::RegisterStadium();
    content::RegisterMatchObject();
    content::RegisterMatchScreens();
    content::RegisterBody();
    content::RegisterInputPointer();
    content::RegisterTouchControls();
}

void ProvideServices() {
    Service<match::IPlayerFactory>::Provide(std::make_unique<behaviours::PlayerFactory>());
    Service<match::IMatchInputFactory>::Provide(std::make_unique<behaviours::MatchInputFactory>());
    Service<match::IMatchStage>::Provide(presentation::MakeMatchStage());
    Service<IUISounds>::Provide(presentation::MakeUISounds());
}

}  // namespace

void WireGame() {
    Time::SetScale(match::MatchPause::kRunningTimeScale);
    RegisterContent();
    ProvideServices();
    Scene::Instantiate(content::kRigTemplate);
}

void LaunchGame() {}

}  // namespace korvel::app
