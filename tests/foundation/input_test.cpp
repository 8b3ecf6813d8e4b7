/*
 * Drives virtual keyboards, pointers and gamepads through the action maps and checks which actions
 * fire, in which order and with which values. The fixture registers a recording handler for each
 * action on a match listener and a menu listener. A test queues device input, then Heard() steps
 * one frame and hands over the lines recorded in it. Only the active map's actions react to new
 * input, so tests switch maps first when they want the menu. The active scheme is checked
 * alongside, since it follows the device last used.
 */
#include <span>

#include <gmock/gmock.h>

#include "engine/assets/data.h"
#include "engine/core/errors.h"
#include "engine/input/virtual_devices.h"
#include "foundation/input/game_input.h"
#include "foundation/input/input_listener.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

using namespace virtual_devices;
using testing::ElementsAre;
using testing::IsEmpty;

class InputActions : public EngineTest {
protected:
    // Actions whose value is a direction or a point; the others are written as a single number.
    static constexpr std::string_view kVectorActions[] = {"Move", "Navigate", "Point", "ScrollWheel", "Scroll"};

    InputActions() {
        for (const char* action : {"Move", "ChangePlayer", "Pass", "Tackle", "Shoot", "Cross", "Pause",
                                   "ChangeTacticHigh", "ChangeTacticLow", "ThroughtPass"}) {
            Record(play_, action);
        }
        for (const char* action : {"Navigate", "Submit", "Cancel"}) Record(menu_, action);
        game_input::SwitchToMatchEngine();
    }

    // Adds a handler that writes the action and its value to heard_. The listener must not outlive
    // the fixture, because the handler keeps this.
    void Record(InputListener& listener, std::string action) {
        listener.RegisterAction(action, [this, action](const InputContext& context) {
            // Adding zero turns -0.0 into 0.0, which would otherwise be printed with a minus sign.
            const Vec2 value = context.ReadVector() + Vec2(0.0f);
            const bool isStick = std::ranges::find(kVectorActions, action) != std::end(kVectorActions);
            heard_.push_back(isStick ? fmt::format("{} {:.1f} {:.1f}", action, value.x, value.y)
                                     : fmt::format("{} {}", action, context.ReadFloat()));
            // Not consumed, so older handlers of the same action still get their turn.
            return false;
        });
    }

    /// What the next frame brings.
    std::vector<std::string> Heard() {
        Step();
        return std::exchange(heard_, {});
    }

    InputListener play_{game_input::kMatchEngineMap};
    InputListener menu_{game_input::kUIMap};

private:
    std::vector<std::string> heard_;
};

TEST_F(InputActions, ATapWithinOneFrameFiresEachOfItsActionsOnceFromEveryDevice) {
    struct Case {
        Key key;
        GamepadButton button;
        std::vector<std::string> expected;
    };
    // Actions listed with 1 alone report just the press, while those with 1 and 0 report the
    // release too. Key A and the East button each drive two actions, and both presses come before
    // both releases.
    const Case cases[] = {
        {Key::Q, GamepadButton::LeftShoulder, {"ChangePlayer 1"}},
        {Key::S, GamepadButton::South, {"Pass 1", "Pass 0"}},
        {Key::A, GamepadButton::East, {"Tackle 1", "Cross 1", "Tackle 0", "Cross 0"}},
        {Key::D, GamepadButton::West, {"Shoot 1", "Shoot 0"}},
        {Key::W, GamepadButton::North, {"ThroughtPass 1"}},
        {Key::Escape, GamepadButton::Start, {"Pause 1"}},
        {Key::X, GamepadButton::DpadRight, {"ChangeTacticHigh 1"}},
        {Key::Z, GamepadButton::DpadLeft, {"ChangeTacticLow 1"}},
    };
    VirtualGamepad generic;
    // The name says why this pad is here: a button matched by two bindings must still fire its
    // action once, so the expected lines are the same as for the generic pad.
    VirtualGamepad matchedByTwoBindings(GamepadModel::XInput);
    for (const auto& [key, button, expected] : cases) {
        TapKey(key);
        EXPECT_EQ(Heard(), expected);
        EXPECT_EQ(game_input::ActiveSchema(), "Keyboard&Mouse");
        generic.Tap(button);
        EXPECT_EQ(Heard(), expected);
        EXPECT_EQ(game_input::ActiveSchema(), "Gamepad");
        matchedByTwoBindings.Tap(button);
        EXPECT_EQ(Heard(), expected);
        EXPECT_EQ(game_input::ActiveSchema(), "XBoxController");
    }
}

