#pragma once

#include <functional>
#include <optional>

#include "foundation/events/match_events.h"
#include "foundation/loading/pools.h"
#include "presentation/overlays/team_badge.h"
#include "ui/panels/panel.h"
#include "ui/widgets/interactive_element.h"

// The boards know of the match only what the event bus tells them.
namespace korvel::presentation {

/// The names, the score and the clock.
class ScoreboardPanel : public ui::EventPanel<UpcomingMatchEvent> {
public:
    /// What every board shows.
    struct Board {
        BothSides<std::reference_wrapper<Text>> teamNames;
        BothSides<std::reference_wrapper<Text>> scoreTexts;
        Text& timeCounter;
    };

    void OnEnable() override;
    void OnDisable() override;

protected:
    void WireBoard(const Board& board) { board_.emplace(board); }
    void OnEventCalled(const UpcomingMatchEvent* event) override;

private:
    void GameTimeUpdate(const GameTimeEvent& event);
    void GoalScored(const GoalScoredEvent& event);
    void FirstWhistle(const FirstWhistleEvent&);
    /// The match clock is wound back at the end, which a board must not show.
    void FinalWhistle(const FinalWhistleEvent&) { board_->timeCounter.text = "FULL TIME"; }

    std::optional<Board> board_;
    BothSides<int> scores_{};
};

/// The small board in the corner, up for the whole match.
class LiveScoreboardPanel : public ScoreboardPanel {
public:
    /// What its builder made for it.
    struct Parts {
        Board board;
        /// The colours of the kits that the sides wear.
        BothSides<std::reference_wrapper<Image>> teamColors;
    };

    void Wire(const Parts& parts) {
        WireBoard(parts.board);
        parts_.emplace(parts);
    }
    /// What its builder wired it to, for a test to read.
    const Parts& Wiring() const { return *parts_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScoreboard(const ShowScoreboardEvent* event);
    void MatchKitsUpdate(const MatchKitsEvent& event) { Run(ShowKits({event.homeTeamKit, event.awayTeamKit})); }
    Task<> ShowKits(BothSides<KitEntry> kits);

    std::optional<Parts> parts_;
};

/// One goal on the information board.
class ScoreboardScorerMember : public Component, public IStaticPoolMember<PlayerEntry> {
public:
    /// What its builder made for it.
    struct Parts {
        ui::InteractiveUIElement& targetElement;
        Text& scorerNameText;
        Text& minuteText;
    };

    explicit ScoreboardScorerMember(const Parts& parts) : parts_(parts) {}

    /// Shows and hides the row.
    ui::InteractiveUIElement& Element() const { return parts_.targetElement; }

    /// Whether it holds a goal of this match, on show or not.
    bool IsActive() const override { return isActive_; }
    void MarkAsActive() override { isActive_ = true; }
    void MarkAsDeactive() override { isActive_ = false; }
    Task<> SetMember(std::shared_ptr<const PlayerEntry> member) override;
    const PlayerEntry* Member() const override { return member_.get(); }
    void SetMinute(int minute);

private:
    Parts parts_;
    std::shared_ptr<const PlayerEntry> member_;
    bool isActive_ = false;
};

/// The information board: the score with both logos and the scorers, at kick-offs, after goals and at the end.
class BigScorePanel : public ScoreboardPanel {
public:
    static constexpr int kMaxGoalPerTeam = 50;

    /// What its builder made for it.
    struct Parts {
        Board board;
        BothSides<std::reference_wrapper<Image>> teamLogos;
        BothSides<std::reference_wrapper<RectTransform>> scorerHolders;
    };

    std::string scorerElementAsset;
    /// A longer list is drawn smaller.
    int rowsThatFit = 12;

    void Wire(const Parts& parts) {
        WireBoard(parts.board);
        parts_.emplace(parts);
    }
    /// What its builder wired it to, for a test to read.
    const Parts& Wiring() const { return *parts_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(const UpcomingMatchEvent* event) override;

private:
    using ScorerPool = StaticPool<ScoreboardScorerMember, PlayerEntry>;

    void BuildPools();
    std::vector<Handle<ScoreboardScorerMember>> GoalsOf(int side) const;
    void OnGoalScored(const GoalScoredEvent& event);
    Task<> AddScorer(int side, std::shared_ptr<const PlayerEntry> scorer, int minute);
    void OnInfoBoard(const InfoboardEvent* event);
    Task<> RevealScorers(int side);
    void Kickoff(const KickOffEvent&) { showing_.Run(ShowBriefly()); }
    Task<> ShowBriefly();

    std::optional<Parts> parts_;
    /// Empty until the first fixture, then one for each side.
    std::vector<ScorerPool> scorerPools_;
    /// What is still to come of the present showing; the next one overrules it.
    TaskOwner showing_;
};

/// Leads from the final whistle, over the information board, to the statistics.
class FinalWhistlePanel : public Component {
public:
    static constexpr std::chrono::milliseconds kShowStatisticsAfter{3000};

    void OnEnable() override { event_manager::Subscribe(*this, &FinalWhistlePanel::OnEventCalled); }
    void OnDisable() override { event_manager::UnSubscribe(*this, &FinalWhistlePanel::OnEventCalled); }

private:
    void OnEventCalled(const FinalWhistleEvent&) { Run(CloseTheBroadcast()); }
    static Task<> CloseTheBroadcast();
};

}  // namespace korvel::presentation
