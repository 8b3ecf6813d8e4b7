#pragma once

#include <functional>
#include <optional>

#include "presentation/match_panels/team_visual.h"
#include "presentation/overlays/team_badge.h"

namespace korvel::presentation {

/// Presents the two teams, lets the user choose their kits, and starts the match.
class UpcomingMatchPanel : public ui::EventPanel<UpcomingMatchEvent> {
public:
    void Wire(const BothSides<std::reference_wrapper<TeamVisual>>& teams) { teams_.emplace(teams); }
    /// What its builder wired it to, for a test to read.
    const BothSides<std::reference_wrapper<TeamVisual>>& Wiring() const { return *teams_; }

    void SwitchKit(int index);
    void StartMatch();
    void BackToMenu();
    static void MyNextAds();

protected:
    void OnEventCalled(const UpcomingMatchEvent* event) override;

private:
    Task<> Present();
    void UpdateKits();

    std::optional<BothSides<std::reference_wrapper<TeamVisual>>> teams_;
    UpcomingMatchEvent eventObject_;
    /// True for the away kit.
    BothSides<bool> kits_{};
    TaskId presenting_{};
};

}  // namespace korvel::presentation
