#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace korvel {

class Data;
class InputDevice;

/// The value with which an action was performed.
struct InputContext {
    Vec2 value;
    /// Not a change: the control stood like this when the action's map became live.
    bool isCarriedOver = false;

    /// A stick's deflection, y up, no longer than 1.
    Vec2 ReadVector() const { return value; }
    /// Exactly 1 for a key or button that is down, 0 for one that is up.
    float ReadFloat() const { return value.x; }
    bool IsPressed() const { return Length(value) >= 0.5f; }
};

/// Something the user can ask for, and the controls that ask for it. The control pushed furthest gives its value, so
/// one press counts once however many bindings name it.
class InputAction {
public:
    explicit InputAction(const Data& data);

    const std::string& Name() const { return name_; }

    /// A button action fires on each press, a pass-through action on each change of its value.
    Signal<const InputContext&> performed;

private:
    friend class PlayerInput;

    struct Binding {
        std::string layout;                ///< The kind of device; "*" for any.
        std::string control;               ///< "leftStick", "dpad/up", or a usage such as "{Submit}".
        std::vector<std::string> schemes;  ///< Empty for all of them.
        int composite = -1;                ///< Which of the action's composites it is a part of.
        Vec2 direction{0.0f};              ///< The way it pushes that composite.
    };

    void AddBinding(const Data& data, int composite = -1, Vec2 direction = Vec2(0.0f));

    std::string name_;
    bool isButton_ = false;
    /// It tells of a state rather than a moment, so its listeners hear how it stands when its map comes back.
    bool isContinuous_ = false;
    std::vector<Binding> bindings_;
    int compositeCount_ = 0;
    Vec2 value_{0.0f};
    bool wasInterrupted_ = false;  ///< Still held when its map was left.
};

/// One player's input actions: the maps and control schemes of a definition file, and the map that is live.
class PlayerInput : public Trackable {
public:
    /// Starts on the definition's "defaultMap" and listens to the devices for as long as it lives.
    explicit PlayerInput(const Data& definition);

    /// Null when there is no such map or action.
    InputAction* FindAction(std::string_view map, std::string_view action);
    bool HasMap(std::string_view map) const;

    const std::string& CurrentMap() const { return wantedMap_->name; }
    /// The old map's actions fall silent at once and are released before the next input; then the new map picks up
    /// the sticks that are being held. A button that is down already does not count as pressed.
    void SwitchMap(std::string_view map);

    /// The scheme of the device that was used last.
    const std::string& CurrentScheme() const { return currentScheme_->name; }

private:
    struct Map {
        std::string name;
        std::vector<InputAction> actions;
    };

    struct Scheme {
        std::string name;
        std::vector<std::string> devices;
    };

    const Scheme& SchemeOf(const InputDevice& device) const;
    float ReadPart(const InputAction& action, int composite, Vec2 direction) const;
    Vec2 Read(const InputAction::Binding& binding) const;
    Vec2 Read(const InputAction& action) const;
    void CompleteSwitch();
    void Dispatch();

    std::vector<Map> maps_;
    std::vector<Scheme> schemes_;
    Map* liveMap_;
    Map* wantedMap_;
    const Scheme* currentScheme_;
};

/// Controls drawn on the screen stand in for a key or a stick, named by its path ("<Keyboard>/s"). They go through the
/// bindings of the touch scheme, and using them does not change the current scheme.
namespace on_screen {

/// Actions hear of it with the next frame's input.
void SetControl(std::string_view path, Vec2 value);

}  // namespace on_screen
}  // namespace korvel
