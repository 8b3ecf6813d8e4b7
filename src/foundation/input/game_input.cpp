/*
 * Puts free functions for switching action maps and querying the control scheme in front of one
 * `PlayerInput` held in the run state.
 */
#include "foundation/input/game_input.h"

#include "engine/assets/data.h"
#include "engine/core/run_state.h"
#include "engine/input/input_actions.h"

namespace korvel::game_input {
namespace {

// The default constructor binds the data file, so `RunState` needs only the type.
struct FirstPlayer : PlayerInput {
    FirstPlayer() : PlayerInput(Data::Load("Input/engine.json")) {}
};

}  // namespace

PlayerInput& Player() { return RunState<FirstPlayer>(); }

const std::string& ActiveMap() { return Player().CurrentMap(); }
const std::string& ActiveSchema() { return Player().CurrentScheme(); }
// The "Joystick" scheme does not count as a gamepad.
bool IsGamepadInUse() { return ActiveSchema() == kGamepadScheme || ActiveSchema() == kXBoxScheme; }

void SwitchToMatchEngine() { Player().SwitchMap(kMatchEngineMap); }
void SwitchToUI() { Player().SwitchMap(kUIMap); }

}  // namespace korvel::game_input
