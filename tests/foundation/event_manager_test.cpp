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
        heard.push_back(name + ":" + event.Message);
        if (reaction) std::exchange(reaction, nullptr)();
    }
    void OnEither(const LoadingEvent* event) { heard.push_back(name + (event != nullptr ? ":open" : ":close")); }

    std::string name;
    std::vector<std::string>& heard;
    std::function<void()> reaction;
};

class EventBus : public EngineTest {
protected:
    std::vector<std::string> Trigger() {
        EventManager::Trigger(LoadingEvent{.Message = "x"});
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
    Listener a{"a", heard};
    Listener b{"b", heard};
};

TEST_F(EventBus, UnsubscribingRemovesOneSubscriptionOfThatFunctionOnThatListener) {
    EventManager::Subscribe(a, &Listener::OnEither);
    EventManager::Subscribe(b, &Listener::OnRecord);
    EventManager::Subscribe(a, &Listener::OnRecord);
    EventManager::Subscribe(a, &Listener::OnRecord);
    EXPECT_THAT(Trigger(), ElementsAre("a:open", "b:x", "a:x", "a:x"));

    EventManager::UnSubscribe(a, &Listener::OnRecord);
    EventManager::UnSubscribe(b, &Listener::OnEither);
    EXPECT_THAT(Trigger(), ElementsAre("a:open", "b:x", "a:x"));
}

TEST_F(EventBus, NoRecordReachesOnlyTheHandlersThatCanTakeIt) {
    EventManager::Subscribe(a, &Listener::OnRecord);
    EventManager::Subscribe(b, &Listener::OnEither);
    EventManager::TriggerNone<LoadingEvent>();
    EXPECT_THAT(heard, ElementsAre("b:close"));
}

TEST_F(EventBus, ADeliveryKeepsItsSnapshotButSkipsListenersThatDiedMeanwhile) {
    auto doomed = std::make_unique<Listener>("doomed", heard);
    for (Listener* listener : {&a, &b, doomed.get()}) EventManager::Subscribe(*listener, &Listener::OnRecord);
    a.reaction = [&] {
        EventManager::UnSubscribe(b, &Listener::OnRecord);
        EventManager::Subscribe(b, &Listener::OnEither);
        doomed.reset();
    };
    EXPECT_THAT(Trigger(), ElementsAre("a:x", "b:x"));
    EXPECT_THAT(Trigger(), ElementsAre("a:x", "b:open"));
}

TEST_F(EventBus, ANestedTriggerIsDeliveredWholeBeforeTheOuterOneGoesOn) {
    for (Listener* listener : {&a, &b}) EventManager::Subscribe(*listener, &Listener::OnRecord);
    a.reaction = [] { EventManager::Trigger(LoadingEvent{.Message = "inner"}); };
    EXPECT_THAT(Trigger(), ElementsAre("a:x", "a:inner", "b:inner", "b:x"));
}

TEST_F(EventBus, AFailingHandlerEndsTheDeliveryAndReachesTheRaiser) {
    for (Listener* listener : {&a, &b}) EventManager::Subscribe(*listener, &Listener::OnRecord);
    a.reaction = [] { throw std::runtime_error("a failed"); };
    EXPECT_THROW(Trigger(), std::runtime_error);
    EXPECT_THAT(heard, ElementsAre("a:x"));
}

TEST_F(EventBus, OnlyATypeThatWasNeverSubscribedIsLogged) {
    const LogCapture log(Log::Level::Info);
    EventManager::Subscribe(a, &Listener::OnRecord);
    EventManager::UnSubscribe(a, &Listener::OnRecord);
    Trigger();
    EventManager::Trigger(KickOffEvent{});
    EXPECT_THAT(log.lines, ElementsAre(testing::MatchesRegex("No callbacks found for typeof .*KickOffEvent")));
}

}  // namespace
}  // namespace korvel
