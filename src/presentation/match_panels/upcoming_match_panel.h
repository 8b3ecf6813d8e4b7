#pragma once

#include <optional>

#include "presentation/match_panels/team_visual.h"
#include "presentation/overlays/team_badge.h"

namespace korvel::presentation {

/// Presents the two teams, lets the user choose their kits, and starts the match.
class UpcomingMatchPanel : public ui::EventPanel<UpcomingMatchEvent> {
public:
    BothSides<TeamVisual*> teams{};

    void SwitchKit(int index);
    void StartMatch();
    void BackToMenu();
    static void myNextAds();

protected:
    void OnEventCalled(const UpcomingMatchEvent* event) override;

private:
    Task<> Present();
    void UpdateKits();

    UpcomingMatchEvent eventObject_;
    /// True for the away kit.
    BothSides<bool> kits_{};
    TaskId presenting_{};
};

}  // namespace korvel::presentation
