/*
 * Plays a match with the on-screen controls, using virtual fingers, mouse, keys and gamepad, and
 * checks both the input actions that arrive and which parts of the controls are visible. Most
 * tests begin with Play, which starts a match for the home user and registers the listener that
 * records the stick. Input takes effect only as frames run, so a step follows it before the result
 * is read.
 */
#include <gmock/gmock.h>

#include "engine/input/virtual_devices.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/input/game_input.h"
#include "foundation/input/input_listener.h"
#include "foundation/input/input_mobile.h"
#include "match/flow/match_pause.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using namespace virtual_devices;

class TouchControls : public GameTest {
protected:
    void Play() {
        StartMatch({.user = UserTeam::Home});
        StepFor(2s);
        // The comma stores the stick's vector and then returns false. The member therefore holds
        // the latest value the action reported, not a history.
        spy_.RegisterAction("Move",
                            [this](const InputContext& context) { return stick_ = context.ReadVector(), false; });
    }

    // Searches the scene anew on each call and dereferences the result, so it may be used only
    // once the match has started.
    static InputMobile& Controls() { return *scene::FindActive<InputMobile>(); }
    static Vec2 CentreOf(std::string_view name) {
        return Controls().Owner().Find(name)->Get<RectTransform>()->ScreenPosition();
    }

    InputListener spy_{game_input::kMatchEngineMap};
    Vec2 stick_{0.0f};
};

TEST_F(TouchControls, EveryButtonWorksWhileAnotherFingerHoldsTheStick) {
    Play();
    const Vec2 thumb{300, 250};
    PressFinger(0, thumb);
    // Pushes straight up, far enough for a full deflection, which the check after the loop expects
    // as (0, 1).
    MoveFinger(0, thumb + Vec2(0, 300));

    // Pairs a button with the action it must send. CrossOrTackle appears twice because one tap has
    // to raise both actions, and the action names must match the input map letter for letter.
    const std::pair<const char*, const char*> buttons[] = {
        {"Pass", "Pass"},
        {"Shoot", "Shoot"},
        {"ThroughPass", "ThroughtPass"},
        {"CrossOrTackle", "Cross"},
        {"CrossOrTackle", "Tackle"},
        {"ChangePlayer", "ChangePlayer"},
        {"Defend", "ChangeTacticLow"},
        {"Attack", "ChangeTacticHigh"},
    };
    for (const auto& [button, action] : buttons) {
        int presses = 0;
        InputListener listener(game_input::kMatchEngineMap);
        // Adds 1 for a press and 0 for the release that follows, so a count of 1 means that one
        // tap gave one press.
        listener.RegisterAction(action,
                                [&](const InputContext& context) { return presses += context.IsPressed(), true; });
        Tap(CentreOf(button));
        Step(2);
        EXPECT_EQ(presses, 1) << action;
    }
    // The first finger never let go, so the taps must not have disturbed the stick.
    EXPECT_LT(Distance(stick_, {0, 1}), 0.001f);
    EXPECT_EQ(game_input::ActiveSchema(), "Touch");

    ReleaseFinger(0, thumb);
    Step(2);
    EXPECT_EQ(stick_, Vec2(0.0f));
}

TEST_F(TouchControls, PausingWithAThumbOnTheStickLeavesNothingHeld) {
    Play();
    PressFinger(0, CentreOf("Stick"));
    MoveFinger(0, CentreOf("Stick") + Vec2(100, 0));
    Tap(CentreOf("Pause"));
    StepFor(0.5s);
    ASSERT_TRUE(match::match_pause::IsPaused());
    // Both parts have to be off; either one still active makes the expression true.
    EXPECT_FALSE(Controls().canvas->IsActiveSelf() || Controls().cancelButton->IsActiveSelf());

    // The finger lifts while the controls are hidden, so the stick cannot count on seeing the
    // release. It must have let go when it was hidden, or the player would run on after the
    // resume.
    ReleaseFinger(0, {0, 0});
    TapKey(Key::Escape);
    StepFor(0.5s);
    ASSERT_FALSE(match::match_pause::IsPaused());
    EXPECT_EQ(stick_, Vec2(0.0f));

    // The pause button must still answer after the interrupted touch, this time to the mouse.
    Click(CentreOf("Pause"));
    Step(2);
    EXPECT_TRUE(match::match_pause::IsPaused());
}

