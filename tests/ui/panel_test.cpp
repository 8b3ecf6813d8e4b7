/*
 * Checks how panels and elements open, close and animate, and how the loading and error panels
 * answer their events. The fixture notes a panel's four signals in the shared call list, so a test
 * can compare both which hooks ran and their order. Time passes by stepping frames, and the checks
 * fall just before or just after an animation should end.
 */
#include "engine/core/time.h"
#include "foundation/animation/animation_query.h"
#include "foundation/startup/front_end_services.h"
#include "ui/panels/status_panels.h"
#include "ui_test.h"

namespace korvel::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Panels : public UiTest {
protected:
    Panels() {
        Note(panel_.onAppearingEvent, "appearing");
        Note(panel_.appearedEvent, "appeared");
        Note(panel_.onDisappearingEvent, "disappearing");
        Note(panel_.disappearEvent, "disappeared");
    }

    Panel& panel_ = canvas_.AddChild("Panel").Add<Panel>();
    // Must stay below panel_: members are initialised in declaration order, and AddBody needs the
    // panel.
    Object& body_ = AddBody(panel_).Owner();
};

TEST_F(Panels, OpenAndCloseInAPauseWaitingForTheirSlowestAnimation) {
    Time::SetScale(0.0f);
    auto& glow = canvas_.AddChild("Glow").Add<CanvasGroup>();
    // This fade ends at 0.5 + 0.2 = 0.7 seconds, well after the body's own at 0.2, so it decides
    // when the panel has appeared.
    panel_.appearAnimation.animations.push_back(UIAnimation::Fade(glow, 0.5f, 0.2f).From(0.1f).After(0.5f));
    panel_.appearAnimation.animations.emplace_back();  // Nothing to play.

    panel_.Appear();
    // A second call while opening must change nothing, hence the single "appearing" below.
    panel_.Appear();
    StepFor(0.4s);
    EXPECT_THAT(TakeCalls(), ElementsAre("appearing"));
    EXPECT_EQ(panel_.canvasGroup->alpha, 1.0f);
    // The glow is still in its delay, yet already shows its starting value.
    EXPECT_EQ(glow.alpha, 0.1f);
    StepFor(0.4s);
    EXPECT_THAT(TakeCalls(), ElementsAre("appeared"));
    EXPECT_EQ(glow.alpha, 0.5f);

    event_manager::Trigger(CloseAllPanelsEvent{});
    // The panel counts as closed and lets clicks through at once, while its body stays active
    // until the fade is over.
    EXPECT_FALSE(panel_.IsActive() || panel_.canvasGroup->blocksRaycasts);
    EXPECT_TRUE(body_.IsActiveSelf());
    StepFor(0.3s);
    EXPECT_THAT(TakeCalls(), ElementsAre("disappearing", "disappeared"));
    EXPECT_FALSE(body_.IsActiveSelf());
}

TEST_F(Panels, TurningBackHalfWayDropsTheUnfinishedStep) {
    panel_.Appear();
    // Half of the 0.2 second fade, so the opening is cut short and "appeared" must not follow it.
    StepFor(0.1s);
    panel_.Disappear();
    StepFor(0.1s);
    panel_.Appear();
    StepFor(1s);
    EXPECT_THAT(calls_, ElementsAre("appearing", "disappearing", "appearing", "appeared"));
    // Had the dropped closing step still run, it would have switched the body off under the
    // reopened panel.
    EXPECT_TRUE(body_.IsActiveSelf());
}

