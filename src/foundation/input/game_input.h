#pragma once

#include <string>
#include <string_view>

namespace korvel {

class PlayerInput;

/// Which action map is live, and what the user is playing with.
namespace game_input {

inline constexpr std::string_view kMatchEngineMap = "MatchEngine";
inline constexpr std::string_view kUIMap = "UI";

inline constexpr std::string_view kKeyboardScheme = "Keyboard&Mouse";
inline constexpr std::string_view kTouchScheme = "Touch";
inline constexpr std::string_view kGamepadScheme = "Gamepad";
inline constexpr std::string_view kXBoxScheme = "XBoxController";
inline constexpr std::string_view kJoystickScheme = "Joystick";

/// The player's actions, read from "Input/engine.json" on first use. They start on the "UI" map.
PlayerInput& Player();

const std::string& ActiveMap();
const std::string& ActiveSchema();
/// The scheme is "Gamepad" or "XBoxController".
bool IsGamepadInUse();

void SwitchToMatchEngine();
void SwitchToUI();

}  // namespace game_input
}  // namespace korvel
