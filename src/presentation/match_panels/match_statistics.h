#pragma once

#include "foundation/events/match_events.h"
#include "foundation/loading/pools.h"
#include "presentation/overlays/team_badge.h"
#include "ui/panels/panel.h"
#include "ui/widgets/widgets.h"

namespace korvel::presentation {

KORVEL_ENUM(FinalStatistic, Possession, Passes, SuccesfulPasses, PassingPercentage, Attempts, AttemptsOnTarget,
            Distance, Corners, BallWinning);

struct MatchStatisticsOption {
    int ID = 0;
    std::string Header;

    bool IsSame(const MatchStatisticsOption& other) const { return ID == other.ID; }
};

/// The heading of one statistic.
class MatchStatisticsOptionMember : public Component, public IStaticPoolMember<MatchStatisticsOption> {
public:
    std::vector<Text*> labels;

    bool IsActive() const override { return Owner().IsActiveSelf(); }
    void MarkAsActive() override { Owner().SetActive(true); }
    void MarkAsDeactive() override { Owner().SetActive(false); }
    Task<> SetMember(std::shared_ptr<const MatchStatisticsOption> member) override;
    const MatchStatisticsOption* Member() const override { return member_.get(); }

private:
    std::shared_ptr<const MatchStatisticsOption> member_;
};

/// A team's card after the match.
class MatchStatisticsTeam : public Component {
public:
    ui::ImageFiller* overallFiller = nullptr;
    Text* overallText = nullptr;
    Image* teamLogoImage = nullptr;
    Text* teamNameText = nullptr;
    Text* scoreText = nullptr;

    void SetTeam(const TeamEntry& team, int score);
};

/// The screen at the end of a match. It also stores what the match meant for the user's tournament.
class MatchStatistics : public ui::EventPanel<MatchStatisticsEvent> {
public:
    /// One side's half of a row.
    struct Cell {
        Text* figure = nullptr;
        /// Shows its share of both sides' figures.
        ui::ImageFiller* bar = nullptr;
    };

    Object* quitMatchButton = nullptr;
    BothSides<MatchStatisticsTeam*> teams{};
    std::array<BothSides<Cell>, kEnumCount<FinalStatistic>> rows;

    /// "745 METERS" or "12.35 KM". A hundred units make a kilometre.
    static std::string LocalizedDistance(float distance);

    static void QuitMatch();
    void GoToMatchRewards() { Disappear(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(const MatchStatisticsEvent* event) override;
    void OnAppearing() override;
    void OnDisappeared() override;

private:
    void OnFinalWhistle(const FinalWhistleEvent&);
    void Initialize();

    // The panel is made anew for each match.
    bool isInitialized_ = false;
    bool isResultStored_ = false;
};

}  // namespace korvel::presentation