TEST_F(Panels, ADisabledPanelShowsButRunsNoHookAndCannotBeClosed) {
    panel_.SetEnabled(false);
    panel_.Appear();
    // Neither this nor the event below may close the panel, since it is disabled.
    panel_.Disappear();
    event_manager::Trigger(CloseAllPanelsEvent{});
    EXPECT_TRUE(panel_.IsActive() && body_.IsActiveSelf());
    EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(Panels, AnInstantFinishCompletesOnceEvenDuringTheDelay) {
    // With one second of delay and one of fading, the set would end by itself after two seconds.
    UIArrayAnimation set{UIAnimation::Fade(*panel_.canvasGroup, 0.25f, 1.0f).After(1.0f)};
    int completions = 0;
    set.Play(panel_, [&] { ++completions; });
    set.StopWithInstantFinish();
    // The first call has already jumped to the end value and completed, so this one must not
    // complete again.
    set.StopWithInstantFinish();
    EXPECT_EQ(panel_.canvasGroup->alpha, 0.25f);
    // Runs past the natural end, where a leftover animation would raise the count to two.
    StepFor(3s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Panels, ElementsSlideInAndCanBeTweened) {
    RectTransform& card = AddBox(canvas_, "Card", {20, 20});
    card.Add<UIAnimations>(UIAnimations::SlideFrom::Left);
    // The slide takes twenty frames: after nineteen the card is still to the left, and the last
    // one must land it on exactly zero.
    Step(19);
    EXPECT_NEAR(card.anchoredPosition.x, -33.3f, 0.1f);
    Step();
    EXPECT_EQ(card.anchoredPosition, Vec2(0.0f));

    UIRectMovementAnimation movement(card);
    UIRectScaleAnimation scale(card);
    AnimationQuery tween(MovementAction(movement, {50, 60, 70}, 4.0f, AnimationCurve::Linear()));
    tween.AddToQuery(RotateAction(movement, AngleAxis(30.0f, kForward), 4.0f, AnimationCurve::Linear()));
    tween.AddToQuery(ScaleAction(scale, Vec3(2.0f), 4.0f, AnimationCurve::Linear()));
    tween.Start(panel_);
    StepFor(0.3s);
    // All three actions are done within 0.3 seconds, and the z of 70 has no effect on the
    // two-dimensional position.
    EXPECT_EQ(card.anchoredPosition, Vec2(50, 60));
    EXPECT_NEAR(card.rotation, 30.0f, 0.01f);
    EXPECT_EQ(card.scale, Vec2(2.0f));
}

TEST_F(Panels, BigLoadingHidesTheBannerAsItOpensAndLingersForASecond) {
    struct MockAds : IAdService {
        MOCK_METHOD(void, HideBanner, (), (override));
    };
    Service<IAdService>::Provide(std::make_unique<MockAds>());
    // The expectation has to be set before the event is sent, and is verified when the mock is
    // destroyed.
    EXPECT_CALL(static_cast<MockAds&>(Ads()), HideBanner).Times(1);
    auto& loading = canvas_.AddChild("Loading").Add<BigLoadingPanel>();
    AddBody(loading);

    event_manager::Trigger(BigLoadingEvent{});
    // The request to close follows at once, but the panel must stay: still open at 0.9 seconds,
    // closed by 1.1.
    event_manager::TriggerNone<BigLoadingEvent>();
    StepFor(0.9s);
    EXPECT_TRUE(loading.IsActive());
    StepFor(0.2s);
    EXPECT_FALSE(loading.IsActive());
}

TEST_F(Panels, LoadingTakesTheCursorAwayUntilItHasGone) {
    auto& loading = canvas_.AddChild("Loading").Add<LoadingPanel>();
    Text& message = AddBody(loading).AddChild("Message").Add<Text>();
    loading.Wire({message, message.Owner()});

    event_manager::Trigger(LoadingEvent{});
    // Without a message the text's object is hidden, so no empty line shows.
    EXPECT_FALSE(message.Owner().IsActiveSelf());
    event_manager::Trigger(LoadingEvent{.message = "Drawing the teams"});
    EXPECT_TRUE(message.Owner().IsActiveSelf());
    EXPECT_EQ(message.text, "Drawing the teams");

    event_manager::TriggerNone<LoadingEvent>();
    StepFor(0.1s);
    // Halfway through the 0.2 second fade the panel is still visible, so the cursor stays off.
    EXPECT_FALSE(cursor_.IsCursorOn());
    StepFor(0.2s);
    EXPECT_TRUE(cursor_.IsCursorOn());
}

TEST_F(Panels, AnErrorShowsUntilItsButtonIsClicked) {
    Text* message = nullptr;
    const auto build = [this, &message](Object& root) {
        auto& error = root.Add<Canvas>().Owner().Add<ErrorPanel>();
        RectTransform& content = AddBody(error);
        // The text is created inside the build function, so its address is carried out through the
        // captured pointer.
        message = &content.Add<Text>();
        error.Wire({*message, AddButton(content, "Close", {100, 100})});
    };
    auto& error = *scene::Instantiate("Error", build).Get<ErrorPanel>();
    event_manager::Trigger(ErrorEvent{.error = "No ball"});
    EXPECT_TRUE(error.IsActive());
    EXPECT_EQ(message->text, "No ball");
    virtual_devices::Tap({100, 100});
    Step();
    EXPECT_FALSE(error.IsActive());
}

}  // namespace
}  // namespace korvel::ui
