#pragma once

#include "foundation/data/value_types.h"
#include "foundation/events/match_events.h"
#include "presentation/overlays/team_badge.h"
#include "ui/panels/panel.h"
#include "ui/widgets/widgets.h"

namespace korvel::presentation {

KORVEL_ENUM(StatisticsType, PlayerToWatch, TeamPossession, TeamAttempts, TeamPassing, TeamRunDistance,
            PlayerBestRunDistance, PlayerBestDribblingDistance, PlayerAttemps, PlayerPassing, PlayerRating,
            PlayerBallWinning, TeamBallWinning, TeamBallLosing);

/// The pop-up that now and then compares the sides, or their best players, on one statistic.
class LiveStatistics : public ui::Panel {
public:
    /// Scaled seconds from the end of one pop-up to the first chance of the next.
    static constexpr float kTimeBetweenStatistics = 12.0f;
    static constexpr std::chrono::milliseconds kStatisticsLifeTime{5500};
    /// A roll of 0 to 99 succeeds up to and including this.
    static constexpr int kRollChancePercentage = 20;

    struct StatisticsOption {
        StatisticsType sType;
        int rate;
    };

    struct PlayerFace {
        Text& playerName;
        ui::SquadPosition& squadPosition;
        Text& overallText;
    };

    struct Team {
        /// Holds the face, for a player's statistic; the other shows for a team's.
        Object& faceHolder;
        Object& teamHolder;
        PlayerFace generalFace;
        Text& stats;
    };

    /// What its builder made for it.
    struct Parts {
        BothSides<Team> sides;
        Text& infoText;
    };

    std::vector<StatisticsOption> options;

    void Wire(const Parts& parts) { parts_.emplace(parts); }
    /// What its builder wired it to, for a test to read.
    const Parts& Wiring() const { return *parts_; }

    /// Fills the pop-up. False, with nothing changed, when that type has nothing to show yet.
    bool OpenStatistics(StatisticsType type);
    /// Rolls for a pop-up and fills it with a type that is not among the last five.
    bool CheckStatistics();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnAppearing() override;
    void OnAppeared() override;
    void OnDisappeared() override;

private:
    void FirstWhistle(const FirstWhistleEvent&);
    void FinalWhistle(const FinalWhistleEvent&) { Disappear(); }
    Task<> DisappearInTime();

    std::optional<Parts> parts_;
    LimitedCollection<StatisticsType> showedStatistics_{5};
    TaskId lifeTime_{};
    float nextCheck_ = 0.0f;
    /// Nothing may open: a pop-up is showing, or the first has not been shown yet.
    bool isBusy_ = true;
};

}  // namespace korvel::presentation
