/*
 * Checks buttons, selectors, bars, input fields, sliders and toggles through simulated clicks,
 * touches and keys. The fixture's button fades a glow in on hover and out on exit, so the glow's
 * alpha tells which state the button ended in. The noted calls show which clicks got through, with
 * "late" marking the signal that follows a click's animation.
 */
#include "ui/widgets/widgets.h"

#include <limits>

#include "foundation/data/preference_keys.h"
#include "ui/widgets/interactive_controls.h"
#include "ui_test.h"

namespace korvel::ui {
namespace {

using namespace virtual_devices;
using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public UiTest {
protected:
    Widgets() {
        button_.pointerHoverAnimation = {UIAnimation::Fade(glow_, 1.0f, 0.1f)};
        button_.pointerExitAnimation = {UIAnimation::Fade(glow_, 0.0f, 0.1f)};
        Note(button_.onLateClick, "late");
        glow_.alpha = 0.0f;
    }

    /// Lets the cursor reach everything on the canvas, starting on `first`.
    void Navigate(Component& first) {
        // The layer is added to the whole canvas, so the fixture's own button can be reached as
        // well as a test's elements.
        auto& layer = canvas_.Add<SnapLayer>();
        layer.SetSnapTarget(first.Owner());
        layer.UpdateLayer();
        Step();
    }

    static constexpr Vec2 kOnButton{100, 100};
    InteractiveUIElement& button_ = AddButton(canvas_, "Button", kOnButton);
    // Must stay below button_, whose rectangle is its parent.
    CanvasGroup& glow_ = button_.GetRect().AddChild("Glow").Add<CanvasGroup>();
};

TEST_F(Widgets, AClickAnimationHoldsOffFurtherClicksAndEndsInTheHoverState) {
    button_.pointerClickAnimation = {UIAnimation::Fade(glow_, 0.5f, 0.2f)};
    Click(kOnButton);
    // Arrives while the first click is being played, so it must not be noted.
    Click(kOnButton);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Button"));
    StepFor(0.4s);
    EXPECT_THAT(TakeCalls(), ElementsAre("late"));
    // The click's fade to 0.5 takes 0.2 seconds and the hover fade 0.1, so after 0.4 the glow is
    // back at full, as the mouse is still over the button.
    EXPECT_EQ(glow_.alpha, 1.0f);

    button_.isInteractionEverEnabled = false;
    Click(kOnButton);
    Step();
    EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(Widgets, AButtonThatHidItselfComesBackAtRestAndClickable) {
    button_.pointerClickAnimation = {UIAnimation::Fade(glow_, 0.5f, 0.2f)};
    // Hides the button from within its own click, just as the click animation is due to play.
    button_.onClick.Connect(button_, [this] { button_.Owner().SetActive(false); });
    // The second round proves that the interrupted click did not leave the button blocked.
    for (int round = 0; round < 2; ++round) {
        PressFinger(0, kOnButton);
        // Holds long enough for the 0.1 second hover fade, so the glow is lit when the button
        // vanishes and has to be reset.
        StepFor(0.2s);
        ReleaseFinger(0, kOnButton);
        Step();
        button_.Owner().SetActive(true);
        StepFor(0.2s);
        EXPECT_EQ(glow_.alpha, 0.0f);
        // There is no "late", because hiding the button cut the click animation short.
        EXPECT_THAT(TakeCalls(), ElementsAre("Button"));
    }
}

TEST_F(Widgets, AnElementIsUsableOnlyOnceItHasAppearedAndHidesAtOnceWithoutAnimations) {
    button_.appearAnimation = {UIAnimation::Fade(*button_.canvasGroup, 1.0f, 0.2f).From(0.0f)};
    Note(button_.onAppeared, "appeared");
    button_.Disappear();
    // The button has no animation for disappearing, so it is off without a single frame passing.
    EXPECT_FALSE(button_.Owner().IsActiveSelf());

    button_.Appear();
    // Falls within the 0.2 second appearance and is ignored; the same tap after 0.3 seconds
    // counts.
    Tap(kOnButton);
    StepFor(0.3s);
    Tap(kOnButton);
    Step();
    EXPECT_THAT(calls_, ElementsAre("appeared", "Button", "late"));
}

TEST_F(Widgets, ASelectorCyclesWithinItsRangeAndLeavesTheTournamentTeamAlone) {
    prefs::kGameMode.Set(GameMode::European);
    prefs::CurrentTournament()->playerIndex.Set(40);
    auto& selector = canvas_.Add<Selector>();
    selector.min = 2;
    selector.max = 5;
    std::vector<int> heard;
    selector.onSelectionUpdate.Connect(selector, [&](int index) { heard.push_back(index); });

    // Sets the starting point without a signal, so 4 is missing from what was heard.
    selector.SetSelectedSilent(4);
    selector.Next();
    selector.Back();
    selector.Back();
    for (const int outside : {5, -3, std::numeric_limits<int>::min()}) selector.SetSelected(outside);
    // The upper bound is excluded: Next from 4 wraps to 2, Back from 2 wraps to 4, then 3 follows.
    // The three values outside the range all fall back to the minimum, 2.
    EXPECT_THAT(heard, ElementsAre(2, 4, 3, 2, 2, 2));
    EXPECT_EQ(prefs::CurrentTournament()->playerIndex.Get(), 40);
}

TEST_F(Widgets, ABarEndsOnItsLatestValueEvenIfHiddenOnTheWay) {
    Object& owner = canvas_.AddChild("Bar").Owner();
    auto& bar = owner.Add<ImageFiller>(owner.Add<Image>());
    bar.fillAmountGradient = {{{0.0f, kBlack}, {1.0f, kWhite}}};
    bar.FillTo(0.0f);
    StepFor(0.1s);
    bar.FillTo(0.25f);
    StepFor(0.1s);
    // The bar is still on its way down, which makes hiding it now a real interruption.
    EXPECT_GT(bar.GetFloat(), 0.25f);
    bar.Owner().SetActive(false);
    // Hiding jumps to the newest target, not the earlier 0. The gradient runs from black to white,
    // so its red there is 0.25 too.
    EXPECT_EQ(bar.GetFloat(), 0.25f);
    EXPECT_EQ(bar.FillerImage().color.r, 0.25f);
}

TEST_F(Widgets, ANameCanBeTypedWithoutTheCursorWanderingOff) {
    const auto build = [](Object& root) {
        RectTransform& box = AddBox(root.Add<RectTransform>(), "Field", {100, 300});
        box.Add<InputField>().label = &box.AddChild("Label").Add<Text>();
        box.Add<InteractiveInput>();
    };
    auto& field = *scene::Instantiate("Form", build, &canvas_.Owner()).Find("Field")->Get<InputField>();
    Navigate(field);

    Press(Key::Enter);
    // S also moves the cursor down, as the end of the test shows, so while the field has focus it
    // must only type.
    TapKey(Key::S);
    TypeText("s");
    Step();
    VirtualGamepad pad;
    // The gamepad must not move the cursor away from a focused field either.
    pad.Tap(GamepadButton::DpadDown);
    Step();
    EXPECT_EQ(field.Value(), "s");
    EXPECT_EQ(Pointed(), "Field");

    Press(Key::Enter);
    StepFor(0.2s);
    EXPECT_FALSE(field.IsFocused());
    Press(Key::S);
    // With the focus gone, the same key steers again and reaches the button below.
    EXPECT_EQ(Pointed(), "Button");
}

TEST_F(Widgets, ASliderKeepsLeftAndRightAndAToggleFlipsOnSubmit) {
    auto& slider = AddBox(canvas_, "Slider", {100, 500}).Add<Slider>();
    slider.Owner().Add<InteractiveSlider>();
    // Stands in line to the right of the slider, so the cursor would jump here if the slider did
    // not keep the key.
    AddButton(canvas_, "Beside", {300, 500});
    RectTransform& box = AddBox(canvas_, "Toggle", {100, 300});
    box.Add<Toggle>();
    auto& toggle = box.Add<InteractiveToggle>();
    Note(toggle.onTrue, "on");
    Note(toggle.onFalse, "off");
    Navigate(slider);

    PressKey(Key::RightArrow);
    StepFor(0.3s);
    ReleaseKey(Key::RightArrow);
    StepFor(0.3s);
    // The value rose only while the key was held; the 0.3 seconds after its release added nothing.
    EXPECT_FLOAT_EQ(slider.Value(), 0.15f);
    EXPECT_EQ(Pointed(), "Slider");

    // Down leaves the slider for the toggle beneath it, and the two submits turn it on and off
    // again.
    for (const Key key : {Key::DownArrow, Key::Enter, Key::Enter}) Press(key);
    EXPECT_THAT(calls_, ElementsAre("on", "off"));
}

}  // namespace
}  // namespace korvel::ui
