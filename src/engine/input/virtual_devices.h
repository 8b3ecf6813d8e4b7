#pragma once

#include <string_view>

#include "engine/input/input.h"

namespace korvel {

KORVEL_ENUM(GamepadButton, South, East, West, North, LeftShoulder, RightShoulder, Start, Select, DpadUp, DpadDown,
            DpadLeft, DpadRight);
KORVEL_ENUM(GamepadStick, Left, Right);
KORVEL_ENUM(GamepadModel, Generic, XInput, Joystick);

/// Hands for tests and tools. Each call posts the very events that hardware would, and the next frame reads them.
/// Positions are screen points: pixels from the bottom left corner.
namespace virtual_devices {

void PressKey(Key key);
void ReleaseKey(Key key);
/// Presses and releases.
void TapKey(Key key);
void TypeText(std::string_view text);

void MoveMouse(Vec2 position);
void PressMouse(Vec2 position);
void ReleaseMouse(Vec2 position);
/// Moves there, presses and releases.
void Click(Vec2 position);
void ScrollWheel(Vec2 notches);

void PressFinger(int finger, Vec2 position);
void MoveFinger(int finger, Vec2 position);
void ReleaseFinger(int finger, Vec2 position);
/// Touches and lifts.
void Tap(Vec2 position);

void SetFocus(bool hasFocus);
/// What the window's close button does.
void CloseWindow();

}  // namespace virtual_devices

/// A gamepad that is plugged in for as long as this object lives, which must not be longer than the engine.
class VirtualGamepad {
public:
    explicit VirtualGamepad(GamepadModel model = GamepadModel::Generic);
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;
    ~VirtualGamepad();

    void Press(GamepadButton button) { SetButton(button, true); }
    void Release(GamepadButton button) { SetButton(button, false); }
    /// Presses and releases.
    void Tap(GamepadButton button);
    /// Each axis from -1 to 1, y up.
    void MoveStick(Vec2 deflection, GamepadStick stick = GamepadStick::Left);

private:
    void SetButton(GamepadButton button, bool isDown);

    int instanceId_;
};

}  // namespace korvel
