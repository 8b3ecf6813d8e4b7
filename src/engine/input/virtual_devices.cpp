/*
 * Feeds made-up input to SDL at the same entrance that hardware uses: the free functions fill in
 * events and push them onto SDL's queue, while VirtualGamepad attaches a virtual joystick and
 * changes its state. The free functions remember nothing, so a caller who presses must also
 * release. Screen points count y from the bottom and SDL counts it from the top, so every position
 * is flipped on the way. A pad is found by its instance id throughout, as its device index can
 * shift when others come or go.
 */
#include "engine/input/virtual_devices.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/devices.h"

namespace korvel {
namespace {

/// By `GamepadButton`.
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// SDL copies the event into its queue, so the address of a local is enough.
void Post(SDL_Event event) { SDL_PushEvent(&event); }

// In a window 720 high, a y of 100 becomes 620.
Int2 ToWindowPoint(Vec2 position) { return {RoundToInt(position.x), screen::Size().y - RoundToInt(position.y)}; }

void PostKey(Uint32 type, Key key) {
    // Only the scancode is filled in; the key symbol, the modifiers and the repeat count stay
    // zero.
    Post({.key = {.type = type, .keysym = {.scancode = static_cast<SDL_Scancode>(ScancodeOf(key))}}});
}

void PostMouseButton(Uint32 type, Vec2 position) {
    const Int2 point = ToWindowPoint(position);
    Post({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y}});
}

// SDL gives finger positions as shares of the window. On a screen of 1280 by 720 the point (320,
// 180) becomes (0.25, 0.75).
void PostFinger(Uint32 type, int finger, Vec2 position) {
    const Vec2 share = position / Vec2(screen::Size());
    Post({.tfinger = {.type = type, .fingerId = finger, .x = share.x, .y = 1.0f - share.y}});
}

// Gives -1 when no attached device has that id.
int IndexOfPad(int instanceId) {
    int index = SDL_NumJoysticks() - 1;
    while (index >= 0 && SDL_JoystickGetDeviceInstanceID(index) != instanceId) --index;
    return index;
}

}  // namespace

namespace virtual_devices {

void PressKey(Key key) { PostKey(SDL_KEYDOWN, key); }
void ReleaseKey(Key key) { PostKey(SDL_KEYUP, key); }

void TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void TypeText(std::string_view text) {
    while (!text.empty()) {
        // One event for each character, with the bytes that continue it.
        std::size_t length = 1;
        while (length < std::min<std::size_t>(text.size(), 4) && (text[length] & 0xC0) == 0x80) ++length;

        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // copy() writes no terminator. The event starts zeroed and takes at most 4 bytes here, so
        // the text still ends in a zero.
        text.copy(event.text.text, length);
        text.remove_prefix(length);
        Post(event);
    }
}

void MoveMouse(Vec2 position) {
    const Int2 point = ToWindowPoint(position);
    Post({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

void PressMouse(Vec2 position) { PostMouseButton(SDL_MOUSEBUTTONDOWN, position); }
void ReleaseMouse(Vec2 position) { PostMouseButton(SDL_MOUSEBUTTONUP, position); }

void Click(Vec2 position) {
    MoveMouse(position);
    PressMouse(position);
    ReleaseMouse(position);
}

void ScrollWheel(Vec2 notches) {
    // Only the precise fields are set, which keeps fractions of a notch; the whole-number x and y
    // stay 0.
    Post({.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = notches.x, .preciseY = notches.y}});
}

void PressFinger(int finger, Vec2 position) { PostFinger(SDL_FINGERDOWN, finger, position); }
void MoveFinger(int finger, Vec2 position) { PostFinger(SDL_FINGERMOTION, finger, position); }
void ReleaseFinger(int finger, Vec2 position) { PostFinger(SDL_FINGERUP, finger, position); }

void Tap(Vec2 position) {
    // Not one that a caller may be holding down.
    constexpr int kSpareFinger = 1000;
    PressFinger(kSpareFinger, position);
    ReleaseFinger(kSpareFinger, position);
}

void SetFocus(bool hasFocus) {
    const Uint8 change = hasFocus ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Post({.window = {.type = SDL_WINDOWEVENT, .event = change}});
}

void CloseWindow() { Post({.type = SDL_QUIT}); }

}  // namespace virtual_devices

VirtualGamepad::VirtualGamepad(GamepadModel model) {
    // An offscreen window never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Devices::Get().WatchPads();

    const bool isJoystick = model == GamepadModel::Joystick;
    // Two sticks take 4 axes. SDL's highest button in kButtons is number 14, the right of the
    // dpad, hence 15 buttons.
    SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .naxes = 4, .nbuttons = 15};
    description.type = isJoystick ? SDL_JOYSTICK_TYPE_FLIGHT_STICK : SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    if (model == GamepadModel::XInput) {
        description.vendor_id = 0x045E;
        description.product_id = 0x028E;
    }
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) throw std::runtime_error(SDL_GetError());

    // Opened here as well, since a pad reports nothing until it is, and a press may come before the next frame.
    instanceId_ = SDL_JoystickGetDeviceInstanceID(index);
    // A pad is opened through one interface only, and the destructor uses the same distinction to
    // close it.
    if (isJoystick) SDL_JoystickOpen(index);
    if (!isJoystick) SDL_GameControllerOpen(index);
    SDL_JoystickUpdate();
}

VirtualGamepad::~VirtualGamepad() {
    // SDL counts how often a device is opened, so this gives back just the one opening made by the
    // constructor. It has to come before the detach, while the id still leads to the device.
    if (SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(instanceId_)) {
        SDL_GameControllerClose(gamepad);
    } else {
        SDL_JoystickClose(SDL_JoystickFromInstanceID(instanceId_));
    }
    SDL_JoystickDetachVirtual(IndexOfPad(instanceId_));
}

void VirtualGamepad::SetButton(GamepadButton button, bool isDown) {
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(instanceId_), kButtons[Index(button)], isDown);
    // Setting the button only stores its state; the update turns the difference into an event.
    // Without an update after each change, the press and release of Tap would cancel out unseen.
    SDL_JoystickUpdate();
}

void VirtualGamepad::Tap(GamepadButton button) {
    Press(button);
    Release(button);
}

void VirtualGamepad::MoveStick(Vec2 deflection, GamepadStick stick) {
    const auto setAxis = [this](int axis, float value) {
        // Clamped first, because a value beyond 1 would not fit into 16 bits: 1 gives 32767 and -2
        // gives -32767.
        const auto raw = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX);
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(instanceId_), axis, raw);
    };
    // The left stick has axes 0 and 1, the right one 2 and 3. SDL's y axis points down, hence the
    // minus. Both axes are set before the single update, so no half-moved stick is reported.
    setAxis(2 * Index(stick), deflection.x);
    setAxis(2 * Index(stick) + 1, -deflection.y);
    SDL_JoystickUpdate();
}

}  // namespace korvel
