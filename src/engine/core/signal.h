#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace korvel {

/// An ordered list of callbacks. Each belongs to a listener and is never called once that listener is gone.
template <class... Args>
class Signal {
public:
    void Connect(const Trackable& listener, std::function<void(Args...)> callback) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.listener; });
        slots_.push_back({&listener, std::move(callback)});
    }

    template <std::derived_from<Trackable> Listener, class Result, class Class>
    void Connect(Listener& listener, Result (Class::*method)(Args...)) {
        Connect(listener, [&listener, method](Args... args) { (listener.*method)(args...); });
    }

    /// Removes every callback of that listener.
    void Disconnect(const Trackable& listener) {
        std::erase_if(slots_, [&](const Slot& slot) { return slot.listener == &listener; });
    }

    /// Calls the callbacks that are connected now, oldest first.
    void operator()(Args... args) const {
        const std::vector<Slot> snapshot = slots_;
        for (const Slot& slot : snapshot) {
            if (slot.listener) slot.callback(args...);
        }
    }

private:
    struct Slot {
        Handle<const Trackable> listener;
        std::function<void(Args...)> callback;
    };

    std::vector<Slot> slots_;
};

}  // namespace korvel
