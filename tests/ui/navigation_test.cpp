/*
 * Drives the snap cursor with virtual keys, mouse, touch and gamepad, and checks where it lands as
 * menus, dialogs and tabs come and go. The tests build panels that carry a snap layer, where a
 * higher layer number lies on top. They then send input, step the engine so that it is handled,
 * and compare the name under the cursor or the clicks that the buttons noted.
 */
#include "engine/core/time.h"
#include "foundation/input/game_input.h"
#include "ui/navigation/gamepad_click.h"
#include "ui/navigation/tabs.h"
#include "ui_test.h"

namespace korvel::ui {
namespace {

using namespace virtual_devices;
using testing::ElementsAre;
using testing::IsEmpty;

class Navigation : public UiTest {
protected:
    // Holds references into the scene, so a menu must not be used once its panel's owner is
    // destroyed.
    struct Menu {
        Panel& panel;
        RectTransform& body;
        SnapLayer& layer;
    };
    using Buttons = std::initializer_list<std::pair<std::string, Vec2>>;

    /// Still closed; the cursor will start on its first button.
    Menu MakeMenu(int layer, Buttons buttons) {
        auto& panel = canvas_.AddChild("Menu").Add<Panel>();
        const Menu menu{panel, AddBody(panel), panel.Owner().Add<SnapLayer>(layer)};
        for (const auto& [name, centre] : buttons) {
            menu.layer.snapAtAppears.push_back(&AddButton(menu.body, name, centre).Owner());
        }
        return menu;
    }

