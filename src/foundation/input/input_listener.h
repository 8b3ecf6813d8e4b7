#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/input_actions.h"

namespace korvel {

/// Receives input actions. The handlers of an action are tried newest first, across all listeners, until one consumes
/// it. A listener's handlers go when it is cleared or destroyed.
class InputListener {
public:
    static constexpr int kMaxController = 4;

    /// Returns true to consume the action.
    using InputEntry = std::function<bool(const InputContext&)>;

    /// The game has one player, number 0; a listener for any other registers nothing.
    explicit InputListener(std::string_view actionMap, int playerIndex = 0);
    InputListener(const InputListener&) = delete;
    InputListener& operator=(const InputListener&) = delete;

    /// At most one handler for each action.
    void RegisterAction(std::string_view actionId, InputEntry callback);

    /// For a derived listener: `RegisterAction("Move", &TeamInputListener::MoveInput)`.
    template <std::derived_from<InputListener> Listener>
    void RegisterAction(std::string_view actionId, bool (Listener::*method)(const InputContext&)) {
        RegisterAction(actionId, std::bind_front(method, static_cast<Listener*>(this)));
    }

    void Clear() { myRegistrations_.clear(); }

private:
    PlayerInput* playerControls_ = nullptr;
    std::string actionMap_;
    std::map<std::string, std::shared_ptr<InputEntry>, std::less<>> myRegistrations_;
};

}  // namespace korvel
