/*
 * Builds maps of actions from definition data, then turns each device change into calls of the
 * live map's listeners. The constructors read and check all names and paths once; after that
 * Dispatch drives everything: it updates the current scheme, finishes a pending map switch, and
 * compares each action's fresh value with its stored one. SwitchMap only records a wish, so
 * liveMap_ and wantedMap_ differ until the next Dispatch. Both point into maps_, as currentScheme_
 * does into schemes_, so neither vector may grow after construction.
 */
#include "engine/input/input_actions.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/core/algorithms.h"
#include "engine/input/devices.h"

namespace korvel {
namespace {

KORVEL_ENUM(ActionType, Button, PassThrough);
KORVEL_ENUM(CompositePart, up, down, left, right);

/// By `CompositePart`.
constexpr Vec2 kPartDirections[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};

// On a tie the first argument stays, so of two equally pushed controls the one read earlier gives
// the value.
Vec2 Further(Vec2 a, Vec2 b) { return Length(b) > Length(a) ? b : a; }

// The result points into the container and dangles once that container reallocates. Of several
// items with the same name the first is found.
auto* FindByName(auto& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.name == name; });
    return found != items.end() ? &*found : nullptr;
}

}  // namespace

InputAction::InputAction(const Data& data) {
    data.Require("name", name_);
    isButton_ = data["type"].As<ActionType>() == ActionType::Button;
    isContinuous_ = data["expectedControl"].As<std::string>() == "Vector2";
    // Read after the line above, so that an explicit setting can override what the control type
    // suggests.
    data.Read("initialStateCheck", isContinuous_);

    for (const Data& binding : data["bindings"].Items()) {
        if (!binding.Has("composite")) {
            AddBinding(binding);
            continue;
        }
        // The parts of one composite share its number, which is how ReadPart finds them again.
        // Plain bindings keep -1.
        for (const Data& part : binding["parts"].Items()) {
            AddBinding(part, compositeCount_, kPartDirections[Index(part["part"].As<CompositePart>())]);
        }
        ++compositeCount_;
    }
}

void InputAction::AddBinding(const Data& data, int composite, Vec2 direction) {
    const auto path = data["path"].As<std::string>();
    const std::size_t slash = path.find('/');
    const std::string device = path.substr(0, slash);
    const bool isLayout = device.starts_with('<') && device.ends_with('>');
    if (slash == std::string::npos || !(isLayout || device == "*")) data["path"].Fail("expected \"<Device>/control\"");

    // For "<Gamepad>/dpad/up" the first slash is at 9, so the layout is the 7 characters from 1,
    // "Gamepad", and the control is all that follows, "dpad/up".
    Binding binding{isLayout ? device.substr(1, slash - 2) : device, path.substr(slash + 1), {}, composite, direction};
    if (!Devices::IsControl(binding.layout, binding.control)) data["path"].Fail("names no control of such a device");
    data.Read("schemes", binding.schemes);
    bindings_.push_back(std::move(binding));
}

PlayerInput::PlayerInput(const Data& definition) {
    for (const Data& scheme : definition["controlSchemes"].Items()) {
        Scheme& added = schemes_.emplace_back(Scheme{scheme["name"].As<std::string>(), {}});
        for (const Data& device : scheme["devices"].Items())
            added.devices.push_back(device["layout"].As<std::string>());
    }
    if (schemes_.empty()) definition["controlSchemes"].Fail("is empty");
    // Taken only now that the list is complete, since adding a scheme could move the earlier ones.
    currentScheme_ = &schemes_.front();

    for (const Data& map : definition["maps"].Items()) {
        Map& added = maps_.emplace_back(Map{map["name"].As<std::string>(), {}});
        for (const Data& action : map["actions"].Items()) added.actions.emplace_back(action);
    }
    liveMap_ = wantedMap_ = FindByName(maps_, definition["defaultMap"].As<std::string>());
    if (liveMap_ == nullptr) definition["defaultMap"].Fail("names no map");

    Devices::Get().changed.Connect(*this, &PlayerInput::Dispatch);
    // No listener can be connected yet, so this pass just records what is held. A button that is
    // down already will not fire until it is let go and pressed again.
    Dispatch();
}

bool PlayerInput::HasMap(std::string_view map) const { return FindByName(maps_, map) != nullptr; }

InputAction* PlayerInput::FindAction(std::string_view map, std::string_view action) {
    Map* found = FindByName(maps_, map);
    if (found == nullptr) return nullptr;
    const auto match = FindBy(found->actions, action, &InputAction::Name);
    return match != found->actions.end() ? &*match : nullptr;
}

// An unknown name leaves the wanted map as it was. The switch itself waits for Dispatch, because a
// listener may call this while Dispatch is still walking the live map's actions.
void PlayerInput::SwitchMap(std::string_view map) {
    if (Map* found = FindByName(maps_, map)) wantedMap_ = found;
    Devices::Get().RequestRefresh();
}

