/*
 * Builds the dialogs for settings, profile, leaving the game and progress that is not being saved.
 * Each builder hangs its dialog under `menus.dialogs`, ties the buttons to methods of `MyHome` or
 * `Profile`, and returns the parts that those components fill in or switch on and off later. Texts
 * that depend on the user are therefore created empty. The dialogs start hidden, and every one has
 * a button that answers the cancel input as well as a place where the cursor begins.
 */
#include "content/frontend/menu_parts.h"
#include "frontend/home/my_home.h"
#include "ui/navigation/snap_layer.h"
#include "ui/navigation/snap_manager.h"
#include "ui/navigation/tabs.h"

namespace korvel::content::menu {
namespace {

// Three rows with gaps of 12, as on the match tab, come to 252, which the settings dialog has to
// hold below its title and tab bar.
constexpr float kRowHeight = 76;

/// The rows of one tab of the settings, on their page.
struct TabPage {
    ui::Panel& page;
    RectTransform& rows;
};

// The page begins 24 below the tab bar, which is `kControlHeight` tall. Pass true for `isFirst` on
// just one page, the one whose tab is selected at the start; otherwise two pages show at once or
// none does.
TabPage AddTabPage(RectTransform& parent, std::string name, bool isFirst) {
    auto& panel = Group(parent, std::move(name), Fill({.top = kControlHeight + 24})).Add<ui::Panel>();
    RectTransform& body = PanelBody(panel);
    // No fades: one page would show through the other, and closing the dialog would freeze them half way.
    OpenWithoutFade(panel);
    // An empty animation here goes with `OpenWithoutFade` above: together they take the fade from
    // both directions.
    panel.disappearAnimation = {};
    // The first is up before the tab bar has started, so that the cursor can begin on it.
    body.Owner().SetActive(isFirst);
    return {panel, Column(body, Fill(), 12)};
}

MatchSettingsPanel::Choice AddChoice(RectTransform& rows, std::string title, std::string_view icon) {
    const SelectorParts parts = SelectorRow(rows, Sized(0, kRowHeight), std::move(title), icon);
    return {parts.selector, parts.value};
}

Toggle& AddSwitch(RectTransform& rows, const std::string& title, std::string_view icon) {
    RectTransform& control = SettingRow(rows, Sized(0, kRowHeight), title, icon);
    return Switch(control, title + " Switch", At(anchor::kRight, {0, 0}, {110, kControlHeight}));
}

// The order of the tabs is the order in which `BuildSettings` must wire the pages, and
// `selectOnAwake` counts in it too, so 0 is the match tab.
ui::NavigationManager& AddTabBar(RectTransform& parent) {
    RectTransform& bar = Row(parent, Along(anchor::kTop, kControlHeight), 12);
    Tab(bar, "Match Tab", Sized(0, 0), {"Match", "ball"});
    Tab(bar, "Sound Tab", Sized(0, 0), {"Sound", "sound"});
    auto& tabs = bar.Add<ui::NavigationManager>();
    tabs.selectOnAwake = 0;
    tabs.onSelectSoundId = "TAB_SELECT";
    bar.Add<ui::NavigationGamepadInput>();
    return tabs;
}

// Pairs a stored number with the label that shows it. The label's insets keep it clear of the
// symbol, which ends 52 below the top, and of the caption, which ends 40 above the bottom.
Profile::Count AddCount(RectTransform& row, prefs::IntKey key, std::string caption, std::string_view icon) {
    RectTransform& tile = Box(row, Sized(0, 0), WithAlpha(kNight, 0.55f), kRadius).GetRect();
    Symbol(tile, At(anchor::kTop, {0, -20}, {32, 32}), icon, kAccent);
    Text& label = Label(tile, Fill({10, 56, 10, 44}), "", Styled(kHero).Size(54));
    Label(tile, Along(anchor::kBottom, 24, 16), std::move(caption), kCaption);
    return {key, label};
}

// Capturing `profile` by reference binds the callbacks to the component itself, so they stay valid
// after this function and `menus` are gone.
Profile::NameDialog BuildNameDialog(const Menus& menus) {
    Profile& profile = menus.profile;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Name Dialog", "Your name", {600, 330}, depth::kInnerDialog,
                                         [&profile] { profile.CloseNamechangebtn(); });
    InputField& field = TextField(dialog.body, "Name Field", Along(anchor::kTop, 72), "Type a name");
    StartCursorOn(dialog.root, field);

