#include "foundation/animation/animation_query.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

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
        frameSeconds = 1.0 / 16.0;
        Step();
    }

    AnimationQuery StartOneSecondFade() {
        AnimationQuery query(DynamicFloatAction(puppet, 0.0f, 16.0f, 1.0f, straight));
        query.Start(host, count);
        return query;
    }

    Puppet& host = Object::Create("Host").Add<Puppet>();
    Puppet& puppet = Object::Create("Puppet").Add<Puppet>();
    const AnimationCurve straight = AnimationCurve::Linear();
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, TimersRunThroughAPauseAndMarkTheCallersEventsAsTheyRaiseThem) {
    Time::SetScale(0.0f);
    int thresholds = 0;
    const auto events = std::make_shared<std::vector<AnimationQuery::ProgressEvent>>(
        std::vector<AnimationQuery::ProgressEvent>{{.Time = 0.75f, .Event = [&] { ++thresholds; }}});
    AnimationQuery query(TimerAction(1.0f), events);
    query.AddToQuery(TimerAction(2.0f));
    query.Start(host, count);
    Step(14);
    EXPECT_EQ(thresholds, 0);
    Step(16);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(thresholds, 1);
    EXPECT_TRUE(events->front().Achieved);

    AnimationQuery(TimerAction(1.0f), events).Start(host, count);
    Step(20);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(thresholds, 1);
}

TEST_F(Tweens, ALongFrameCountsInFull) {
    frameSeconds = 0.5;
    Step();
    StartTimer(host, 2.0f, count);
    Step(2);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyAnEmptyQueryCompletesOnASleepingHost) {
    StartTimer(host, 0.0f, count);
    EXPECT_EQ(completions, 1);

    host.SetEnabled(false);
    StartTimer(host, 0.0f, count).StopWithInstantFinish();
    EXPECT_EQ(completions, 1);
    AnimationQuery().Start(host, count);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, StoppingLeavesTheTargetAndFinishingJumpsItToTheEnd) {
    AnimationQuery query = StartOneSecondFade();
    Step(3);
    query.Stop();
    query.StopWithInstantFinish();
    Step(20);
    EXPECT_FLOAT_EQ(puppet.value, 4.0f);
    EXPECT_EQ(completions, 0);

    StartOneSecondFade().StopWithInstantFinish();
    Step(20);
    EXPECT_EQ(puppet.value, 16.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, NothingIsCalledOnceTheTargetOrTheHostIsGone) {
    AnimationQuery query = StartOneSecondFade();
    puppet.Owner().Destroy();
    Step(20);
    StartTimer(host, 0.5f, count);
    host.Owner().Destroy();
    Step(20);
    query.StopWithInstantFinish();
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, EachActionIsHalfWayAtHalfTime) {
    const AnimationCurve hop{{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}};
    AnimationQuery query(MovementAction(puppet, {8, 0, 0}, 1.0f, straight, hop));
    query.AddToQuery(RotateAction(puppet, YawRotation(90.0f), 1.0f, straight));
    query.AddToQuery(ScaleAction(puppet, Vec3(3.0f), 1.0f, straight));
    query.AddToQuery(ColorAction(puppet, "Tint", 1.0f, {{{0.0f, kBlack}, {1.0f, kWhite}}}, 4.0f));
    query.Start(host);
    Step(7);
    EXPECT_LT(Distance(puppet.GetPosition(), Vec3(4, 2, 0)), 1e-4f);
    EXPECT_NEAR(SignedAngle(kForward, puppet.Owner().Forward()), 45.0f, 0.01f);
    EXPECT_FLOAT_EQ(puppet.GetScale().x, 2.0f);
    EXPECT_EQ(puppet.color, Color(2, 2, 2, 1));
}

}  // namespace
}  // namespace korvel
