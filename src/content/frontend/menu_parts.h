#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/theme/widgets.h"
#include "frontend/home/my_home.h"
#include "frontend/setup/main_menu_panel.h"
#include "frontend/tournaments/tournament_screen.h"

// What the front end's builders share.
namespace korvel::content::menu {

using namespace theme;
using namespace frontend;

/// The snap cursor's layers: each covers those before it.
namespace depth {
inline constexpr int kPage = 1, kDialog = 2, kInnerDialog = 3, kConsent = 29, kAdLeadIn = 30, kAd = 31;
}

inline constexpr const char* kRoundNames[] = {"Round of 16", "Quarter-final", "Semi-final", "Final"};

/// How a mode of play presents itself.
struct ModeLook {
    const char* name;  ///< Of its card's object.
    const char* kicker;
    const char* title;
    const char* picture;
    Color color;
};

const ModeLook& LookOf(GameMode mode);

/// The components that the screens are wired to.
struct Menus {
    MainMenuPanel& panel;
    MyHome& home;
    Profile& profile;
    std::vector<std::reference_wrapper<TournamentScreen>> tournaments;
    /// Holds the pages, of which one is up at a time; the dialogs go in front of it.
    RectTransform& pages;
    RectTransform& dialogs;
};

struct Dialog {
    Object& root;
    /// The card, below its title.
    RectTransform& body;
};

/// A burst of light, to stand behind something precious.
Image& Rays(RectTransform& parent, const Spot& spot, Color color);

/// A hidden screen that has the snap cursor while it is up.
RectTransform& Overlay(RectTransform& parent, std::string name, int depth);
void StartCursorOn(Object& overlay, Component& first);
/// A hidden card on a darkened screen.
Dialog NewDialog(RectTransform& parent, std::string name, std::string title, Vec2 size, int depth);
/// The same, with a close button in its corner.
Dialog ClosableDialog(RectTransform& parent, std::string name, std::string title, Vec2 size, int depth, Action close);

/// A hidden page with "Back" and "Settings" at its bottom left.
RectTransform& SubPage(const Menus& menus, std::string name);
/// The page's main button, at its bottom right.
ui::InteractiveUIElement& ForwardButton(RectTransform& page, std::string name, std::string icon, Action onClick);

/// The places that show the user's name and flag.
struct Identity {
    Text& name;
    Image& flag;
};

struct HomePage {
    Object& page;
    Identity identity;
    /// In the order of `Menus::tournaments`.
    std::vector<std::optional<TournamentScreen::Card>> tournamentCards;
};

MyHome::SettingsDialog BuildSettings(const Menus& menus);
/// Its counts and the identity that it shows, and the two dialogs that change that.
struct ProfileDialogs {
    Object& root;
    Profile::NameDialog nameDialog;
    Profile::FlagDialog flagDialog;
    Identity identity;
    std::vector<Profile::Count> counts;
};
ProfileDialogs BuildProfile(const Menus& menus);
MyHome::ExitDialog BuildExit(const Menus& menus);
MyHome::UnsavedDialog BuildUnsaved(const Menus& menus);
HomePage BuildHomePage(const Menus& menus);
MainMenuPanel::SelectionPage BuildSelectionPage(const Menus& menus);
TournamentScreen::Bracket BuildBracketPage(const Menus& menus, TournamentScreen& screen);

void BuildPreloadScene();

}  // namespace korvel::content::menu