TEST_F(InputActions, EveryMenuControlReachesItsAction) {
    InputListener toolkit(game_input::kUIMap);
    for (const char* action : {"Point", "Click", "ScrollWheel", "Scroll", "Left", "Right", "Approve", "ShowHideUI",
                               "SuperSlow", "ForceShoot"}) {
        Record(toolkit, action);
    }
    game_input::SwitchToUI();
    // Discards whatever the map switch itself brings, so the first key starts from an empty list.
    Heard();

    const std::pair<Key, std::vector<std::string>> keys[] = {
        {Key::W, {"Navigate 0.0 1.0", "Navigate 0.0 0.0"}},
        {Key::LeftArrow, {"Navigate -1.0 0.0", "Navigate 0.0 0.0"}},
        {Key::Enter, {"Submit 1", "Submit 0"}},
        {Key::Space, {"Submit 1", "Submit 0"}},
        {Key::Escape, {"Cancel 1", "Cancel 0"}},
        {Key::F1, {"ShowHideUI 1"}},
        {Key::F2, {"SuperSlow 1"}},
        {Key::F3, {"ForceShoot 1"}},
    };
    for (const auto& [key, expected] : keys) {
        TapKey(key);
        EXPECT_EQ(Heard(), expected) << ToString(key);
    }

    Click({100, 200});
    EXPECT_THAT(Heard(), ElementsAre("Point 100.0 200.0", "Click 1", "Click 0"));
    ScrollWheel({0, 1});
    EXPECT_THAT(Heard(), ElementsAre("ScrollWheel 0.0 1.0", "ScrollWheel 0.0 0.0"));
    // A touch tap gives the same lines as a mouse click: the point first, then press and release.
    Tap({300, 400});
    EXPECT_THAT(Heard(), ElementsAre("Point 300.0 400.0", "Click 1", "Click 0"));

    const std::pair<GamepadButton, std::vector<std::string>> buttons[] = {
        {GamepadButton::South, {"Submit 1", "Submit 0"}},
        {GamepadButton::East, {"Cancel 1", "Cancel 0"}},
        {GamepadButton::West, {"Approve 1"}},
        {GamepadButton::LeftShoulder, {"Left 1"}},
        {GamepadButton::RightShoulder, {"Right 1"}},
        {GamepadButton::DpadDown, {"Navigate 0.0 -1.0", "Navigate 0.0 0.0"}},
    };
    for (const GamepadModel model : {GamepadModel::Generic, GamepadModel::XInput, GamepadModel::Joystick}) {
        VirtualGamepad pad(model);
        // A joystick has a trigger and a second button, and one stick.
        const bool isJoystick = model == GamepadModel::Joystick;
        // The table is ordered so that its first two rows are the ones a joystick can do.
        for (const auto& [button, expected] : std::span(buttons).first(isJoystick ? 2 : std::size(buttons))) {
            pad.Tap(button);
            EXPECT_EQ(Heard(), expected) << ToString(model) << " " << ToString(button);
        }
        pad.MoveStick({0.0f, 1.0f});
        pad.MoveStick({1.0f, 0.0f}, GamepadStick::Right);
        std::vector<std::string> expected{"Navigate 0.0 1.0", "Scroll 1.0 0.0"};
        // With no second stick there is nothing to scroll, so the last expected line goes.
        if (isJoystick) expected.pop_back();
        EXPECT_EQ(Heard(), expected) << ToString(model);
        // Centres both sticks and drops the resulting lines, so that the next model does not
        // inherit them.
        pad.MoveStick({0.0f, 0.0f});
        pad.MoveStick({0.0f, 0.0f}, GamepadStick::Right);
        Heard();
    }
}

