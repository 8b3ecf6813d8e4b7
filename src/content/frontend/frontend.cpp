/*
 * Assembles the menus and registers the scenes and the template they start from. `BuildGeneralUI`
 * works in two stages: it first creates the components and all the pages and dialogs, then hands
 * the finished parts to the components through `Wire`. The helpers below it are shared by the page
 * and dialog builders; `Overlay` lies under both `SubPage` and `NewDialog` and gives them the
 * `SnapLayer` that `StartCursorOn` needs.
 */
#include "content/frontend/frontend.h"

#include "content/frontend/menu_parts.h"
#include "content/screens/screens.h"
#include "foundation/loading/loaders.h"
#include "foundation/startup/boot.h"
#include "frontend/home/my_home.h"
#include "frontend/preload/preload.h"
#include "frontend/tournaments/tournament_screen.h"
#include "ui/navigation/snap_layer.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content {
namespace menu {
namespace {

// Indexed by `GameMode`, so the rows must follow the order of its members. A mode added without a
// row here would still compile and get an empty look.
constexpr ModeLook kModeLooks[kEnumCount<GameMode>] = {
    {"Friendly", "Kick off", "Friendly match", "Pictures/Menu/Ball.png", Rgb(0x1E9E4E)},
    {"International", "Tournament", "International Cup", "Pictures/Menu/InternationalTrophy.png", Rgb(0xA82448)},
    {"European", "Tournament", "European Cup", "Pictures/Menu/EuropeanTrophy.png", Rgb(0x1F5FE0)},
    {"Club", "Tournament", "Club Cup", "Pictures/Menu/ClubTrophy.png", Rgb(0x6B35CC)},
};

void BuildGeneralUI(Object& root) {
    RectTransform& canvas = NewCanvas(root, "Menus", order::kMenus);
    auto& panel = Group(canvas, "Main Menu").Add<MainMenuPanel>();
    RectTransform& body = PanelBody(panel);
    Backdrop(body);

    // The braces are evaluated from left to right, so "Dialogs" is created after "Pages" and lies
    // over it. This struct is local: callbacks have to capture the components it refers to, never
    // the struct.
    const Menus menus{panel,
                      root.Add<MyHome>(),
                      root.Add<Profile>(),
                      {root.Add<TournamentManager>(), root.Add<EuroTour>(), root.Add<ClubTour>()},
                      Group(body, "Pages"),
                      Group(body, "Dialogs")};

    MyHome::SettingsDialog settings = BuildSettings(menus);
    MyHome::ExitDialog exit = BuildExit(menus);
    MyHome::UnsavedDialog unsaved = BuildUnsaved(menus);
    ProfileDialogs profile = BuildProfile(menus);
    HomePage home = BuildHomePage(menus);
    MainMenuPanel::SelectionPage selection = BuildSelectionPage(menus);
    // Screens and home page cards are matched by index alone, so both must list the cups in the
    // same order.
    for (std::size_t i = 0; i < menus.tournaments.size(); ++i) {
        TournamentScreen& screen = menus.tournaments[i];
        // The bracket is built before `Wire` runs, so its builder may use the screen's tournament
        // but nothing that `Wire` sets.
        screen.Wire({panel, menus.home, home.tournamentCards[i], BuildBracketPage(menus, screen)});
    }
    AddSystemScreens(root);

    menus.home.Wire({home.page, settings, exit, unsaved});
    // Name and flag are each shown twice, in the profile dialog and on the home page, and
    // `Profile` gets both places so that they change together.
    menus.profile.Wire({profile.root,
                        profile.nameDialog,
                        profile.flagDialog,
                        {profile.identity.name, home.identity.name},
                        {profile.identity.flag, home.identity.flag},
                        std::move(profile.counts)});
    panel.Wire({menus.home, menus.tournaments, selection});
}

}  // namespace

// The reference is to a constant table, so it may be kept.
const ModeLook& LookOf(GameMode mode) { return kModeLooks[Index(mode)]; }

Image& Rays(RectTransform& parent, const Spot& spot, Color color) {
    Image& rays = Picture(parent, spot, "Pictures/Menu/Rays.png");
    rays.color = color;
    return rays;
}

// Comes out inactive, and stays unseen until its owner activates it.
RectTransform& Overlay(RectTransform& parent, std::string name, int depth) {
    RectTransform& overlay = Group(parent, std::move(name));
    overlay.Owner().SetActive(false);
    overlay.Add<ui::SnapLayer>(depth);
    return overlay;
}

// The overlay must already have a `SnapLayer`, as those from `Overlay` do. Calls add to the list
// and do not replace earlier entries.
void StartCursorOn(Object& overlay, Component& first) {
    overlay.Get<ui::SnapLayer>()->snapAtAppears.push_back(&first.Owner());
}

Dialog NewDialog(RectTransform& parent, std::string name, std::string title, Vec2 size, int depth) {
    RectTransform& overlay = Overlay(parent, std::move(name), depth);
    Scrim(overlay, 0.82f);
    // Low enough to keep the tallest dialog's corner clear of the banner.
    RectTransform& card = Card(overlay, At(anchor::kCenter, {0, -20}, size));
    Slab(card, At(anchor::kTopLeft, {kMargin + 4, -32}, {8, 36}), kAccent);
    Label(card, At(anchor::kTopLeft, {kMargin + 26, -18}, {size.x - 160, 64}), std::move(title),
          Styled(kTitle).Size(36).Left());
    // The root is the whole overlay with its scrim, so switching it hides everything. The contents
    // begin at 100, below the title, which ends at 18 + 64 = 82.
    return {overlay.Owner(), Group(card, "Contents", Fill({kMargin, 100, kMargin, kMargin}))};
}

Dialog ClosableDialog(RectTransform& parent, std::string name, std::string title, Vec2 size, int depth, Action close) {
    const Dialog dialog = NewDialog(parent, std::move(name), std::move(title), size, depth);
    // The parent of the body is the card, and placing the button there puts it beside the title,
    // outside the contents. The title is 160 narrower than the card to leave it room.
    ClickOnCancel(Button(*dialog.body.Parent(), "Close", At(anchor::kTopRight, {-kMargin, -18}, Vec2(kControlHeight)),
                         {.icon = "close"}, std::move(close)));
    return dialog;
}

RectTransform& SubPage(const Menus& menus, std::string name) {
    RectTransform& page = Overlay(menus.pages, std::move(name), depth::kPage);
    PageShade(page);
    RectTransform& bar = Row(page, At(anchor::kBottomLeft, {kMargin, 24}, {400, kControlHeight}), 12, anchor::kLeft);
    ClickOnCancel(
        Button(bar, "Home", Sized(170, 0), {"Back", "left"}, [&home = menus.home] { home.SelectionBackPress(); }));
    Button(bar, "Open Settings", Sized(kControlHeight, 0), {.icon = "settings"},
           [&home = menus.home] { home.SettingPress(); });
    return page;
}

ui::InteractiveUIElement& ForwardButton(RectTransform& page, std::string name, std::string icon, Action onClick) {
    // `name` is both the object's name and the caption, so it is copied and not moved.
    auto& button = Button(page, name, At(anchor::kBottomRight, {-kMargin, 24}, {260, kControlHeight}),
                          {name, std::move(icon), Emphasis::Primary}, std::move(onClick));
    StartCursorOn(page.Owner(), button);
    return button;
}

}  // namespace menu

void RegisterFrontEnd() {
    // Preload and startup are registered at fixed indices, the second taken from `Gamepreload`
    // itself so that the two cannot drift apart.
    scene::Register("GamePreload", menu::BuildPreloadScene, kPreloadSceneIndex);
    scene::Register(
        "Startup", [] { Object::Create("Boot").Add<Boot>(); }, frontend::Gamepreload::kNextSceneIndex);
    // The menus outlive scene loads, so the scene behind them has nothing to hold.
    scene::Register(scene_loader::kDefaultSceneName, [] {});
    scene::RegisterTemplate(UILoader::kGeneralUI, menu::BuildGeneralUI);
}

}  // namespace korvel::content
