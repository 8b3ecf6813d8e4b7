/*
 * Checks how coroutine tasks behave when their owner vanishes, when they throw, and when game time
 * is paused, scaled or capped, and how a signal treats a listener destroyed during the call.
 * Helper tasks run an action on the next frame and then count frames, so a counter left at zero
 * shows that nothing resumed after the action.
 */
#include "engine/core/task.h"

#include "engine/core/errors.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

using TaskTest = EngineTest;

struct Host : Component {};

Task<> Do(std::function<void()> action) {
    co_await NextFrame();
    action();
}

/// Runs the action in a child task, then counts every frame for ever.
Task<> DoThenCount(std::function<void()> action, int& count) {
    // The action runs one coroutine deeper than the count, so a destroyed owner or an exception
    // down there has to stop this outer task too.
    co_await Do(std::move(action));
    // Counts once before its first wait, in the frame in which the child finishes. Five steps
    // therefore give 5, not 4.
    for (;; co_await NextFrame()) ++count;
}

TEST_F(TaskTest, NeverResumesIntoADestroyedOwner) {
    int count = 0;

    Object& destroyedOutside = Object::Create("a");
    destroyedOutside.Add<Host>().Run(DoThenCount([] {}, count));
    destroyedOutside.Destroy();

    Object& destroyedByItsTask = Object::Create("b");
    destroyedByItsTask.Add<Host>().Run(DoThenCount([&] { destroyedByItsTask.Destroy(); }, count));

    auto freedByItsTask = std::make_unique<TaskOwner>();
    freedByItsTask->Run(DoThenCount([&] { freedByItsTask.reset(); }, count));

    TaskOwner killer;
    auto freedInTheSamePass = std::make_unique<TaskOwner>();
    // Both tasks are due in the same frame and this one was queued first, so the other owner is
    // freed while its own task is still waiting its turn.
    killer.Run(Do([&] { freedInTheSamePass.reset(); }));
    freedInTheSamePass->Run(DoThenCount([] {}, count));

    Step(5);
    EXPECT_EQ(count, 0);

    TaskOwner living;
    const TaskId id = living.Run(DoThenCount([] {}, count));
    Step(5);
    living.Cancel(id);
    Step(5);
    EXPECT_EQ(count, 5);
}

TEST_F(TaskTest, AFailureReachesTheAwaiterOrTheLogAndAFatalOneEndsTheFrame) {
    const auto fail = [] { throw std::runtime_error("out of cheese"); };
    EXPECT_THROW(Await(Do(fail)), std::runtime_error);

    const LogCapture log;
    TaskOwner owner;
    int count = 0;
    owner.Run(DoThenCount(fail, count));
    Step(3);
    EXPECT_EQ(log.Count("out of cheese"), 1);
    EXPECT_EQ(count, 0);

    // Unlike the runtime error above, which ends up in the log, an AssetError from an unawaited
    // task leaves through Step.
    owner.Run(Do([] { throw AssetError("a.json", "broken"); }));
    EXPECT_THROW(Step(), AssetError);
}

TEST_F(TaskTest, WaitsFollowTheirOwnClocks) {
    // The closure is a temporary that dies at the end of this statement, while the coroutine lives
    // on. That works because it captures nothing.
    const Task<> scaled = []() -> Task<> { co_await WaitSeconds(1.5f); }();
    const Task<> real = []() -> Task<> { co_await Delay(1000ms); }();

    Time::SetScale(0.0f);
    Step(59);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());

    // Sixty frames make one real second, which at this scale is the 1.5 game seconds awaited.
    Time::SetScale(1.5f);
    Step(59);
    EXPECT_FALSE(scaled.IsDone());
    Step();
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, ALongFrameIsCappedForTheGameButNotForRealTime) {
    engine->Step(2.0);
    EXPECT_EQ(Time::Now(), Time::kLongestFrame);
    EXPECT_EQ(Time::Real(), 2.0);
}

TEST_F(TaskTest, ASignalSkipsAListenerThatAnEarlierOneDestroyed) {
    Object& first = Object::Create("first");
    Object& second = Object::Create("second");
    Signal<int> signal;
    int heard = 0;
    signal.Connect(first, [&](int value) {
        heard += value;
        second.Destroy();
    });
    signal.Connect(second, [&](int) { FAIL(); });
    signal(7);
    EXPECT_EQ(heard, 7);
}

}  // namespace
}  // namespace korvel
