/*
 * Lets several listeners share an input action. `RegisterAction` looks the action up, stores the
 * handler in the listener's own map and hands a weak reference to a registry in the run state. The
 * registry connects to each action name once and passes input from the newest handler back to the
 * oldest. Clearing a listener therefore releases its handlers without a call to the registry.
 */
#include "foundation/input/input_listener.h"

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "foundation/input/game_input.h"

namespace korvel {
namespace {

/// The handlers of every listener, by action name, oldest first. The listeners own them.
class RegisteredActions : public Trackable {
public:
    void Add(InputAction& action, const std::shared_ptr<InputListener::InputEntry>& handler) {
        const auto [entry, isNew] = handlers_.try_emplace(action.Name());
        Handlers& handlers = entry->second;
        if (isNew) {
            // The captured reference stays valid as other actions are added, because `std::map`
            // does not move its elements, and no entry is ever erased here.
            action.performed.Connect(*this, [&handlers](const InputContext& context) { Dispatch(handlers, context); });
            log::Info(log::kFoundation, "[{}] Listening...", action.Name());
        }
        // Expired handlers are swept only here, when the same action gains a new one; until then
        // dispatch steps over them.
        std::erase_if(handlers, [](const auto& registered) { return registered.expired(); });
        handlers.push_back(handler);
    }

private:
    using Handlers = std::vector<std::weak_ptr<InputListener::InputEntry>>;

    /// On a copy, since a handler may register or clear others.
    static void Dispatch(Handlers handlers, const InputContext& context) {
        for (auto registered = handlers.rbegin(); registered != handlers.rend(); ++registered) {
            // The locked pointer keeps a handler alive through its own call, even if it clears its
            // listener. Returning false lets the next older one try.
            if (const auto handler = registered->lock(); handler && (*handler)(context)) return;
        }
    }

    std::map<std::string, Handlers> handlers_;
};

}  // namespace

InputListener::InputListener(std::string_view actionMap, int playerIndex) : actionMap_(actionMap) {
    log::Info(log::kFoundation, "[InputListener] Player: {}", playerIndex);
    if (playerIndex < 0 || playerIndex >= kMaxController) {
        log::Error(log::kFoundation, "[InputListener] Maximum {} players allowed to join the game.", kMaxController);
    }
    if (playerIndex == 0) playerControls_ = &game_input::Player();
}

void InputListener::RegisterAction(std::string_view actionId, InputEntry callback) {
    if (playerControls_ == nullptr) return;

    InputAction* action = playerControls_->FindAction(actionMap_, actionId);
    if (action == nullptr) return log::Warning(log::kFoundation, "[InputListener] Action Id is not found {}", actionId);

    const auto handler = std::make_shared<InputEntry>(std::move(callback));
    // Storing first means that a duplicate throws before the registry sees it, and the earlier
    // handler stays in place.
    if (!myRegistrations_.emplace(actionId, handler).second) {
        throw std::logic_error("A listener registered " + std::string(actionId) + " twice");
    }
    RunState<RegisteredActions>().Add(*action, handler);
}

}  // namespace korvel
