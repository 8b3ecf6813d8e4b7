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
        Note(panel.OnAppearingEvent, "appearing");
        Note(panel.AppearedEvent, "appeared");
        Note(panel.OnDisappearingEvent, "disappearing");
        Note(panel.DisappearEvent, "disappeared");
    }

    Panel& panel = canvas.AddChild("Panel").Add<Panel>();
    Object& body = AddBody(panel).Owner();
};

TEST_F(Panels, OpenAndCloseInAPauseWaitingForTheirSlowestAnimation) {
    Time::SetScale(0.0f);
    auto& glow = canvas.AddChild("Glow").Add<CanvasGroup>();
    panel.appearAnimation.animations.push_back(UIAnimation::Fade(glow, 0.5f, 0.2f).From(0.1f).After(0.5f));
    panel.appearAnimation.animations.emplace_back();  // Nothing to play.

    panel.Appear();
    panel.Appear();
    StepFor(0.4s);
    EXPECT_THAT(TakeCalls(), ElementsAre("appearing"));
    EXPECT_EQ(panel.canvasGroup->alpha, 1.0f);
    EXPECT_EQ(glow.alpha, 0.1f);
    StepFor(0.4s);
    EXPECT_THAT(TakeCalls(), ElementsAre("appeared"));
    EXPECT_EQ(glow.alpha, 0.5f);

    EventManager::Trigger(CloseAllPanelsEvent{});
    EXPECT_FALSE(panel.IsActive() || panel.canvasGroup->blocksRaycasts);
    EXPECT_TRUE(body.IsActiveSelf());
    StepFor(0.3s);
    EXPECT_THAT(TakeCalls(), ElementsAre("disappearing", "disappeared"));
    EXPECT_FALSE(body.IsActiveSelf());
}

TEST_F(Panels, TurningBackHalfWayDropsTheUnfinishedStep) {
    panel.Appear();
    StepFor(0.1s);
    panel.Disappear();
    StepFor(0.1s);
    panel.Appear();
    StepFor(1s);
    EXPECT_THAT(calls, ElementsAre("appearing", "disappearing", "appearing", "appeared"));
    EXPECT_TRUE(body.IsActiveSelf());
}

TEST_F(Panels, ADisabledPanelShowsButRunsNoHookAndCannotBeClosed) {
    panel.SetEnabled(false);
    panel.Appear();
    panel.Disappear();
    EventManager::Trigger(CloseAllPanelsEvent{});
    EXPECT_TRUE(panel.IsActive() && body.IsActiveSelf());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Panels, AnInstantFinishCompletesOnceEvenDuringTheDelay) {
    UIArrayAnimation set{UIAnimation::Fade(*panel.canvasGroup, 0.25f, 1.0f).After(1.0f)};
    int completions = 0;
    set.Play(panel, [&] { ++completions; });
    set.StopWithInstantFinish();
    set.StopWithInstantFinish();
    EXPECT_EQ(panel.canvasGroup->alpha, 0.25f);
    StepFor(3s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Panels, ElementsSlideInAndCanBeTweened) {
    RectTransform& card = AddBox(canvas, "Card", {20, 20});
    card.Add<UIAnimations>(UIAnimations::SlideFrom::Left);
    Step(19);
    EXPECT_NEAR(card.anchoredPosition.x, -33.3f, 0.1f);
    Step();
    EXPECT_EQ(card.anchoredPosition, Vec2(0.0f));

    UIRectMovementAnimation movement(card);
    UIRectScaleAnimation scale(card);
    AnimationQuery tween(MovementAction(movement, {50, 60, 70}, 4.0f, AnimationCurve::Linear()));
    tween.AddToQuery(RotateAction(movement, AngleAxis(30.0f, kForward), 4.0f, AnimationCurve::Linear()));
    tween.AddToQuery(ScaleAction(scale, Vec3(2.0f), 4.0f, AnimationCurve::Linear()));
    tween.Start(panel);
    StepFor(0.3s);
    EXPECT_EQ(card.anchoredPosition, Vec2(50, 60));
    EXPECT_NEAR(card.rotation, 30.0f, 0.01f);
    EXPECT_EQ(card.scale, Vec2(2.0f));
}

TEST_F(Panels, BigLoadingHidesTheBannerAsItOpensAndLingersForASecond) {
    struct MockAds : IAdService {
        MOCK_METHOD(void, HideBanner, (), (override));
    };
    Service<IAdService>::Provide(std::make_unique<MockAds>());
    EXPECT_CALL(static_cast<MockAds&>(Ads()), HideBanner).Times(1);
    auto& loading = canvas.AddChild("Loading").Add<BigLoadingPanel>();
    AddBody(loading);

    EventManager::Trigger(BigLoadingEvent{});
    EventManager::TriggerNone<BigLoadingEvent>();
    StepFor(0.9s);
    EXPECT_TRUE(loading.IsActive());
    StepFor(0.2s);
    EXPECT_FALSE(loading.IsActive());
}

TEST_F(Panels, LoadingTakesTheCursorAwayUntilItHasGone) {
    auto& loading = canvas.AddChild("Loading").Add<LoadingPanel>();
    loading.loadingText = &AddBody(loading).AddChild("Message").Add<Text>();
    loading.infoPanel = &loading.loadingText->Owner();

    EventManager::Trigger(LoadingEvent{});
    EXPECT_FALSE(loading.infoPanel->IsActiveSelf());
    EventManager::Trigger(LoadingEvent{.Message = "Drawing the teams"});
    EXPECT_TRUE(loading.infoPanel->IsActiveSelf());
    EXPECT_EQ(loading.loadingText->text, "Drawing the teams");

    EventManager::TriggerNone<LoadingEvent>();
    StepFor(0.1s);
    EXPECT_FALSE(cursor.IsCursorOn());
    StepFor(0.2s);
    EXPECT_TRUE(cursor.IsCursorOn());
}

TEST_F(Panels, AnErrorShowsUntilItsButtonIsClicked) {
    const auto build = [this](Object& root) {
        auto& error = root.Add<Canvas>().Owner().Add<ErrorPanel>();
        RectTransform& content = AddBody(error);
        error.errorMessageText = &content.Add<Text>();
        error.closeButton = &AddButton(content, "Close", {100, 100});
    };
    auto& error = *Scene::Instantiate("Error", build).Get<ErrorPanel>();
    EventManager::Trigger(ErrorEvent{.Error = "No ball"});
    EXPECT_TRUE(error.IsActive());
    EXPECT_EQ(error.errorMessageText->text, "No ball");
    VirtualDevices::Tap({100, 100});
    Step();
    EXPECT_FALSE(error.IsActive());
}

}  // namespace
}  // namespace korvel::ui
