/*
 * Translates SDL events into control values per device and into a list of pointer, key and text
 * events for the frame. `BeginFrame` empties that list and applies queued on-screen input;
 * `Handle` then sends an event to its handler, which usually appends to the list first and ends in
 * `Change`. That stores the value, notes the device last used and fires `changed`, so listeners
 * run in the middle of event handling and see the state after that one change. Positions are in
 * pixels from the bottom left corner. `IsControl` and `InputDevice::Read` share the name tables,
 * so a control must be spelled alike in the tables and in the handlers.
 */
#include "engine/input/devices.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

#include <SDL.h>

#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"

namespace korvel {
namespace {

using Kind = PointerEvent::Kind;

// A key that is missing here gets its code from `Index(key)`, counted from the scancode of A; see
// `ScancodeOf`.
constexpr std::pair<Key, SDL_Scancode> kNamedKeys[] = {
    {Key::UpArrow, SDL_SCANCODE_UP},
    {Key::DownArrow, SDL_SCANCODE_DOWN},
    {Key::LeftArrow, SDL_SCANCODE_LEFT},
    {Key::RightArrow, SDL_SCANCODE_RIGHT},
    {Key::Enter, SDL_SCANCODE_RETURN},
    {Key::NumpadEnter, SDL_SCANCODE_KP_ENTER},
    {Key::Space, SDL_SCANCODE_SPACE},
    {Key::Escape, SDL_SCANCODE_ESCAPE},
    {Key::Backspace, SDL_SCANCODE_BACKSPACE},
    {Key::Home, SDL_SCANCODE_HOME},
    {Key::F1, SDL_SCANCODE_F1},
    {Key::F2, SDL_SCANCODE_F2},
    {Key::F3, SDL_SCANCODE_F3},
};

/// In the order of `SDL_GameControllerButton`.
constexpr std::string_view kGamepadButtons[] = {
    "buttonSouth",   "buttonEast", "buttonWest",     "buttonNorth",     "select",
    "guide",         "start",      "leftStickPress", "rightStickPress", "leftShoulder",
    "rightShoulder", "dpad/up",    "dpad/down",      "dpad/left",       "dpad/right",
};
// Indexed by the raw button number, so a bare joystick's third button and those after it are
// ignored.
constexpr std::string_view kJoystickButtons[] = {"trigger", "button2"};

/// The controls that serve each purpose, on whichever device has them.
constexpr std::pair<std::string_view, std::string_view> kUsages[] = {
    {"{Submit}", "enter"},   {"{Submit}", "numpadEnter"}, {"{Submit}", "space"},      {"{Submit}", "buttonSouth"},
    {"{Submit}", "trigger"}, {"{Cancel}", "escape"},      {"{Cancel}", "buttonEast"}, {"{Cancel}", "button2"},
};

constexpr std::string_view kMouseControls[] = {"position", "leftButton", "middleButton", "rightButton", "scroll"};
// The asterisk is part of the stored name: the fingers share these two controls, which
// `HandleFinger` sets.
constexpr std::string_view kTouchControls[] = {"touch*/position", "touch*/press"};
constexpr std::string_view kGamepadSticks[] = {"leftStick", "rightStick", "dpad"};
constexpr std::string_view kJoystickSticks[] = {"stick"};
/// Bindings may name what other platforms have; it never turns up here, so what they bind cannot be judged.
constexpr std::string_view kLayoutsOfOtherPlatforms[] = {"Pen", "XRController"};

// `IsAmong` strips these suffixes to find the stick, and `Read` projects the stick onto the
// vector. Up is positive, the opposite of SDL's axes.
constexpr std::pair<std::string_view, Vec2> kDirections[] = {
    {"/up", {0.0f, 1.0f}}, {"/down", {0.0f, -1.0f}}, {"/left", {-1.0f, 0.0f}}, {"/right", {1.0f, 0.0f}}};

// Empty for a key that `Key` does not list; `HandleKey` drops those events.
std::optional<Key> KeyAt(SDL_Scancode scancode) {
    for (const Key key : kEnumValues<Key>) {
        if (ScancodeOf(key) == scancode) return key;
    }
    return std::nullopt;
}

/// "upArrow" for `Key::UpArrow`.
std::string ControlName(Key key) {
    std::string name(ToString(key));
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

/// A worn stick never quite returns to its centre, and few reach the rim in every direction.
Vec2 WithoutDeadZone(Vec2 stick) { return Normalized(stick) * InverseLerp(0.125f, 0.925f, Length(stick)); }

/// A window measures in points from its top edge; on a dense display a point is several pixels.
Vec2 ToScreenPoint(Uint32 windowId, int x, int y) {
    const Vec2 pixels = screen::Size();
    // Without a known window the points equal the pixels, so the position is only flipped.
    // Otherwise, with 2000 pixels over 1000 points, a y of 250 lies 500 pixels from the top and
    // comes out as 1500.
    Int2 points = screen::Size();
    if (SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr) {
        SDL_GetWindowSize(window, &points.x, &points.y);
    }
    const Vec2 fromTop = Vec2(x, y) * pixels / Vec2(std::max(points.x, 1), std::max(points.y, 1));
    return {fromTop.x, pixels.y - fromTop.y};
}

/// A laptop's touchpad reports fingers too, but they point at nothing on the screen.
bool IsTouchscreen(SDL_TouchID id) {
    // SDL makes these touches out of mouse input, which the mouse handlers already take in.
    if (id == SDL_MOUSE_TOUCHID) return false;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == id) return SDL_GetTouchDeviceType(id) == SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that SDL does not list gets the benefit of the doubt.
    return true;
}

std::vector<std::string_view> GamepadLayouts(SDL_GameController* gamepad) {
    switch (SDL_GameControllerGetType(gamepad)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return {"XInputController", "Gamepad"};
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return {"NPad", "Gamepad"};
        default: return {"Gamepad"};
    }
}

/// A stick, or one direction of it, and the controls that are named alone.
bool IsAmong(std::string_view control, std::span<const std::string_view> sticks,
             std::span<const std::string_view> others) {
    // Must be looked up before the loop cuts the suffix off: "dpad/up" is a button under its full
    // name.
    const bool isOther = std::find(others.begin(), others.end(), control) != others.end();
    for (const auto& [suffix, direction] : kDirections) {
        if (control.ends_with(suffix)) control.remove_suffix(suffix.size());
    }
    return isOther || std::find(sticks.begin(), sticks.end(), control) != sticks.end();
}

bool IsKeyboardControl(std::string_view control) {
    return std::any_of(kEnumValues<Key>.begin(), kEnumValues<Key>.end(),
                       [control](Key key) { return ControlName(key) == control; });
}

}  // namespace

int ScancodeOf(Key key) {
    for (const auto& [named, scancode] : kNamedKeys) {
        if (named == key) return scancode;
    }
    // A new key must either keep to SDL's scancode order from A onwards or get an entry in
    // `kNamedKeys`.
    return SDL_SCANCODE_A + Index(key);
}

bool Devices::IsControl(std::string_view layout, std::string_view control) {
    if (std::find(std::begin(kLayoutsOfOtherPlatforms), std::end(kLayoutsOfOtherPlatforms), layout) !=
        std::end(kLayoutsOfOtherPlatforms))
        return true;
    // A usage is accepted whatever the layout, since `ReadUsage` finds out on the device itself
    // which of its controls serve it.
    if (control.starts_with('{')) {
        return std::any_of(std::begin(kUsages), std::end(kUsages),
                           [control](const auto& usage) { return usage.first == control; });
    }
    const bool isAny = layout == "*";
    if ((isAny || layout == "Keyboard") && IsKeyboardControl(control)) return true;
    if ((isAny || layout == "Mouse") && IsAmong(control, {}, kMouseControls)) return true;
    if ((isAny || layout == "Touchscreen") && IsAmong(control, {}, kTouchControls)) return true;
    const bool isGamepad = layout == "Gamepad" || layout == "XInputController" || layout == "NPad";
    if ((isAny || isGamepad) && IsAmong(control, kGamepadSticks, kGamepadButtons)) return true;
    return (isAny || layout == "Joystick") && IsAmong(control, kJoystickSticks, kJoystickButtons);
}

bool InputDevice::Is(std::string_view layout) const {
    return layout == "*" || std::find(layouts_.begin(), layouts_.end(), layout) != layouts_.end();
}

Vec2 InputDevice::Stored(std::string_view control) const {
    const auto stored = controls_.find(control);
    // A control that was never set reads like one that was let go, which is why `ReleaseAll` can
    // simply clear the map.
    return stored != controls_.end() ? stored->second : Vec2(0.0f);
}

Vec2 InputDevice::ReadUsage(std::string_view usage) const {
    for (const auto& [purpose, control] : kUsages) {
        // The first pressed control in table order wins. With only space held, "{Submit}" passes
        // over "enter" and "numpadEnter", which read zero, and returns (1, 0) from "space".
        if (purpose == usage && Stored(control).x > 0.0f) return Stored(control);
    }
    return Vec2(0.0f);
}

Vec2 InputDevice::Read(std::string_view control) const {
    if (control.starts_with('{')) return ReadUsage(control);
    // The pad is stored as four buttons, so the stick is put together here: right and up give (1,
    // 1), shortened to about (0.71, 0.71). Opposite buttons cancel out.
    if (control == "dpad") {
        return Normalized(
            Vec2(Stored("dpad/right").x - Stored("dpad/left").x, Stored("dpad/up").x - Stored("dpad/down").x));
    }
    for (const auto& [suffix, direction] : kDirections) {
        // "dpad/up" and its like are stored under their full names and fall through to the plain
        // lookup below.
        if (!control.ends_with(suffix) || control.starts_with("dpad")) continue;
        control.remove_suffix(suffix.size());
        // The result sits in x, like a button's value. With the left stick at (-0.6, 0.3),
        // "leftStick/left" reads 0.6 and "leftStick/right" reads 0.
        return {std::max(glm::dot(Stored(control), direction), 0.0f), 0.0f};
    }
    return Stored(control);
}

Devices& Devices::Get() { return RunState<Devices>(); }

Devices::~Devices() {
    // SDL counts the users of a subsystem, so this must match one successful start in `WatchPads`.
    if (isWatchingPads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::WatchPads() {
    if (isWatchingPads_) return;
    // After a failure the flag stays false: the destructor then has nothing to undo, and a later
    // call tries again.
    isWatchingPads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!isWatchingPads_) log::Warning(log::kInput, "Gamepads are not available: {}", SDL_GetError());
}

void Devices::SetTextEntry(bool isOn) {
    // The wish is stored even when SDL is not told, because it has no video or because nothing
    // changed. `isTextEntry_` takes it over in the next `BeginFrame`.
    if (std::exchange(wantsTextEntry_, isOn) == isOn || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    isOn ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Devices::BeginFrame() {
    events_.clear();
    // Copied once here, so that keys do not switch between typing and controls halfway through a
    // frame.
    isTextEntry_ = wantsTextEntry_;
    Refresh();
    // The queue is swapped out first, because `Change` calls listeners that may queue more; that
    // input waits for the next frame.
    for (const auto& [control, value] : std::exchange(onScreenQueue_, {})) Change(onScreen_, control, value);
}

void Devices::Refresh() {
    // The flag is cleared before the signal fires, so a listener that asks for another refresh
    // gets one with the next input.
    if (std::exchange(isRefreshRequested_, false)) changed();
}

void Devices::Change(InputDevice& device, std::string_view control, Vec2 value) {
    // Listeners who asked for a refresh must see the state as it was before this value arrives.
    Refresh();
    // Value and `lastUsed_` are both in place before `changed` fires. A stick at 0.3 is stored but
    // does not make its pad the last used device; a button, at 1, does.
    device.Set(control, value);
    // Letting go of something, or a stick that merely drifts, is no sign of what the user is holding now.
    if (!IsOnScreen(device) && Length(value) >= 0.5f) lastUsed_ = &device;
    changed();
}

void Devices::ChangeButton(InputDevice& device, std::string_view control, bool isDown) {
    Change(device, control, {isDown ? 1.0f : 0.0f, 0.0f});
}

void Devices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT:
            // Text that arrives outside text entry is dropped.
            if (isTextEntry_) events_.emplace_back(TextEvent{event.text.text});
            return;
        case SDL_MOUSEMOTION: return HandleMouseMotion(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_MOUSEWHEEL: return HandleWheel(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        // The joystick event serves gamepads too; `OpenNewPads` decides which of the two a device
        // becomes.
        case SDL_JOYDEVICEADDED: return OpenNewPads();
        case SDL_JOYDEVICEREMOVED: return ClosePad(event.jdevice.which);
        case SDL_CONTROLLERAXISMOTION:
            // The flag names the family of the event. `FindPad` answers null if the pad was opened
            // as the other kind, and the handlers ignore null.
            return HandlePadAxis(FindPad(event.caxis.which, true), event.caxis.axis, event.caxis.value);
        case SDL_JOYAXISMOTION:
            return HandlePadAxis(FindPad(event.jaxis.which, false), event.jaxis.axis, event.jaxis.value);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return HandlePadButton(FindPad(event.cbutton.which, true), event.cbutton.button, event.cbutton.state != 0);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            return HandlePadButton(FindPad(event.jbutton.which, false), event.jbutton.button, event.jbutton.state != 0);
    }
}

void Devices::HandleKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyAt(event.key.keysym.scancode);
    const bool isDown = event.type == SDL_KEYDOWN;
    if (!key) return;

    // While text is being entered, a press goes to the event list and leaves the keyboard's state
    // alone. Repeats are let through here, so a held Backspace keeps deleting. Releases take the
    // other branch even then, so a key that was down when text entry began does not stay stuck.
    if (isDown && isTextEntry_) {
        events_.emplace_back(KeyEvent{*key});
    } else if (event.key.repeat == 0) {
        ChangeButton(keyboard_, ControlName(*key), isDown);
    }
}

void Devices::HandleMouseMotion(const SDL_Event& event) {
    // SDL imitates a mouse for touches; `HandleFinger` handles the real ones, and taking both
    // would count a tap twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    mousePosition_ = ToScreenPoint(event.motion.windowID, event.motion.x, event.motion.y);
    // The event is listed before `Change` fires, so listeners already find it in `Events`.
    events_.emplace_back(PointerEvent{Kind::Move, kMousePointer, mousePosition_});
    Change(mouse_, "position", mousePosition_);
}

void Devices::HandleMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (button.which == SDL_TOUCH_MOUSEID) return;
    // The middle and right buttons change the device state but send no pointer event.
    if (button.button == SDL_BUTTON_MIDDLE) ChangeButton(mouse_, "middleButton", isDown);
    if (button.button == SDL_BUTTON_RIGHT) ChangeButton(mouse_, "rightButton", isDown);
    // A report that changes nothing is dropped, such as the release that follows after
    // `ReleaseEverything` has already let go of the button.
    if (button.button != SDL_BUTTON_LEFT || std::exchange(isMouseDown_, isDown) == isDown) return;

    mousePosition_ = ToScreenPoint(button.windowID, button.x, button.y);
    events_.emplace_back(PointerEvent{isDown ? Kind::Down : Kind::Up, kMousePointer, mousePosition_});
    ChangeButton(mouse_, "leftButton", isDown);
}

void Devices::HandleWheel(const SDL_Event& event) {
    const Vec2 notches{event.wheel.preciseX, event.wheel.preciseY};
    events_.emplace_back(PointerEvent{Kind::Scroll, kMousePointer, mousePosition_, notches});
    Change(mouse_, "scroll", notches);
    // A wheel has no resting position to report, so the value returns to zero at once. Listeners
    // get one pulse for each event, and two turns in a row do not merge into one.
    Change(mouse_, "scroll", Vec2(0.0f));
}

int Devices::FreePointerId() const {
    // Takes the smallest free number: with 0 and 2 in use, the next finger becomes 1.
    int id = 0;
    while (FindBy(fingers_, id, &Finger::pointerId) != fingers_.end()) ++id;
    return id;
}

void Devices::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (!IsTouchscreen(touch.touchId)) return;

    auto finger = FindBy(fingers_, touch.fingerId, &Finger::platformId);
    Kind kind = event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    if (finger == fingers_.end()) {
        // A finger that `ReleaseEverything` has cancelled may still move or lift. It stays ignored
        // until it touches down anew.
        if (event.type != SDL_FINGERDOWN) return;
        // The pointer id is chosen before the finger joins the list, so it is not compared with
        // itself.
        finger = fingers_.insert(finger, {touch.fingerId, FreePointerId(), {}});
        kind = Kind::Down;
    }

    // SDL gives touches as shares of the window, from the top: (0.25, 0.25) on a screen of 1000 by
    // 800 becomes (250, 600).
    const Vec2 position = finger->position = Vec2(touch.x, 1.0f - touch.y) * Vec2(screen::Size());
    events_.emplace_back(PointerEvent{kind, finger->pointerId, position});
    // Erased before the press is updated, which then stays down as long as another finger remains.
    // `finger` is invalid from here on, hence the copy of its position.
    if (kind == Kind::Up) fingers_.erase(finger);
    Change(touchscreen_, "touch*/position", position);
    ChangeButton(touchscreen_, "touch*/press", !fingers_.empty());
}

void Devices::HandleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
    // The pointer stops hovering when it leaves the window, but a drag with the left button held
    // goes on.
    if (event.window.event == SDL_WINDOWEVENT_LEAVE && !isMouseDown_) {
        events_.emplace_back(PointerEvent{Kind::Cancel, kMousePointer, mousePosition_});
    }
}

