#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input.h"

union SDL_Event;

namespace korvel {

/// The state of one keyboard, mouse, touchscreen or pad, by control name. A button's value is (1, 0) while it is down.
class InputDevice {
public:
    /// The kinds of device that it counts as, the most specific first.
    explicit InputDevice(std::vector<std::string_view> layouts) : layouts_(std::move(layouts)) {}

    const std::vector<std::string_view>& Layouts() const { return layouts_; }
    bool Is(std::string_view layout) const;

    /// Besides what was set: a usage ("{Submit}"), one direction of a stick ("leftStick/up") or the whole "dpad".
    /// Zero for a control that the device does not have.
    Vec2 Read(std::string_view control) const;
    void Set(std::string_view control, Vec2 value) { controls_[std::string(control)] = value; }
    void ReleaseAll() { controls_.clear(); }

private:
    Vec2 Stored(std::string_view control) const;
    Vec2 ReadUsage(std::string_view usage) const;

    std::vector<std::string_view> layouts_;
    std::map<std::string, Vec2, std::less<>> controls_;
};

/// Turns the platform's events into device states and the event stream. The engine's own.
class Devices {
public:
    static Devices& Get();
    /// Whether a binding to that control of that kind of device ("*" for any) can ever be pushed.
    static bool IsControl(std::string_view layout, std::string_view control);
    ~Devices();

    /// Starts looking for gamepads and joysticks, which a run without a window does only for a virtual one.
    void WatchPads();

    void BeginFrame();
    void Handle(const SDL_Event& event);

    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const InputDevice* device : {&keyboard_, &mouse_, &touchscreen_, &onScreen_}) visit(*device);
        for (const auto& [id, pad] : pads_) visit(pad.device);
    }

    const InputDevice& Touchscreen() const { return touchscreen_; }
    bool IsOnScreen(const InputDevice& device) const { return &device == &onScreen_; }
    /// Null until the user has touched something.
    const InputDevice* LastUsed() const { return lastUsed_; }

    /// Fires after every single change of a control, so not even the shortest tap is missed.
    Signal<> changed;
    /// Makes `changed` fire before the next input is taken in.
    void RequestRefresh() { isRefreshRequested_ = true; }

    const std::vector<InputEvent>& Events() const { return events_; }
    void SetTextEntry(bool isOn);
    void QueueOnScreen(std::string_view control, Vec2 value) { onScreenQueue_.emplace_back(control, value); }

private:
    struct Pad {
        InputDevice device;
        bool isGamepad;
        Vec2 sticks[2]{};  ///< Before the dead zone.
    };

    struct Finger {
        long long platformId;
        int pointerId;
        Vec2 position;
    };

    void Change(InputDevice& device, std::string_view control, Vec2 value);
    void ChangeButton(InputDevice& device, std::string_view control, bool isDown);
    void Refresh();
    void ReleaseEverything();

    void HandleKey(const SDL_Event& event);
    void HandleMouseMotion(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleWheel(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    int FreePointerId() const;

    void OpenNewPads();
    void ClosePad(int id);
    Pad* FindPad(int id, bool isGamepad);
    void HandlePadAxis(Pad* pad, int axis, int value);
    void HandlePadButton(Pad* pad, int button, bool isDown);

    InputDevice keyboard_{{"Keyboard"}};
    InputDevice mouse_{{"Mouse"}};
    InputDevice touchscreen_{{"Touchscreen"}};
    InputDevice onScreen_{{"XInputController", "Gamepad", "Keyboard"}};
    std::map<int, Pad> pads_;
    const InputDevice* lastUsed_ = nullptr;

    std::vector<InputEvent> events_;
    std::vector<Finger> fingers_;
    std::vector<std::pair<std::string, Vec2>> onScreenQueue_;
    Vec2 mousePosition_{0.0f};
    bool isMouseDown_ = false;
    bool wantsTextEntry_ = false;
    bool isTextEntry_ = false;
    bool isRefreshRequested_ = false;
    bool isWatchingPads_ = false;
};

/// The platform's code for the key's place on the keyboard.
int ScancodeOf(Key key);

}  // namespace korvel
