#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/events/ui_events.h"
#include "frontend/setup/team_selection_team.h"
#include "ui/panels/panel.h"

namespace korvel::frontend {

class MyHome;
class TournamentScreen;

/// Holds all the menus, and turns what was chosen in them into a match.
class MainMenuPanel : public ui::EventPanel<MainMenuEvent> {
public:
    /// From the middle of the page to that of each picker of a friendly, in canvas units.
    static constexpr float kPickerOffset = 295.0f;

    struct SelectionPage {
        Object& page;
        /// What the page shows in each mode only.
        std::array<std::reference_wrapper<Object>, kEnumCount<GameMode>> modeDressings;
        /// In a tournament, the user's team and his opponent.
        TeamSelectionTeam& homeTeam;
        TeamSelectionTeam& awayTeam;
    };

    /// What the menus' builder made for it.
    struct Parts {
        MyHome& home;
        std::vector<std::reference_wrapper<TournamentScreen>> tournaments;
        SelectionPage selection;
    };

    void Wire(Parts parts) { parts_.emplace(std::move(parts)); }

    TeamSelectionTeam& HomeTeam() const { return parts_->selection.homeTeam; }
    TeamSelectionTeam& AwayTeam() const { return parts_->selection.awayTeam; }

    /// Opens both pickers, on different teams.
    void FriendlyPress();
    /// Opens the user's picker alone.
    void PickTournamentTeam(const TournamentRules& rules);
    /// By the stored mode: plays the friendly, starts the tournament, or plays its next match.
    void Play();

    void OnCreate() override;

protected:
    void OnEventCalled(const MainMenuEvent* eventObject) override;

private:
    TournamentScreen* CurrentTournament() const;
    void ShowSelection(GameMode mode);
    void BindUserPicker(const TournamentRules& rules, int teamId) const;
    void StorePick(int teamId);
    void PlayTie(const Tournament& tournament);
    void CreateMatch() const;

    std::optional<Parts> parts_;
};

/// The choices of difficulty, side and time of day. They live in the preference store, where the match reads them.
class MatchSettingsPanel : public Component {
public:
    struct Choice {
        ui::Selector& selector;
        Text& text;
    };

    /// What its builder made for it.
    struct Parts {
        Choice aiLevel;
        Choice side;
        Choice dayTime;
    };

    explicit MatchSettingsPanel(const Parts& parts) : parts_(parts) {}

    void OnCreate() override;

private:
    Parts parts_;
};

}  // namespace korvel::frontend