// Without the focus, the window may not hear of keys and buttons being let go, so everything is
// released here. The signal fires once, at the end, when no device holds a value any longer.
void Devices::ReleaseEverything() {
    Refresh();
    events_.emplace_back(PointerEvent{Kind::Cancel, kMousePointer, mousePosition_});
    isMouseDown_ = false;
    for (const Finger& finger : std::exchange(fingers_, {})) {
        events_.emplace_back(PointerEvent{Kind::Cancel, finger.pointerId, finger.position});
    }

    for (InputDevice* device : {&keyboard_, &mouse_, &touchscreen_, &onScreen_}) device->ReleaseAll();
    for (auto& [id, pad] : pads_) {
        pad.device.ReleaseAll();
        // The raw sticks must go too: an axis event brings one coordinate, and the other would
        // come back with its old value.
        std::fill(std::begin(pad.sticks), std::end(pad.sticks), Vec2(0.0f));
    }
    changed();
}

void Devices::OpenNewPads() {
    // The index in the event may be stale by now, so look at them all.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // `pads_` is keyed by the instance id, which a device keeps while it is connected; its
        // index shifts when others come and go.
        const int id = SDL_JoystickGetDeviceInstanceID(index);
        if (pads_.contains(id)) continue;

        // The opened handle is not stored, because `ClosePad` gets it back from SDL by id. A
        // device that fails to open stays out of `pads_` and is tried again when the next one is
        // added.
        if (SDL_GameController* gamepad = SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr) {
            pads_.emplace(id, Pad{InputDevice(GamepadLayouts(gamepad)), true});
        } else if (SDL_JoystickOpen(index) != nullptr) {
            pads_.emplace(id, Pad{InputDevice({"Joystick"}), false});
        }
    }
}

