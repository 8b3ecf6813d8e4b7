#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "frontend/tournaments/tournament.h"

namespace korvel::frontend {

class MainMenuPanel;
class MyHome;

/// A team's name and logo, or "?" for one that has not been drawn.
struct TeamSlot {
    Text& name;
    Image& logo;

    void Show(std::optional<int> teamId) const;
};

/// One tournament's part of the menus: its card on the home screen, and its bracket.
class TournamentScreen : public Component {
public:
    /// What the home screen's card says of a tournament that is under way, if its rules give it a round summary.
    struct Summary {
        Object& root;
        Text& roundMenutext;
        TeamSlot user;
        TeamSlot opponent;
    };

    /// The card's own parts, where its rules give it a round summary.
    struct Card {
        Summary summary;
        /// In place of the summary.
        Object& tourplayBtn;
    };

    struct Bracket {
        Object& page;
        /// By round and place, up to the champion's.
        std::array<std::vector<TeamSlot>, prefs::kTournamentWon + 1> slots;
        Object& startBtn;
        Object& restarttourbtn;
    };

    /// What the menus' builders made for it.
    struct Parts {
        MainMenuPanel& mainMenu;
        MyHome& home;
        std::optional<Card> card;
        Bracket bracket;
    };

    const Tournament tournament;

    /// After each repaint of a tournament that is under way, for whatever else follows the bracket.
    Signal<> onRepainted;

    /// The mode button: to the bracket, or to the team picker if there is none yet.
    void EnterPress();
    /// Starts the tournament with that team, and shows the draw.
    void StartPress(int userTeam);
    void RestartTournamentPress();
    /// Draws what is due and repaints.
    void Refresh();

    void Wire(Parts parts) { parts_.emplace(std::move(parts)); }

    void OnCreate() override;

protected:
    explicit TournamentScreen(const TournamentRules& rules) : tournament(rules) {}

private:
    void Repaint();
    void RepaintSummary(bool isUnderWay);
    void ShowBracket();

    std::optional<Parts> parts_;
};

struct TournamentManager : TournamentScreen {
    TournamentManager() : TournamentScreen(kInternationalRules) {}
};

struct EuroTour : TournamentScreen {
    EuroTour() : TournamentScreen(kEuropeanRules) {}
};

struct ClubTour : TournamentScreen {
    ClubTour() : TournamentScreen(kClubRules) {}
};

}  // namespace korvel::frontend
