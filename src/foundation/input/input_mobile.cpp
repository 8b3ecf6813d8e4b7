#include "foundation/input/input_mobile.h"

#include "engine/scene/scene.h"
#include "foundation/input/game_input.h"

namespace korvel {

void InputMobile::Load() { Scene::Instantiate(kTemplate).SurviveSceneLoads(); }

void InputMobile::Update() {
    if (Scene::ActiveName() == "GamePreload") return;

    const bool isWanted = GameInput::ActiveMap() == GameInput::kMatchEngineMap && !GameInput::IsGamepadInUse();
    const MatchState match = isWanted ? matchState() : MatchState::None;
    canvas->SetActive(match == MatchState::Played);
    cancelButton->SetActive(match != MatchState::None);
}

}  // namespace korvel