void Devices::ClosePad(int id) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;

    // A pending refresh must fire while the pad still exists.
    Refresh();
    if (pad->second.isGamepad) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    } else {
        SDL_JoystickClose(SDL_JoystickFromInstanceID(id));
    }
    // Whoever pulls out the pad in use needs the keys and the on-screen controls back.
    if (lastUsed_ == &pad->second.device) lastUsed_ = &keyboard_;
    // `lastUsed_` points into this map, so it has to be moved off the pad before the entry goes.
    // Adding or erasing other pads leaves it valid, as a map does not move its elements.
    pads_.erase(pad);
    changed();
}

/// A gamepad reports everything twice, once as a bare joystick; this is null for that second report.
Devices::Pad* Devices::FindPad(int id, bool isGamepad) {
    const auto pad = pads_.find(id);
    return pad != pads_.end() && pad->second.isGamepad == isGamepad ? &pad->second : nullptr;
}

void Devices::HandlePadAxis(Pad* pad, int axis, int value) {
    // A gamepad's axes from 4 on, its triggers, are ignored, and so is whatever a joystick has
    // beyond its first two.
    if (pad == nullptr || axis >= (pad->isGamepad ? 4 : 2)) return;

    const bool isVertical = axis % 2 == 1;
    Vec2& stick = pad->sticks[axis / 2];
    // Even axes are horizontal, odd ones vertical, and SDL counts down as positive. Axis 3 at
    // -16384 sets y of the second stick to about 0.5. The raw value is kept because the dead zone
    // depends on both coordinates, while an event carries one.
    stick[axis % 2] = static_cast<float>(isVertical ? -value : value) / SDL_JOYSTICK_AXIS_MAX;
    const std::string_view name = !pad->isGamepad ? "stick" : axis < 2 ? "leftStick" : "rightStick";
    Change(pad->device, name, WithoutDeadZone(stick));
}

void Devices::HandlePadButton(Pad* pad, int button, bool isDown) {
    // Buttons beyond the name tables are ignored; this check also keeps the lookup below within
    // bounds.
    if (pad == nullptr || button >= (pad->isGamepad ? std::ssize(kGamepadButtons) : std::ssize(kJoystickButtons)))
        return;
    ChangeButton(pad->device, pad->isGamepad ? kGamepadButtons[button] : kJoystickButtons[button], isDown);
}

const std::vector<InputEvent>& input::Events() { return Devices::Get().Events(); }

void input::SetTextEntry(bool isOn) { Devices::Get().SetTextEntry(isOn); }

std::string input::KeyLabel(Key key) {
    if (key == Key::Escape) return "Esc";
    // The layout is known only while there is a window.
    const std::string printed = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(ScancodeOf(key))));
    // The label follows the user's layout: the key in the place of A reads "Q" on a French
    // keyboard. If SDL has no name for it, the name from `Key` stands in.
    return printed.empty() ? std::string(ToString(key)) : printed;
}

}  // namespace korvel
