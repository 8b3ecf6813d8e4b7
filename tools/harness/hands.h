#pragma once

#include <optional>
#include <string_view>

#include "engine/input/virtual_devices.h"
#include "engine/scene/object.h"
#include "harness/driver.h"

namespace korvel::harness {

KORVEL_ENUM(InputMethod, Touch, Mouse, Keyboard, Gamepad);

/// The active object at a path of names, each anywhere below the one before ("Pause Menu/Camera/Next"), or null.
Object* FindShown(std::string_view path);

/// A user who works the screens with one kind of device and nothing else. It must not outlive the driver's engine.
class Hands {
public:
    Hands(Driver& driver, InputMethod method);

    /// Taps or clicks the control at that path, or steers the cursor to it and submits. Then waits for the fades.
    /// Throws if it is not shown, or cannot be reached.
    void Press(std::string_view path);
    /// The cancel key or button; with a pointer, the control at that path.
    void GoBack(std::string_view path);
    /// During a match.
    void Pause();
    void Pass();

private:
    bool UsesPointer() const { return method_ == InputMethod::Touch || method_ == InputMethod::Mouse; }
    void Use(Key key, GamepadButton button, std::string_view path);
    void Tap(Key key, GamepadButton button);
    void PointAt(const Object& control);
    void SteerTo(const Object& control);

    Driver& driver_;
    InputMethod method_;
    std::optional<VirtualGamepad> gamepad_;
};

}  // namespace korvel::harness