const PlayerInput::Scheme& PlayerInput::SchemeOf(const InputDevice& device) const {
    const Devices& devices = Devices::Get();
    // The layouts form the outer loop, so an earlier layout of the device outranks an earlier
    // scheme in the definition. A device that no scheme lists falls to the first scheme.
    for (const std::string_view layout : (devices.IsOnScreen(device) ? devices.Touchscreen() : device).Layouts()) {
        for (const Scheme& scheme : schemes_) {
            if (std::find(scheme.devices.begin(), scheme.devices.end(), layout) != scheme.devices.end()) return scheme;
        }
    }
    return schemes_.front();
}

/// Each device goes through the bindings of its own scheme, so picking up one does not drop what another is holding.
Vec2 PlayerInput::Read(const InputAction::Binding& binding) const {
    Vec2 value(0.0f);
    Devices::Get().ForEach([&](const InputDevice& device) {
        if (!device.Is(binding.layout)) return;
        const auto& schemes = binding.schemes;
        if (!schemes.empty() && std::find(schemes.begin(), schemes.end(), SchemeOf(device).name) == schemes.end())
            return;
        value = Further(value, device.Read(binding.control));
    });
    return value;
}

// A part is either pushed or not: two keys bound to "up" still give 1, and a stick counts from a
// deflection of 0.5. The exact comparison of directions works because both sides come from
// kPartDirections.
float PlayerInput::ReadPart(const InputAction& action, int composite, Vec2 direction) const {
    const auto isPushed = [&](const InputAction::Binding& binding) {
        return binding.composite == composite && binding.direction == direction &&
               InputContext{Read(binding)}.IsPressed();
    };
    return std::any_of(action.bindings_.begin(), action.bindings_.end(), isPushed) ? 1.0f : 0.0f;
}

Vec2 PlayerInput::Read(const InputAction& action) const {
    Vec2 value(0.0f);
    for (const InputAction::Binding& binding : action.bindings_) {
        if (binding.composite < 0) value = Further(value, Read(binding));
    }
    for (int composite = 0; composite < action.compositeCount_; ++composite) {
        Vec2 sum(0.0f);
        for (const Vec2& direction : kPartDirections) sum += direction * ReadPart(action, composite, direction);
        // Up and right add up to (1, 1), which is cut to about (0.71, 0.71), so a diagonal is no
        // stronger than a single key. Left and right together cancel out.
        value = Further(value, Normalized(sum));
    }
    return value;
}

void PlayerInput::CompleteSwitch() {
    // liveMap_ already names the new map when the old listeners run. If one of them asks for yet
    // another map, only wantedMap_ changes, and that switch is left to a later Dispatch.
    for (InputAction& action : std::exchange(liveMap_, wantedMap_)->actions) {
        // The value is cleared before the listeners hear of it, so they receive zero. Button
        // values are cleared without a call.
        action.wasInterrupted_ = std::exchange(action.value_, Vec2(0.0f)) != Vec2(0.0f) && action.isContinuous_;
        if (action.wasInterrupted_) action.performed({action.value_});
    }
    // A listener may have been deaf to that release (play is paused, say), so it is repeated on the way back.
    for (InputAction& action : liveMap_->actions) {
        // Stored for buttons too: the comparison in Dispatch then finds them pressed before and
        // does not fire.
        action.value_ = Read(action);
        // The exchange stands first so that the flag is cleared whatever the value is. An
        // interrupted action reports even a zero, the release its listener may have missed.
        const bool isNews = std::exchange(action.wasInterrupted_, false) || action.value_ != Vec2(0.0f);
        if (action.isContinuous_ && isNews) action.performed({action.value_, true});
    }
}

void PlayerInput::Dispatch() {
    if (const InputDevice* device = Devices::Get().LastUsed()) currentScheme_ = &SchemeOf(*device);
    if (liveMap_ != wantedMap_) CompleteSwitch();

    for (InputAction& action : liveMap_->actions) {
        // A listener has just asked for another map, so the remaining actions of this one stay
        // silent.
        if (liveMap_ != wantedMap_) return;

        const InputContext now{Read(action)};
        const InputContext before{std::exchange(action.value_, now.value)};
        // A button going from 0.4 to 0.6 fires, from 0.6 to 0.9 does not, and must drop below 0.5
        // before it can fire again. A pass-through action also reports the return to zero.
        if (action.isButton_ ? now.IsPressed() && !before.IsPressed() : now.value != before.value)
            action.performed(now);
    }
}

void on_screen::SetControl(std::string_view path, Vec2 value) {
    // "<Keyboard>/s" is queued as "s". Without a slash, npos + 1 wraps to 0 and the whole path is
    // used.
    Devices::Get().QueueOnScreen(path.substr(path.find('/') + 1), value);
}

}  // namespace korvel