    Menu Open(int layer, Buttons buttons) {
        const Menu menu = MakeMenu(layer, buttons);
        menu.panel.Appear();
        // The frame lets the cursor reach the new menu before a test presses its first key.
        Step();
        return menu;
    }
};

TEST_F(Navigation, TheCursorJumpsToTheNextElementInLineElseTheBestWithinSixtyDegrees) {
    const auto at = [](float degrees, float distance) {
        // Angles run counter-clockwise from straight right, with y growing upwards: at(90, 100) is
        // (100, 400).
        return Vec2(100, 300) + distance * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    };
    // The buttons are 40 units square, so A at 8 or 15 degrees and more than 150 units off no longer stands in line.
    const std::tuple<Vec2, Vec2, std::string> cases[] = {
        {at(0, 900), at(61, 100), "A"},      {at(8, 900), at(60, 100), "B"},  {at(0, 220), at(30, 200), "A"},
        {at(0, 240), at(30, 200), "A"},      {at(15, 240), at(30, 200), "B"}, {{300, 350}, {300, 250}, "A"},
        {at(90, 100), at(180, 50), "Start"},
    };
    // In the first case A is far off but in line, and B at 61 degrees is out of reach. In the
    // second, A lies 900 * sin(8), about 125 units, off the line, so B wins at exactly 60 degrees.
    // The sixth is a tie, 50 units above against 50 below, and goes to A. In the last nothing lies
    // to the right, so the cursor stays on Start.
    for (const auto& [a, b, expected] : cases) {
        const Menu menu = Open(1, {{"Start", at(0, 0)}, {"A", a}, {"B", b}});
        Press(Key::RightArrow);
        EXPECT_EQ(Pointed(), expected);
        // The next case reuses layer 1, and these buttons would otherwise compete with its own.
        menu.panel.Owner().Destroy();
    }
}

TEST_F(Navigation, InAPauseTheCursorStillRepeatsGlidesAndSubmits) {
    cursor_.gamepadCursor = &AddBox(canvas_, "Frame", {0, 0});
    cursor_.frameMargin = 5.0f;
    Time::SetScale(0.0f);
    Open(1, {{"A", {100, 500}}, {"B", {100, 400}}, {"C", {100, 300}}});

    PressKey(Key::DownArrow);
    // Long enough for the first move but not for a repeat, although the key stays down.
    StepFor(0.08s);
    EXPECT_EQ(Pointed(), "B");
    // The held key now repeats as far as C, the last row, and the frame glides after it.
    StepFor(1.5s);
    EXPECT_LT(Distance(cursor_.gamepadCursor->ScreenPosition(), {100, 300}), 0.1f);
    // The button is 40 wide and the margin adds 5 on both sides, which makes 50.
    EXPECT_NEAR(cursor_.gamepadCursor->Size().x, 50.0f, 0.1f);
    Press(Key::Enter);
    EXPECT_THAT(calls_, ElementsAre("C"));
}

TEST_F(Navigation, AKeyHeldSinceBeforeTheMenuOpenedDoesNotMoveItsCursor) {
    // The key goes down while input belongs to the match, so the menu never sees the moment of the
    // press.
    game_input::SwitchToMatchEngine();
    PressKey(Key::DownArrow);
    Step();
    game_input::SwitchToUI();
    Open(1, {{"Resume", {100, 500}}, {"Quit", {100, 400}}});
    // If the held key counted as a push, the cursor would have left Resume for Quit by now.
    StepFor(1s);
    EXPECT_EQ(Pointed(), "Resume");
}

TEST_F(Navigation, ADialogCapturesTheCursorAndGivesItBack) {
    Open(2, {{"A", {100, 500}}, {"B", {100, 400}}});
    Press(Key::DownArrow);
    const Menu dialog = Open(5, {{"Yes", {100, 600}}});
    // Nothing lies below Yes inside the dialog, so the cursor must stay there and not drop to the
    // menu beneath.
    Press(Key::DownArrow);
    Press(Key::Enter);
    EXPECT_THAT(calls_, ElementsAre("Yes"));
    dialog.panel.Disappear();
    // No frame has passed since Disappear: the cursor returns at once, and to B, where it was, not
    // to A, where the menu started.
    EXPECT_EQ(Pointed(), "B");
}

TEST_F(Navigation, TheCursorMovesOnlyWhenPushedOrWhenItsLayerIsWithdrawn) {
    const Menu cover = MakeMenu(5, {{"Unnamed", {900, 100}}});
    // With no element to snap to, the layer opens on top without claiming the cursor.
    cover.layer.snapAtAppears.clear();
    cover.panel.Appear();
    const Menu menu = Open(2, {{"First", {100, 500}}, {"Near", {100, 400}}, {"Far", {900, 100}}});
    StepFor(0.5s);
    EXPECT_EQ(Pointed(), "") << "neither the cover nor a menu beneath it asks for the cursor";
    Press(Key::RightArrow);
    EXPECT_EQ(Pointed(), "Unnamed");

    Step();
    cover.panel.Disappear();
    Step();
    // Far has the same centre as the withdrawn button, (900, 100), so it wins at distance zero
    // although First heads the list.
    EXPECT_EQ(Pointed(), "Far") << "the nearest to where it was";

    menu.body.Owner().Find("Far")->SetActive(false);
    StepFor(0.5s);
    // Hiding the pointed element does not move the cursor; it waits for a push.
    EXPECT_EQ(Pointed(), "Far");
    Press(Key::LeftArrow);
    EXPECT_EQ(Pointed(), "Near");
    Step();
    menu.body.Owner().Find("Near")->Destroy();
    StepFor(0.5s);
    // A destroyed element, unlike a hidden one, can no longer be pointed at, so the cursor is left
    // with nothing until the next push.
    EXPECT_EQ(Pointed(), "");
    Press(Key::UpArrow);
    EXPECT_EQ(Pointed(), "First");

    SnapManager::Clear();
    Step();
    EXPECT_EQ(Pointed(), "");
}

TEST_F(Navigation, AWithdrawnLayerHandsTheCursorOnToWhatComesUpBeneathIt) {
    const Menu menu = Open(2, {{"A", {100, 500}}});
    const Menu dialog = Open(5, {{"Yes", {100, 600}}});
    Object& a = *menu.body.Owner().Find("A");
    // With A hidden, the menu has nothing to offer at the moment the dialog gives the cursor up.
    a.SetActive(false);
    dialog.panel.Disappear();
    StepFor(0.5s);
    EXPECT_EQ(Pointed(), "");
    a.SetActive(true);
    Step(2);
    // No key was pressed: the cursor was still waiting to be handed on, and takes A as soon as it
    // is active.
    EXPECT_EQ(Pointed(), "A");
}

TEST_F(Navigation, TheCursorIsOffUnderTouchAndWithoutPermission) {
    Open(1, {{"A", {100, 500}}});
    // The point is well clear of the button, so the touch itself switches the cursor off without
    // clicking anything.
    Tap({600, 600});
    Step();
    EXPECT_FALSE(cursor_.IsCursorOn());
    Press(Key::UpArrow);
    EXPECT_TRUE(cursor_.IsCursorOn());
    SnapManager::Disable();
    // The cursor has just come back on over A, so this would click it if Disable did not hold the
    // submit back.
    Press(Key::Enter);
    EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(Navigation, AListScrollsToThePointedRowUntilTheUserTakesOver) {
    const Menu menu = MakeMenu(1, {});
    RectTransform& window = menu.body.AddChild("List").Place(anchor::kBottomLeft, {0, 0}, {200, 200});
    window.Add<Image>().raycastTarget = true;
    auto& view = window.Add<ScrollView>();
    view.content = &window.AddChild("Rows").Dock(anchor::kTop, 1000);
    view.verticalScrollbar = &window.AddChild("Bar").Dock(anchor::kRight, 10).Add<Scrollbar>();
    view.verticalScrollbar->handle = &view.verticalScrollbar->GetRect().AddChild("Handle");
    // The menu was made without buttons, so its starting element has to be named by hand.
    menu.layer.SetSnapTarget(AddButton(*view.content, "Top", {100, 950}).Owner());
    auto& middle = AddButton(*view.content, "Middle", {100, 500});
    menu.panel.Appear();
    StepFor(0.5s);
    // Top sits 50 units below the upper edge of the 200 unit window, already in view, so the list
    // does not scroll.
    EXPECT_EQ(view.content->anchoredPosition.y, 0.0f);

    Press(Key::DownArrow);
    StepFor(1s);
    // Unscrolled, Middle would be at 200 - 1000 + 500 = -300. The list moves up by 400 to bring it
    // to 100, the middle of the window.
    EXPECT_NEAR(middle.Position().y, 100.0f, 1.0f);
    MoveMouse({50, 50});
    ScrollWheel({0, -1});
    StepFor(0.5s);
    // Half a second after the wheel turned, the row is still away from 100: the list has not
    // pulled it back.
    EXPECT_GT(middle.Position().y, 120.0f);
}

TEST_F(Navigation, CancelClicksTheNewestBackButtonOnlyIfItsLayerIsOnTop) {
    VirtualGamepad pad;
    const auto cancel = [&] {
        Step(2);
        pad.Tap(GamepadButton::East);
        Step();
        return TakeCalls();
    };
    Open(1, {{"Leave", {100, 100}}}).body.Owner().Find("Leave")->Add<GamepadClick>("Cancel");
    const Menu dialog = Open(2, {{"No", {200, 100}}});
    // The dialog has no back button yet, but it still shields Leave on the layer below.
    EXPECT_THAT(cancel(), IsEmpty());
    dialog.body.Owner().Find("No")->Add<GamepadClick>("Cancel");
    EXPECT_THAT(cancel(), ElementsAre("No"));
    dialog.panel.Disappear();
    // Outlasts the 0.2 second fade, so the dialog is gone before the next press.
    StepFor(0.3s);
    EXPECT_THAT(cancel(), ElementsAre("Leave"));
}

TEST_F(Navigation, TabsSwitchTheirPanelsByClickAndByShoulderButton) {
    const Menu menu = MakeMenu(1, {});
    std::vector<Panel*> pages;
    const auto build = [&](Object& root) {
        auto& row = root.Add<RectTransform>();
        for (int i = 0; i < 3; ++i) {
            AddButton<NavigationMember>(row, std::to_string(i), {100 + 100 * i, 600});
            AddBody(*pages.emplace_back(&canvas_.AddChild("Page").Add<Panel>()));
        }
        auto& category = root.Add<NavigationCategory>();
        auto& manager = root.Add<NavigationManager>();
        manager.selectOnAwake = 0;
        category.Wire({manager, pages});
        root.Add<NavigationGamepadInput>();
    };
    auto& tabs = *scene::Instantiate("Tabs", build, &menu.body.Owner()).Get<NavigationManager>();
    // Joins the indices of all active pages, so a result of "0" also proves that the other two are
    // closed.
    const auto openPages = [&] {
        Step();
        std::string open;
        for (int i = 0; i < 3; ++i) open += pages[i]->IsActive() ? std::to_string(i) : "";
        return open;
    };
    menu.panel.Appear();
    EXPECT_EQ(openPages(), "0");

    VirtualGamepad pad;
    pad.Tap(GamepadButton::LeftShoulder);
    // Going left from the first tab wraps round to the last, and the cursor follows.
    EXPECT_EQ(openPages(), "2");
    EXPECT_EQ(Pointed(), "2");
    pad.Tap(GamepadButton::RightShoulder);
    EXPECT_EQ(openPages(), "0");
    Click({200, 600});
    Click({200, 600});
    EXPECT_EQ(openPages(), "1");
    EXPECT_THAT(calls_, ElementsAre("1")) << "the active tab takes no click";

    Open(5, {{"Dialog", {0, 0}}});
    // The dialog lies on a higher layer, so the tabs beneath must ignore the shoulder button.
    pad.Tap(GamepadButton::RightShoulder);
    EXPECT_EQ(openPages(), "1");
    tabs.SetIndex(9);
    // An index past the end is held at the last tab, while a negative one closes every page.
    EXPECT_EQ(openPages(), "2");
    tabs.SetIndex(-5);
    EXPECT_EQ(openPages(), "");
}

}  // namespace
}  // namespace korvel::ui