TEST_F(InputActions, ArrowsMakeAStickThatIsNoFasterOnTheDiagonal) {
    for (const Key key : {Key::UpArrow, Key::RightArrow, Key::DownArrow}) PressKey(key);
    // The three presses are handled one by one within the frame. Up gives (0, 1); up and right
    // give (1, 1) scaled to length 1, about 0.7 each; adding down cancels up and leaves (1, 0).
    EXPECT_THAT(Heard(), ElementsAre("Move 0.0 1.0", "Move 0.7 0.7", "Move 1.0 0.0"));
}

TEST_F(InputActions, ADriftingStickIsIgnoredAndAPulledPadLetsGo) {
    for (const auto& [model, scheme] :
         {std::pair{GamepadModel::Generic, "Gamepad"}, {GamepadModel::Joystick, "Joystick"}}) {
        // Held in an optional so that the pad can be unplugged in mid-test by destroying it.
        std::optional<VirtualGamepad> pad(model);
        // A deflection of 0.1 must neither move anything nor switch the scheme away from the
        // keyboard.
        pad->MoveStick({0.0f, 0.1f});
        EXPECT_THAT(Heard(), IsEmpty());
        EXPECT_EQ(game_input::ActiveSchema(), "Keyboard&Mouse");

        pad->MoveStick({0.0f, 1.0f});
        EXPECT_THAT(Heard(), ElementsAre("Move 0.0 1.0"));
        EXPECT_EQ(game_input::ActiveSchema(), scheme);

        pad.reset();
        // Without this final zero, the player would go on running after the pad is gone.
        EXPECT_THAT(Heard(), ElementsAre("Move 0.0 0.0"));
        EXPECT_EQ(game_input::ActiveSchema(), "Keyboard&Mouse");
    }
}

TEST_F(InputActions, OnScreenControlsActWithoutLeavingTheTouchScheme) {
    // The finger makes touch the active scheme before the on-screen controls speak.
    PressFinger(0, {100, 100});
    Step();
    on_screen::SetControl("<XInputController>/leftStick", {0.5f, 0.0f});
    // The controls borrow gamepad and keyboard paths, which would normally change the scheme. A
    // button takes its press from x.
    on_screen::SetControl("<Keyboard>/d", {1.0f, 0.0f});
    EXPECT_THAT(Heard(), ElementsAre("Move 0.5 0.0", "Shoot 1"));
    EXPECT_EQ(game_input::ActiveSchema(), "Touch");
}

TEST_F(InputActions, LosingTheFocusReleasesKeysAndCancelsPointers) {
    PressKey(Key::LeftArrow);
    PressKey(Key::D);
    PressFinger(7, {100, 100});
    Heard();

    SetFocus(false);
    // Lifting the finger after the focus is lost must not count as a normal release: both pointer
    // events of the frame are cancels.
    ReleaseFinger(7, {100, 100});
    EXPECT_THAT(Heard(), ElementsAre("Move 0.0 0.0", "Shoot 0"));
    ASSERT_EQ(input::Events().size(), 2u);
    for (const InputEvent& event : input::Events()) {
        EXPECT_EQ(std::get<PointerEvent>(event).kind, PointerEvent::Kind::Cancel);
    }
}

