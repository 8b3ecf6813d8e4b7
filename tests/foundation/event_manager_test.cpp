/*
 * Checks the order and lifetime rules of the event bus. Two listeners append what they receive to
 * one shared list, so the list shows both who was called and in what order. A listener can also
 * carry a reaction that changes subscriptions, raises another event or throws while a delivery is
 * under way.
 */
#include "foundation/events/event_manager.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "foundation/events/match_events.h"
#include "foundation/events/ui_events.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

using testing::ElementsAre;

struct Listener : Trackable {
    Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

    void OnRecord(const LoadingEvent& event) {
        heard.push_back(name + ":" + event.message);
        // The reaction is taken out before it runs, so it happens once. Without that, a reaction
        // that triggers the same event would call itself without end.
        if (reaction) std::exchange(reaction, nullptr)();
    }
    // The pointer form also hears a trigger without a record, which arrives as null.
    void OnEither(const LoadingEvent* event) { heard.push_back(name + (event != nullptr ? ":open" : ":close")); }

    std::string name;
    std::vector<std::string>& heard;
    std::function<void()> reaction;
};

class EventBus : public EngineTest {
protected:
    // Returns what this delivery added and empties the list. If a handler throws, the exchange is
    // not reached and heard_ keeps its entries.
    std::vector<std::string> Trigger() {
        event_manager::Trigger(LoadingEvent{.message = "x"});
        return std::exchange(heard_, {});
    }

    std::vector<std::string> heard_;
    Listener a_{"a", heard_};
    Listener b_{"b", heard_};
};

TEST_F(EventBus, UnsubscribingRemovesOneSubscriptionOfThatFunctionOnThatListener) {
    event_manager::Subscribe(a_, &Listener::OnEither);
    event_manager::Subscribe(b_, &Listener::OnRecord);
    event_manager::Subscribe(a_, &Listener::OnRecord);
    event_manager::Subscribe(a_, &Listener::OnRecord);
    EXPECT_THAT(Trigger(), ElementsAre("a:open", "b:x", "a:x", "a:x"));

    event_manager::UnSubscribe(a_, &Listener::OnRecord);
    // b_ never subscribed this function, so the call must change nothing.
    event_manager::UnSubscribe(b_, &Listener::OnEither);
    EXPECT_THAT(Trigger(), ElementsAre("a:open", "b:x", "a:x"));
}

TEST_F(EventBus, NoRecordReachesOnlyTheHandlersThatCanTakeIt) {
    event_manager::Subscribe(a_, &Listener::OnRecord);
    event_manager::Subscribe(b_, &Listener::OnEither);
    event_manager::TriggerNone<LoadingEvent>();
    EXPECT_THAT(heard_, ElementsAre("b:close"));
}

TEST_F(EventBus, ADeliveryKeepsItsSnapshotButSkipsListenersThatDiedMeanwhile) {
    auto doomed = std::make_unique<Listener>("doomed", heard_);
    for (Listener* listener : {&a_, &b_, doomed.get()}) event_manager::Subscribe(*listener, &Listener::OnRecord);
    a_.reaction = [&] {
        event_manager::UnSubscribe(b_, &Listener::OnRecord);
        event_manager::Subscribe(b_, &Listener::OnEither);
        doomed.reset();
    };
    // b_ is still called through the subscription it just dropped, and its new one waits for the
    // next trigger. The destroyed listener is skipped, since calling it would touch freed memory.
    EXPECT_THAT(Trigger(), ElementsAre("a:x", "b:x"));
    EXPECT_THAT(Trigger(), ElementsAre("a:x", "b:open"));
}

TEST_F(EventBus, ANestedTriggerIsDeliveredWholeBeforeTheOuterOneGoesOn) {
    for (Listener* listener : {&a_, &b_}) event_manager::Subscribe(*listener, &Listener::OnRecord);
    a_.reaction = [] { event_manager::Trigger(LoadingEvent{.message = "inner"}); };
    EXPECT_THAT(Trigger(), ElementsAre("a:x", "a:inner", "b:inner", "b:x"));
}

TEST_F(EventBus, AFailingHandlerEndsTheDeliveryAndReachesTheRaiser) {
    for (Listener* listener : {&a_, &b_}) event_manager::Subscribe(*listener, &Listener::OnRecord);
    a_.reaction = [] { throw std::runtime_error("a failed"); };
    EXPECT_THROW(Trigger(), std::runtime_error);
    EXPECT_THAT(heard_, ElementsAre("a:x"));
}

TEST_F(EventBus, OnlyATypeThatWasNeverSubscribedIsLogged) {
    const LogCapture log(log::Level::Info);
    event_manager::Subscribe(a_, &Listener::OnRecord);
    event_manager::UnSubscribe(a_, &Listener::OnRecord);
    // No callback is left, yet nothing is logged, because the type once had a subscriber.
    Trigger();
    event_manager::Trigger(KickOffEvent{});
    EXPECT_THAT(log.lines,
                ElementsAre(testing::MatchesRegex("\\[foundation\\] No callbacks found for typeof .*KickOffEvent")));
}

}  // namespace
}  // namespace korvel
