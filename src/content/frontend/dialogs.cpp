#include "content/frontend/menu_parts.h"
#include "frontend/home/my_home.h"
#include "ui/navigation/snap_layer.h"
#include "ui/navigation/snap_manager.h"
#include "ui/navigation/tabs.h"

namespace korvel::content::menu {
namespace {

constexpr float kRowHeight = 76;

/// The rows of one tab of the settings.
RectTransform& TabPage(RectTransform& parent, std::string name, ui::NavigationCategory& category) {
    auto& panel = Group(parent, std::move(name), Fill({.top = kControlHeight + 24})).Add<ui::Panel>();
    category.panels.push_back(&panel);
    RectTransform& body = PanelBody(panel);
    // No fades: one page would show through the other, and closing the dialog would freeze them half way.
    OpenWithoutFade(panel);
    panel.disappearAnimation = {};
    // The first is up before the tab bar has started, so that the cursor can begin on it.
    body.Owner().SetActive(category.panels.size() == 1);
    return Column(body, Fill(), 12);
}

MatchSettingsPanel::Choice AddChoice(RectTransform& rows, std::string title, std::string_view icon) {
    const SelectorParts parts = SelectorRow(rows, Sized(0, kRowHeight), std::move(title), icon);
    return {&parts.selector, &parts.value};
}

Toggle& AddSwitch(RectTransform& rows, const std::string& title, std::string_view icon) {
    RectTransform& control = SettingRow(rows, Sized(0, kRowHeight), title, icon);
    return Switch(control, title + " Switch", At(Anchor::kRight, {0, 0}, {110, kControlHeight}));
}

ui::NavigationManager& AddTabBar(RectTransform& parent) {
    RectTransform& bar = Row(parent, Along(Anchor::kTop, kControlHeight), 12);
    Tab(bar, "Match Tab", Sized(0, 0), {"Match", "ball"});
    Tab(bar, "Sound Tab", Sized(0, 0), {"Sound", "sound"});
    auto& tabs = bar.Add<ui::NavigationManager>();
    tabs.selectOnAwake = 0;
    tabs.onSelectSoundId = "TAB_SELECT";
    bar.Add<ui::NavigationGamepadInput>();
    return tabs;
}

void AddCount(RectTransform& row, Profile& profile, Prefs::IntKey key, std::string caption, std::string_view icon) {
    RectTransform& tile = Box(row, Sized(0, 0), WithAlpha(kNight, 0.55f), kRadius).GetRect();
    Symbol(tile, At(Anchor::kTop, {0, -20}, {32, 32}), icon, kAccent);
    profile.counts.push_back({key, &Label(tile, Fill({10, 56, 10, 44}), "", Styled(kHero).Size(54))});
    Label(tile, Along(Anchor::kBottom, 24, 16), std::move(caption), kCaption);
}

void BuildNameDialog(const Menus& menus) {
    Profile& profile = menus.profile;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Name Dialog", "Your name", {600, 330}, Depth::kInnerDialog,
                                         [&profile] { profile.CloseNamechangebtn(); });
    profile.nameScreen = &dialog.root;
    profile.Inputfield = &TextField(dialog.body, "Name Field", Along(Anchor::kTop, 72), "Type a name");
    StartCursorOn(dialog.root, *profile.Inputfield);

    const Spot note = Along(Anchor::kTop, 28, 82);
    profile.Hint =
        &Label(dialog.body, note, "At least 2 characters", Styled(kBody).Size(20).Left().In(kAccent)).Owner();
    profile.Warn = &Label(dialog.body, note, "At most 10 characters", Styled(kBody).Size(20).Left().In(kMuted)).Owner();
    auto& done = Button(dialog.body, "Done", Along(Anchor::kBottom, kControlHeight),
                        {"Done", "check", Emphasis::Primary}, [&profile] { profile.SavePlayerName(); });
    profile.Done = &done.Owner();
    profile.Inputfield->onEndEdit.Connect(done, [&done](const std::string&) { ui::SnapManager::AutoSnap(&done); });
}

void AddFlagCell(RectTransform& grid, Profile& profile, const CountryFlags::Country& country) {
    RectTransform& cell = Group(grid, country.name, Sized(118, 108));
    Image& mark = Box(cell, Fill(), WithAlpha(kAccent, 0.18f), kRadius);
    mark.border = {2, kAccent};
    Picture(cell, At(Anchor::kTop, {0, -10}, {88, 66}), country.picture).radius = 4;
    Label(cell, Along(Anchor::kBottom, 24, 4), country.name, Styled(kBody).Size(17));

    const int index = static_cast<int>(profile.flagMarks.size());
    profile.flagMarks.push_back(&mark.Owner());
    MakeClickable(cell, [&profile, &cell, index] {
        profile.SelectCountryFlagPress(index);
        profile.flagScreen->Get<ui::SnapLayer>()->SetSnapTarget(cell.Owner());
    });
}

void BuildFlagDialog(const Menus& menus) {
    Profile& profile = menus.profile;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Flag Dialog", "Your flag", {980, 560}, Depth::kInnerDialog,
                                         [&profile] { profile.CloseFlagchangebtn(); });
    profile.flagScreen = &dialog.root;
    RectTransform& grid = *ScrollGrid(dialog.body, Fill(), 6).content;
    for (const auto& country : CountryFlags::Current().countries) AddFlagCell(grid, profile, country);
    StartCursorOn(dialog.root, *grid.Children()[profile.FlagIndex()]);
}

}  // namespace

