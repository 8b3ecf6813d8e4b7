/*
 * Keeps the handlers of one event type in a list that is replaced as a whole on each change.
 * Adding and removing start from a copy without the dead listeners, and delivery walks the list it
 * found at its start.
 */
#include "foundation/events/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace korvel::detail {

void EventChannel::Add(const Trackable& listener, MethodId method, std::function<void(const void*)> deliver) {
    std::vector<Callback> callbacks = LivingCallbacks();
    callbacks.push_back({&listener, method, std::move(deliver)});
    callbacks_ = std::make_shared<const std::vector<Callback>>(std::move(callbacks));
}

void EventChannel::Remove(const Trackable& listener, MethodId method) {
    if (!callbacks_) return;
    std::vector<Callback> callbacks = LivingCallbacks();
    const auto found = std::find_if(callbacks.begin(), callbacks.end(), [&](const Callback& callback) {
        return callback.listener == &listener && callback.method == method;
    });
    if (found != callbacks.end()) callbacks.erase(found);
    callbacks_ = std::make_shared<const std::vector<Callback>>(std::move(callbacks));
}

void EventChannel::Deliver(const void* record, std::string_view typeName) const {
    // Holds the list alive while handlers subscribe or unsubscribe; their changes count from the
    // next delivery on.
    const auto snapshot = callbacks_;
    // Null only before the first subscription. A list emptied by removals delivers to nobody
    // without this line in the log.
    if (!snapshot) return log::Info(log::kFoundation, "No callbacks found for typeof {}", typeName);
    for (const Callback& callback : *snapshot) {
        // Skips a listener that an earlier handler destroyed during this delivery.
        if (callback.listener) callback.deliver(record);
    }
}

// Dead listeners count until the next change drops them.
int EventChannel::HandlerCount() const { return callbacks_ ? static_cast<int>(callbacks_->size()) : 0; }

std::vector<EventChannel::Callback> EventChannel::LivingCallbacks() const {
    std::vector<Callback> living = callbacks_ ? *callbacks_ : std::vector<Callback>();
    std::erase_if(living, [](const Callback& callback) { return !callback.listener; });
    return living;
}

}  // namespace korvel::detail
