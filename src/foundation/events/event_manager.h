#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/run_state.h"

namespace korvel {

/// Base of every event record. It costs a record nothing but an empty first initialiser, which designated
/// initialisers leave out: `GoalEvent{.HomeOrAway = true}`.
struct IBaseEvent {};

template <class T>
concept EventRecord = std::derived_from<T, IBaseEvent>;

namespace detail {

/// The handlers of one event type, in subscription order.
class EventChannel {
public:
    /// The bytes of a member function pointer: enough to know the function again.
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    template <class Method>
    static MethodId Identify(Method method) {
        static_assert(sizeof(method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(method));
        return id;
    }

    void Add(const Trackable& listener, MethodId method, std::function<void(const void*)> deliver);
    void Remove(const Trackable& listener, MethodId method);
    void Deliver(const void* record, std::string_view typeName) const;
    int HandlerCount() const;

private:
    struct Callback {
        Handle<const Trackable> listener;
        MethodId method;
        std::function<void(const void*)> deliver;
    };

    std::vector<Callback> LivingCallbacks() const;

    /// Replaced, never changed, so a delivery takes its snapshot without copying. Null until the first subscription.
    std::shared_ptr<const std::vector<Callback>> callbacks_;
};

template <class T>
struct ChannelOf : EventChannel {};

template <class Parameter>
using RecordOf = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<Parameter>>>;

}  // namespace detail

/// The publish/subscribe channel between the parts of the game. Delivery is immediate and by exact type.
///
/// A handler is a member function of a `Trackable` listener, and is never called once that listener is gone. One that
/// takes `const T*` also hears "no record" (null), which closes what a record opened; one that takes `const T&` hears
/// records only.
namespace event_manager {

/// Appends the handler, even if it is there already.
template <std::derived_from<Trackable> Listener, class Result, class Class, class Parameter>
void Subscribe(Listener& listener, Result (Class::*handler)(Parameter)) {
    using T = detail::RecordOf<Parameter>;
    static_assert(EventRecord<T>);
    const auto deliver = [&listener, handler](const void* record) {
        if constexpr (std::is_pointer_v<Parameter>) {
            (listener.*handler)(static_cast<const T*>(record));
        } else if (record != nullptr) {
            (listener.*handler)(*static_cast<const T*>(record));
        }
    };
    RunState<detail::ChannelOf<T>>().Add(listener, detail::EventChannel::Identify(handler), deliver);
}

/// Removes the first subscription of that function on that listener, if there is one.
template <class Result, class Class, class Parameter>
void UnSubscribe(const Trackable& listener, Result (Class::*handler)(Parameter)) {
    RunState<detail::ChannelOf<detail::RecordOf<Parameter>>>().Remove(listener,
                                                                      detail::EventChannel::Identify(handler));
}

/// Calls the handlers that are subscribed now, oldest first. A handler's exception ends the delivery.
template <EventRecord T>
void Trigger(const T& record) {
    RunState<detail::ChannelOf<T>>().Deliver(&record, FullTypeName<T>());
}

/// Triggers the type with no record: close, hide, resume.
template <EventRecord T>
void TriggerNone() {
    RunState<detail::ChannelOf<T>>().Deliver(nullptr, FullTypeName<T>());
}

/// How many subscriptions the bus holds for the type.
template <EventRecord T>
int HandlerCount() {
    return RunState<detail::ChannelOf<T>>().HandlerCount();
}

}  // namespace event_manager
}  // namespace korvel
