#pragma once

#include <functional>
#include <optional>

#include "foundation/events/match_events.h"
#include "foundation/loading/pools.h"
#include "presentation/overlays/team_badge.h"
#include "ui/panels/panel.h"
#include "ui/widgets/widgets.h"

namespace korvel::presentation {

KORVEL_ENUM(FinalStatistic, Possession, Passes, SuccesfulPasses, PassingPercentage, Attempts, AttemptsOnTarget,
            Distance, Corners, BallWinning);

struct MatchStatisticsOption {
    int id = 0;
    std::string header;

    bool IsSame(const MatchStatisticsOption& other) const { return id == other.id; }
};

/// The heading of one statistic.
class MatchStatisticsOptionMember : public Component, public IStaticPoolMember<MatchStatisticsOption> {
public:
    explicit MatchStatisticsOptionMember(std::vector<std::reference_wrapper<Text>> labels)
        : labels_(std::move(labels)) {}

    bool IsActive() const override { return Owner().IsActiveSelf(); }
    void MarkAsActive() override { Owner().SetActive(true); }
    void MarkAsDeactive() override { Owner().SetActive(false); }
    Task<> SetMember(std::shared_ptr<const MatchStatisticsOption> member) override;
    const MatchStatisticsOption* Member() const override { return member_.get(); }

private:
    std::vector<std::reference_wrapper<Text>> labels_;
    std::shared_ptr<const MatchStatisticsOption> member_;
};

/// A team's card after the match.
class MatchStatisticsTeam : public Component {
public:
    /// What its builder made for it.
    struct Parts {
        ui::ImageFiller& overallFiller;
        Text& overallText;
        Image& teamLogoImage;
        Text& teamNameText;
        Text& scoreText;
    };

    explicit MatchStatisticsTeam(const Parts& parts) : parts_(parts) {}

    void SetTeam(const TeamEntry& team, int score);
    const Parts& Wiring() const { return parts_; }

private:
    Parts parts_;
};

/// The screen at the end of a match. It also stores what the match meant for the user's tournament.
class MatchStatistics : public ui::EventPanel<MatchStatisticsEvent> {
public:
    /// One side's half of a row.
    struct Cell {
        Text& figure;
        /// Shows its share of both sides' figures.
        ui::ImageFiller& bar;
    };

    /// What its builder made for it.
    struct Parts {
        Object& quitMatchButton;
        BothSides<std::reference_wrapper<MatchStatisticsTeam>> teams;
        /// By `FinalStatistic`.
        std::array<BothSides<Cell>, kEnumCount<FinalStatistic>> rows;
    };

    void Wire(const Parts& parts) { parts_.emplace(parts); }
    /// What its builder wired it to, for a test to read.
    const Parts& Wiring() const { return *parts_; }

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

    std::optional<Parts> parts_;
    // The panel is made anew for each match.
    bool isInitialized_ = false;
    bool isResultStored_ = false;
};

}  // namespace korvel::presentation
