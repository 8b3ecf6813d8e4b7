/*
 * Runs timers and tweens on a host component and checks their values and completions after an
 * exact number of frames. One puppet is the host that carries the queries and another is the
 * target they change. Starting a query already counts the current frame, so a query of one second
 * ends on the fifteenth step after its start, not the sixteenth.
 */
#include "foundation/animation/animation_query.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

// Passes movement, turning and scaling on to its own object, and keeps the number and the colour
// in fields where a test can read them.
struct Puppet : Component, IDynamicFloat, IMovable, IScalable, IColorable {
    float GetFloat() const override { return value; }
    void SetFloat(float dynamicFloat) override { value = dynamicFloat; }
    Vec3 GetPosition() const override { return Owner().Position(); }
    void SetPosition(Vec3 position) override { Owner().SetPosition(position); }
    Quat GetRotation() const override { return Owner().Rotation(); }
    void SetRotation(Quat rotation) override { Owner().SetRotation(rotation); }
    Vec3 GetScale() const override { return Owner().LocalScale(); }
    void SetScale(Vec3 scale) override { Owner().SetLocalScale(scale); }
    void SetColor(std::string_view, Color newColor) override { color = newColor; }

    float value = 0.0f;
    Color color;
};

class Tweens : public EngineTest {
protected:
    Tweens() {
        // A sixteenth has an exact binary form, so sixteen frames add up to one second without
        // rounding. The step makes the current frame one of this length before a query counts it.
        frameSeconds = 1.0 / 16.0;
        Step();
    }

    AnimationQuery StartOneSecondFade() {
        AnimationQuery query(DynamicFloatAction(puppet_, 0.0f, 16.0f, 1.0f, straight_));
        query.Start(host_, count_);
        return query;
    }

    Puppet& host_ = Object::Create("Host").Add<Puppet>();
    Puppet& puppet_ = Object::Create("Puppet").Add<Puppet>();
    const AnimationCurve straight_ = AnimationCurve::Linear();
    int completions_ = 0;
    std::function<void()> count_ = [this] { ++completions_; };
};

TEST_F(Tweens, TimersRunThroughAPauseAndMarkTheCallersEventsAsTheyRaiseThem) {
    Time::SetScale(0.0f);
    int thresholds = 0;
    const auto events = std::make_shared<std::vector<AnimationQuery::ProgressEvent>>(
        std::vector<AnimationQuery::ProgressEvent>{{.time = 0.75f, .event = [&] { ++thresholds; }}});
    AnimationQuery query(TimerAction(1.0f), events);
    query.AddToQuery(TimerAction(2.0f));
    query.Start(host_, count_);
    // Makes 15 frames with the one counted at the start. The threshold of 0.75 is a share of the
    // longer timer, 1.5 of 2 seconds, so it isn't reached yet.
    Step(14);
    EXPECT_EQ(thresholds, 0);
    Step(16);
    EXPECT_EQ(completions_, 0);
    Step();
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(thresholds, 1);
    EXPECT_TRUE(events->front().achieved);

    // The events are shared with the first query and already marked as achieved, so this run
    // completes without raising the threshold again.
    AnimationQuery(TimerAction(1.0f), events).Start(host_, count_);
    Step(20);
    EXPECT_EQ(completions_, 2);
    EXPECT_EQ(thresholds, 1);
}

TEST_F(Tweens, ALongFrameCountsInFull) {
    frameSeconds = 0.5;
    Step();
    // The current half second counts at once, so two more steps make 1.5 seconds and the third
    // reaches 2.
    StartTimer(host_, 2.0f, count_);
    Step(2);
    EXPECT_EQ(completions_, 0);
    Step();
    EXPECT_EQ(completions_, 1);
}

TEST_F(Tweens, OnlyAnEmptyQueryCompletesOnASleepingHost) {
    StartTimer(host_, 0.0f, count_);
    EXPECT_EQ(completions_, 1);

    host_.SetEnabled(false);
    // Neither a zero length nor a forced finish completes a timer while the host is disabled. A
    // query with no actions does complete.
    StartTimer(host_, 0.0f, count_).StopWithInstantFinish();
    EXPECT_EQ(completions_, 1);
    AnimationQuery().Start(host_, count_);
    EXPECT_EQ(completions_, 2);
}

TEST_F(Tweens, StoppingLeavesTheTargetAndFinishingJumpsItToTheEnd) {
    AnimationQuery query = StartOneSecondFade();
    Step(3);
    query.Stop();
    // Once stopped, a query can't be finished: the value stays at 4, a quarter of the way, and
    // nobody is told.
    query.StopWithInstantFinish();
    Step(20);
    EXPECT_FLOAT_EQ(puppet_.value, 4.0f);
    EXPECT_EQ(completions_, 0);

    StartOneSecondFade().StopWithInstantFinish();
    // The jump has already reported the end, so further frames must not report it a second time.
    Step(20);
    EXPECT_EQ(puppet_.value, 16.0f);
    EXPECT_EQ(completions_, 1);
}

TEST_F(Tweens, NothingIsCalledOnceTheTargetOrTheHostIsGone) {
    AnimationQuery query = StartOneSecondFade();
    puppet_.Owner().Destroy();
    Step(20);
    StartTimer(host_, 0.5f, count_);
    host_.Owner().Destroy();
    Step(20);
    // Target and host are both gone by now, and the query that is still held must not reach for
    // either.
    query.StopWithInstantFinish();
    EXPECT_EQ(completions_, 0);
}

TEST_F(Tweens, EachActionIsHalfWayAtHalfTime) {
    const AnimationCurve hop{{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}};
    AnimationQuery query(MovementAction(puppet_, {8, 0, 0}, 1.0f, straight_, hop));
    query.AddToQuery(RotateAction(puppet_, YawRotation(90.0f), 1.0f, straight_));
    query.AddToQuery(ScaleAction(puppet_, Vec3(3.0f), 1.0f, straight_));
    // Half way from black to white is 0.5, and the factor of 4 makes it 2. Alpha stays at 1.
    query.AddToQuery(ColorAction(puppet_, "Tint", 1.0f, {{{0.0f, kBlack}, {1.0f, kWhite}}}, 4.0f));
    query.Start(host_);
    // Seven steps and the frame counted at the start make 8 of 16. The hop curve is at its peak
    // then and adds 2 to the height.
    Step(7);
    EXPECT_LT(Distance(puppet_.GetPosition(), Vec3(4, 2, 0)), 1e-4f);
    EXPECT_NEAR(SignedAngle(kForward, puppet_.Owner().Forward()), 45.0f, 0.01f);
    EXPECT_FLOAT_EQ(puppet_.GetScale().x, 2.0f);
    EXPECT_EQ(puppet_.color, Color(2, 2, 2, 1));
}

}  // namespace
}  // namespace korvel