void BuildSettings(const Menus& menus) {
    MyHome& home = menus.home;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Settings", "Settings", {780, 476}, Depth::kDialog,
                                         [&home] { home.SettingBackPress(); });
    home.settingPanel = &dialog.root;
    auto& category = dialog.body.Add<ui::NavigationCategory>();
    category.navigationManager = &AddTabBar(dialog.body);

    RectTransform& matchRows = TabPage(dialog.body, "Match Settings", category);
    auto& match = matchRows.Add<MatchSettingsPanel>();
    match.aiLevel = AddChoice(matchRows, "Difficulty", "chart");
    match.side = AddChoice(matchRows, "Your side", "shirt");
    match.dayTime = AddChoice(matchRows, "Time of day", "sun");
    dialog.root.Get<ui::SnapLayer>()->SetSnapTarget(*match.aiLevel.selector->Owner().Find("Next"));

    RectTransform& soundRows = TabPage(dialog.body, "Sound Settings", category);
    home.masterSwitch = &AddSwitch(soundRows, "Sound", "sound");
    home.musicSwitch = &AddSwitch(soundRows, "Music", "music");
}

void BuildProfile(const Menus& menus) {
    Profile& profile = menus.profile;
    const Dialog dialog = ClosableDialog(menus.dialogs, "Profile", "Profile", {820, 470}, Depth::kDialog,
                                         [&profile] { profile.CloseNamebtn(); });
    profile.ProfilePanel = &dialog.root;
    BuildNameDialog(menus);
    BuildFlagDialog(menus);

    Image& flag = Picture(dialog.body, At(Anchor::kTopLeft, {0, 0}, {184, 138}));
    flag.radius = kRadius;
    profile.flagImages.push_back(&flag);
    RectTransform& identity = Group(dialog.body, "Identity", Between({0, 1}, {1, 1}, {.left = 212, .bottom = -138}));
    profile.nameLabels.push_back(&Label(identity, Along(Anchor::kTop, 60), "", Styled(kBody).Size(48).Left()));
    RectTransform& buttons = Row(identity, Along(Anchor::kBottom, kControlHeight), 12);
    StartCursorOn(dialog.root, Button(buttons, "Change Name", Sized(0, 0), {"Change name", "edit"},
                                      [&profile] { profile.PressNamechangebtn(); }));
    Button(buttons, "Change Flag", Sized(0, 0), {"Change flag", "flag"}, [&profile] { profile.PressFlagchangebtn(); });

    RectTransform& counts = Row(dialog.body, Along(Anchor::kBottom, 170), 12);
    AddCount(counts, profile, Prefs::kGoalsScored, "Goals", "ball");
    AddCount(counts, profile, Prefs::kMatchesWon, "Ties won", "check");
    AddCount(counts, profile, Prefs::kMatchesLost, "Ties lost", "close");
    AddCount(counts, profile, Prefs::kTournamentsWon, "Trophies", "trophy");
}

void BuildExit(const Menus& menus) {
    const Dialog dialog = NewDialog(menus.dialogs, "Exit", "Leave the game?", {600, 270}, Depth::kDialog);
    menus.home.exitPanel = &dialog.root;
    menus.home.savedNote =
        &Label(dialog.body, Along(Anchor::kTop, 40), "Your progress is saved.", Styled(kParagraph).Left()).Owner();
    RectTransform& answers = Row(dialog.body, Along(Anchor::kBottom, kControlHeight), 16);
    auto& stay = Button(answers, "Stay", Sized(0, 0), {"Stay", "", Emphasis::Primary},
                        [&home = menus.home] { home.ExitBackPress(); });
    Button(answers, "Quit", Sized(0, 0), {"Quit", "power", Emphasis::Danger}, MyHome::QuitPress);
    ClickOnCancel(stay);
    StartCursorOn(dialog.root, stay);
}

void BuildUnsaved(const Menus& menus) {
    const Dialog dialog = NewDialog(menus.dialogs, "Unsaved", "Not saving", {700, 300}, Depth::kDialog);
    menus.home.unsavedPanel = &dialog.root;
    menus.home.unsavedReason = &Label(dialog.body, Along(Anchor::kTop, 90), "", Styled(kParagraph).Left());
    RectTransform& answers = Row(dialog.body, Along(Anchor::kBottom, kControlHeight), 16);
    auto& ok = Button(answers, "OK", Sized(0, 0), {"OK", "", Emphasis::Primary},
                      [&home = menus.home] { home.UnsavedOkPress(); });
    ClickOnCancel(ok);
    StartCursorOn(dialog.root, ok);
}

}  // namespace korvel::content::menu
