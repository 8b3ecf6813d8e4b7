#pragma once

#include <optional>

#include "presentation/match_panels/team_visual.h"
#include "presentation/overlays/team_badge.h"

namespace korvel::presentation {

/// How far apart two kits look from the stand: about 0.35 for navy and black, 1.7 for black and white.
float KitContrast(const KitEntry& a, const KitEntry& b);
inline constexpr float kClearKitContrast = 0.55f;

/// The kits to offer first, true for an away kit: home against away, unless those two clash.
BothSides<bool> SuggestKits(const TeamEntry& home, const TeamEntry& away);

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
