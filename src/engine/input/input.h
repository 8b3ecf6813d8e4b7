#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace korvel {

// Letters are named after their place on a US keyboard, so that W, A, S and D lie together on every layout.
KORVEL_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, UpArrow, DownArrow,
            LeftArrow, RightArrow, Enter, NumpadEnter, Space, Escape, Backspace, Home, F1, F2, F3);

/// Fingers are numbered from 0; a number is used again once its finger has lifted.
inline constexpr int kMousePointer = -1;

/// What the mouse (its left button) or one finger did. Every `Down` is followed by one `Up` or one `Cancel`.
struct PointerEvent {
    enum class Kind {
        Move,
        Down,
        Up,
        Cancel,  ///< The pointer is gone without a click: the window lost focus, or the idle mouse left it.
        Scroll,
    };

    Kind kind;
    int pointerId;
    Vec2 position;      ///< A screen point.
    Vec2 scroll{0.0f};  ///< Notches of the wheel, y away from the user.
};

/// A key went down, or repeats, during text entry.
struct KeyEvent {
    Key key;
};

/// What was typed during text entry, as UTF-8.
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent>;

/// The raw stream that the UI toolkit reads. Game code listens to actions instead (`input_actions.h`).
namespace input {

/// This frame's events, oldest first.
const std::vector<InputEvent>& Events();

/// While on, key presses and text are reported here and reach no action. It starts with the next
/// frame, so the key that opened a text field is not typed into it.
void SetTextEntry(bool isOn);

/// What is printed on that key of the user's keyboard ("S", "Esc").
std::string KeyLabel(Key key);

}  // namespace input
}  // namespace korvel