    // Both notes share this spot, 10 below the field, so only one of them should be active at a
    // time.
    const Spot note = Along(anchor::kTop, 28, 82);
    Text& hint = Label(dialog.body, note, "At least 2 characters", Styled(kBody).Size(20).Left().In(kAccent));
    Text& warn = Label(dialog.body, note, "At most 10 characters", Styled(kBody).Size(20).Left().In(kMuted));
    auto& done = Button(dialog.body, "Done", Along(anchor::kBottom, kControlHeight),
                        {"Done", "check", Emphasis::Primary}, [&profile] { profile.SavePlayerName(); });
    // Once typing ends the cursor goes on to Done, so that a gamepad user need not look for it.
    field.onEndEdit.Connect(done, [&done](const std::string&) { ui::SnapManager::AutoSnap(&done); });
    return {dialog.root, field, hint.Owner(), warn.Owner(), done.Owner()};
}

// Makes one flag with its name and returns the frame that marks it as chosen. The frame is made
// first, so it lies behind the picture, and the caller keeps it in order to show it for the chosen
// country alone.
Object& AddFlagCell(RectTransform& grid, Object& dialog, Profile& profile, const CountryFlags::Country& country,
                    int index) {
    RectTransform& cell = Group(grid, country.name, Sized(118, 108));
    Image& mark = Box(cell, Fill(), WithAlpha(kAccent, 0.18f), kRadius);
    mark.border = {2, kAccent};
    Picture(cell, At(anchor::kTop, {0, -10}, {88, 66}), country.picture).radius = 4;
    Label(cell, Along(anchor::kBottom, 24, 4), country.name, Styled(kBody).Size(17));

    // `index` is captured by value because it is a local, while the others refer to objects in the
    // scene. A click also moves the dialog's snap target, so that the cursor keeps to the new
    // flag.
    MakeClickable(cell, [&profile, &dialog, &cell, index] {
        profile.SelectCountryFlagPress(index);
        dialog.Get<ui::SnapLayer>()->SetSnapTarget(cell.Owner());
    });
    return mark.Owner();
}

Profile::FlagDialog BuildFlagDialog(const Menus& menus) {
    Profile& profile = menus.profile;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Flag Dialog", "Your flag", {980, 560}, depth::kInnerDialog,
                                         [&profile] { profile.CloseFlagchangebtn(); });
    RectTransform& grid = *ScrollGrid(dialog.body, Fill(), 6).content;
    Profile::FlagDialog flags{dialog.root, {}};
    for (const auto& country : CountryFlags::Current().countries) {
        // Read before the mark is added, so the first country gets 0. Country, mark and grid cell
        // thus share one index.
        const int index = static_cast<int>(flags.marks.size());
        flags.marks.emplace_back(AddFlagCell(grid, dialog.root, profile, country, index));
    }
    // Relies on the grid holding nothing but the cells, in the order of the countries, and on the
    // stored index being less than their number.
    StartCursorOn(dialog.root, *grid.Children()[Profile::FlagIndex()]);
    return flags;
}

}  // namespace

MyHome::SettingsDialog BuildSettings(const Menus& menus) {
    MyHome& home = menus.home;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Settings", "Settings", {780, 476}, depth::kDialog,
                                         [&home] { home.SettingBackPress(); });
    auto& category = dialog.body.Add<ui::NavigationCategory>();
    ui::NavigationManager& tabs = AddTabBar(dialog.body);

    const TabPage matchPage = AddTabPage(dialog.body, "Match Settings", true);
    RectTransform& matchRows = matchPage.rows;
    const MatchSettingsPanel::Choice aiLevel = AddChoice(matchRows, "Difficulty", "chart");
    const MatchSettingsPanel::Choice side = AddChoice(matchRows, "Your side", "shirt");
    const MatchSettingsPanel::Choice dayTime = AddChoice(matchRows, "Time of day", "sun");
    // Added once the choices exist, since it takes their selectors and value texts.
    matchRows.Add<MatchSettingsPanel>(MatchSettingsPanel::Parts{aiLevel, side, dayTime});
    // `Find` looks the arrow up by name and the result is dereferenced at once, so the selector
    // must keep a child called "Next".
    dialog.root.Get<ui::SnapLayer>()->SetSnapTarget(*aiLevel.selector.Owner().Find("Next"));

    const TabPage soundPage = AddTabPage(dialog.body, "Sound Settings", false);
    // The pages are listed in the order of the tabs in `AddTabBar`; swapping one list alone would
    // open the wrong page.
    category.Wire({tabs, {&matchPage.page, &soundPage.page}});
    Toggle& master = AddSwitch(soundPage.rows, "Sound", "sound");
    return {dialog.root, master, AddSwitch(soundPage.rows, "Music", "music")};
}

