/*
 * Decides each frame which on-screen controls are visible, from the scene, input map, gamepad and
 * match state.
 */
#include "foundation/input/input_mobile.h"

#include "engine/scene/scene.h"
#include "foundation/input/game_input.h"

namespace korvel {

void InputMobile::Load() { scene::Instantiate(kTemplate).SurviveSceneLoads(); }

void InputMobile::Update() {
    if (scene::ActiveName() == "GamePreload") return;

    const bool isWanted = game_input::ActiveMap() == game_input::kMatchEngineMap && !game_input::IsGamepadInUse();
    // The match layer is asked only when controls are wanted; Watched then leaves just the cancel
    // button.
    const MatchState match = isWanted ? matchState() : MatchState::None;
    canvas->SetActive(match == MatchState::Played);
    cancelButton->SetActive(match != MatchState::None);
}

}  // namespace korvel