TEST_F(InputActions, AcrossAMapSwitchSticksArePickedUpButNoButtonFiresOrSticks) {
    VirtualGamepad pad;
    pad.MoveStick({1.0f, 0.0f});
    pad.Press(GamepadButton::East);
    Heard();

    game_input::SwitchToUI();
    // The old map is let go first, then the stick that is still held right shows up as Navigate.
    // The held East button gives no "Cancel 1", since it was pressed for the match.
    EXPECT_THAT(Heard(), ElementsAre("Move 0.0 0.0", "Tackle 0", "Navigate 1.0 0.0"));
    pad.Release(GamepadButton::East);
    pad.Press(GamepadButton::South);
    // East was pressed before the switch, so its release arrives alone; South is a fresh press and
    // submits.
    EXPECT_THAT(Heard(), ElementsAre("Cancel 0", "Submit 1"));

    // The paused match ignored the end of the tackle, so it is told again; the button that resumed plays no pass.
    game_input::SwitchToMatchEngine();
    EXPECT_THAT(Heard(), ElementsAre("Navigate 0.0 0.0", "Move 1.0 0.0", "Tackle 0"));
}

TEST_F(InputActions, TheKeyThatPausesDoesNotAlsoCloseTheMenuItOpens) {
    InputListener pause(game_input::kMatchEngineMap);
    // Being the newest handler it runs first, and returning true keeps the recorder from hearing
    // the pause.
    pause.RegisterAction("Pause", [](const InputContext&) { return game_input::SwitchToUI(), true; });
    TapKey(Key::Escape);
    // The press switched maps, so only the release of the same tap reaches the menu. A "Cancel 1"
    // here would close the menu at once.
    EXPECT_THAT(Heard(), ElementsAre("Cancel 0"));
    TapKey(Key::Escape);
    EXPECT_THAT(Heard(), ElementsAre("Cancel 1", "Cancel 0"));
}

TEST_F(InputActions, TypingReachesTheTextFieldAndNoAction) {
    input::SetTextEntry(true);
    TapKey(Key::S);
    TypeText("é");
    EXPECT_THAT(Heard(), IsEmpty());
    // The raw events are still there for a text field to read, though no action fired.
    ASSERT_EQ(input::Events().size(), 2u);
    EXPECT_EQ(std::get<TextEvent>(input::Events()[1]).text, "é");
}

TEST_F(InputActions, TheNewestHandlerMayConsumeUntilItsListenerGoes) {
    std::optional<InputListener> newer(std::in_place, game_input::kMatchEngineMap);
    bool consumes = true;
    // Captures consumes by reference, so the test can change the answer without registering again.
    newer->RegisterAction("Pause", [&](const InputContext&) { return consumes; });
    const auto olderHears = [this] { return TapKey(Key::Escape), !Heard().empty(); };

    EXPECT_FALSE(olderHears());
    consumes = false;
    EXPECT_TRUE(olderHears());
    consumes = true;
    newer.reset();
    EXPECT_TRUE(olderHears());

    InputListener clearer(game_input::kMatchEngineMap);
    // Returning false would pass the event on to play_, but its handler was cleared a moment
    // before. The dispatch must also survive the running handler removing itself.
    clearer.RegisterAction("Pause", [&](const InputContext&) { return play_.Clear(), clearer.Clear(), false; });
    EXPECT_FALSE(olderHears()) << "a handler cleared in mid-dispatch was still called";
}

TEST_F(InputActions, MistakesAreReported) {
    const LogCapture log;
    // Submit belongs to the menu map, so the match listener cannot find it.
    play_.RegisterAction("Submit", {});
    // Player indices start at 0, so 4 would be a fifth player. The refused listener logs no second
    // line for the unknown action.
    InputListener(game_input::kUIMap, 4).RegisterAction("Nothing", {});
    EXPECT_THAT(log.lines, ElementsAre("[foundation] [InputListener] Action Id is not found Submit",
                                       "[foundation] [InputListener] Maximum 4 players allowed to join the game."));

    // The path lacks the device part, as in "<Keyboard>/d", and the error has to point at the
    // binding by its index.
    const Data action = Data::Parse(
        R"({"name": "Jump", "type": "Button", "expectedControl": "Button", "bindings": [{"path": "space"}]})",
        "keys.json");
    // Braces make this a temporary; with parentheses it would declare a variable named action.
    EXPECT_THAT([&] { InputAction{action}; },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("bindings[0].path")));
}

}  // namespace
}  // namespace korvel