ProfileDialogs BuildProfile(const Menus& menus) {
    Profile& profile = menus.profile;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Profile", "Profile", {820, 470}, depth::kDialog,
                                         [&profile] { profile.CloseNamebtn(); });
    // These two open on top of the profile. They are built after it under the same parent and have
    // the deeper `depth::kInnerDialog`.
    Profile::NameDialog nameDialog = BuildNameDialog(menus);
    Profile::FlagDialog flagDialog = BuildFlagDialog(menus);

    Image& flag = Picture(dialog.body, At(anchor::kTopLeft, {0, 0}, {184, 138}));
    flag.radius = kRadius;
    // Starts at 212, which is the flag's 184 and a gap of 28, and is as tall as the flag, 138.
    RectTransform& identity = Group(dialog.body, "Identity", Between({0, 1}, {1, 1}, {.left = 212, .bottom = -138}));
    Text& name = Label(identity, Along(anchor::kTop, 60), "", Styled(kBody).Size(48).Left());
    RectTransform& buttons = Row(identity, Along(anchor::kBottom, kControlHeight), 12);
    StartCursorOn(dialog.root, Button(buttons, "Change Name", Sized(0, 0), {"Change name", "edit"},
                                      [&profile] { profile.PressNamechangebtn(); }));
    Button(buttons, "Change Flag", Sized(0, 0), {"Change flag", "flag"}, [&profile] { profile.PressFlagchangebtn(); });

    RectTransform& counts = Row(dialog.body, Along(anchor::kBottom, 170), 12);
    std::vector<Profile::Count> shown;
    shown.push_back(AddCount(counts, prefs::kGoalsScored, "Goals", "ball"));
    shown.push_back(AddCount(counts, prefs::kMatchesWon, "Ties won", "check"));
    shown.push_back(AddCount(counts, prefs::kMatchesLost, "Ties lost", "close"));
    shown.push_back(AddCount(counts, prefs::kTournamentsWon, "Trophies", "trophy"));
    // The counts are moved and their order is kept, which matters little to `Profile`, as each has
    // its own key.
    return {dialog.root, nameDialog, std::move(flagDialog), {name, flag}, std::move(shown)};
}

// Has no close button, so Stay takes the cancel input. The cursor begins there too, and confirming
// straight after opening stays in the game.
MyHome::ExitDialog BuildExit(const Menus& menus) {
    const Dialog dialog = NewDialog(menus.dialogs, "Exit", "Leave the game?", {600, 270}, depth::kDialog);
    Object& savedNote =
        Label(dialog.body, Along(anchor::kTop, 40), "Your progress is saved.", Styled(kParagraph).Left()).Owner();
    RectTransform& answers = Row(dialog.body, Along(anchor::kBottom, kControlHeight), 16);
    auto& stay = Button(answers, "Stay", Sized(0, 0), {"Stay", "", Emphasis::Primary},
                        [&home = menus.home] { home.ExitBackPress(); });
    Button(answers, "Quit", Sized(0, 0), {"Quit", "power", Emphasis::Danger}, MyHome::QuitPress);
    ClickOnCancel(stay);
    StartCursorOn(dialog.root, stay);
    return {dialog.root, savedNote};
}

// With a single answer, confirm and cancel both end in `UnsavedOkPress`. The reason is left empty
// here and goes back to `MyHome` to be filled in.
MyHome::UnsavedDialog BuildUnsaved(const Menus& menus) {
    const Dialog dialog = NewDialog(menus.dialogs, "Unsaved", "Not saving", {700, 300}, depth::kDialog);
    Text& reason = Label(dialog.body, Along(anchor::kTop, 90), "", Styled(kParagraph).Left());
    RectTransform& answers = Row(dialog.body, Along(anchor::kBottom, kControlHeight), 16);
    auto& ok = Button(answers, "OK", Sized(0, 0), {"OK", "", Emphasis::Primary},
                      [&home = menus.home] { home.UnsavedOkPress(); });
    ClickOnCancel(ok);
    StartCursorOn(dialog.root, ok);
    return {dialog.root, reason};
}

}  // namespace korvel::content::menu