TEST_F(TouchControls, TheyMakeWayForAGamepadAndNameTheKeysForAKeyboard) {
    Play();
    const auto showsKeys = [] { return Controls().Owner().Find("Keys")->IsActiveInHierarchy(); };
    EXPECT_TRUE(showsKeys());

    // Using the pad takes the controls away, and the touch further down brings them back without
    // the key names.
    VirtualGamepad pad;
    pad.Tap(GamepadButton::LeftShoulder);
    Step();
    EXPECT_FALSE(Controls().canvas->IsActiveSelf() || Controls().cancelButton->IsActiveSelf());

    Tap({640, 400});
    Step();
    EXPECT_TRUE(Controls().canvas->IsActiveSelf() && Controls().cancelButton->IsActiveSelf());
    EXPECT_FALSE(showsKeys());
}

TEST_F(TouchControls, TheStickShowsItsKnobWhileTheMouseHoldsIt) {
    Play();
    // The reference is kept across the press, so the same object is seen to change from hidden to
    // shown.
    const Object& grip = *Controls().Owner().Find("Grip");
    EXPECT_FALSE(grip.IsActiveInHierarchy());
    PressMouse(CentreOf("Stick"));
    Step(2);
    EXPECT_TRUE(grip.IsActiveInHierarchy());
}

TEST_F(TouchControls, TheyFadeOutOfAGoalCelebrationAndComeBack) {
    Play();
    // The key takes the user's kick-off, without which the match would go on waiting.
    TapKey(Key::S);
    ASSERT_TRUE(StepUntilStatus(match::MatchStatus::Playing));
    const CanvasGroup& group = *Controls().canvas->Get<CanvasGroup>();
    ScoreGoal(0);
    StepFor(0.5s);
    // Exactly zero after half a second, so the fade out must be over by then. The return must
    // reach exactly 1 within 15 seconds.
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_TRUE(StepUntil([&] { return group.alpha == 1.0f; }, 15s));
}

TEST_F(TouchControls, ThePassButtonCallsForAPressWhileARestartWaitsForTheUser) {
    Play();
    ASSERT_TRUE(StepUntilStatus(match::MatchStatus::Playing, 10s));
    // The face is the button's second image, after the wider one that catches a thumb.
    const auto faceOf = [](std::string_view name) {
        return Controls().Owner().Find(name)->Children().at(1)->Get<Image>()->color;
    };
    // The call pulses, so a single frame could catch it near its resting colour. The greatest
    // distance over several frames is kept, with the Shoot button as the resting reference.
    const auto mostCallOver = [&](int frames) {
        float most = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            most = std::max(most, glm::distance(faceOf("Pass"), faceOf("Shoot")));
        }
        return most;
    };

    // A goal for side 1 gives the kick-off to the user's home side. The later goal for side 0
    // gives it to the opponent, where the button must stay calm.
    ScoreGoal(1);
    ASSERT_TRUE(StepUntilStatus(match::MatchStatus::WaitingForKickOff));
    EXPECT_GT(mostCallOver(90), 0.2f) << "at the user's kick-off";
    TapKey(Key::S);
    ASSERT_TRUE(StepUntilStatus(match::MatchStatus::Playing, 2s));
    EXPECT_EQ(mostCallOver(30), 0.0f) << "in play";

    ScoreGoal(0);
    ASSERT_TRUE(StepUntilStatus(match::MatchStatus::WaitingForKickOff));
    EXPECT_EQ(mostCallOver(12), 0.0f) << "at the other side's kick-off";
}

TEST_F(TouchControls, ASpectatorGetsOnlyThePauseButton) {
    // No user team is passed, so nobody plays and only the way to the pause menu has a use.
    StartMatch();
    Step();
    EXPECT_FALSE(Controls().canvas->IsActiveSelf());
    EXPECT_TRUE(Controls().cancelButton->IsActiveSelf());
}

}  // namespace
}  // namespace korvel
