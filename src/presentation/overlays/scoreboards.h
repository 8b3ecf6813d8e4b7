#pragma once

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
    BothSides<Text*> teamNames{};
    BothSides<Text*> scoreTexts{};
    Text* timeCounter = nullptr;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(const UpcomingMatchEvent* event) override;

private:
    void GameTimeUpdate(const GameTimeEvent& event);
    void GoalScored(const GoalScoredEvent& event);
    void FirstWhistle(const FirstWhistleEvent&);
    /// The match clock is wound back at the end, which a board must not show.
    void FinalWhistle(const FinalWhistleEvent&) { timeCounter->text = "FULL TIME"; }

    BothSides<int> scores_{};
};

/// The small board in the corner, up for the whole match.
class LiveScoreboardPanel : public ScoreboardPanel {
public:
    BothSides<Image*> teamColors{};

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScoreboard(const ShowScoreboardEvent* event);
    void MatchKitsUpdate(const MatchKitsEvent& event) { Run(ShowKits({event.HomeTeamKit, event.AwayTeamKit})); }
    Task<> ShowKits(BothSides<KitEntry> kits);
};

/// One goal on the information board.
class ScoreboardScorerMember : public Component, public IStaticPoolMember<PlayerEntry> {
public:
    ui::InteractiveUIElement* TargetElement = nullptr;
    Text* scorerNameText = nullptr;
    Text* minuteText = nullptr;

    /// Whether it holds a goal of this match, on show or not.
    bool IsActive() const override { return isActive_; }
    void MarkAsActive() override { isActive_ = true; }
    void MarkAsDeactive() override { isActive_ = false; }
    Task<> SetMember(std::shared_ptr<const PlayerEntry> member) override;
    const PlayerEntry* Member() const override { return member_.get(); }
    void SetMinute(int minute);

private:
    std::shared_ptr<const PlayerEntry> member_;
    bool isActive_ = false;
};

/// The information board: the score with both logos and the scorers, at kick-offs, after goals and at the end.
class BigScorePanel : public ScoreboardPanel {
public:
    static constexpr int MAX_GOAL_PER_TEAM = 50;

    BothSides<Image*> teamLogos{};
    BothSides<RectTransform*> scorerHolders{};
    std::string scorerElementAsset;
    /// A longer list is drawn smaller.
    int rowsThatFit = 12;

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

    /// Empty until the first fixture, then one for each side.
    std::vector<ScorerPool> scorerPools_;
    /// What is still to come of the present showing; the next one overrules it.
    TaskOwner showing_;
};

/// Leads from the final whistle, over the information board, to the statistics.
class FinalWhistlePanel : public Component {
public:
    static constexpr std::chrono::milliseconds kShowStatisticsAfter{3000};

    void OnEnable() override { EventManager::Subscribe(*this, &FinalWhistlePanel::OnEventCalled); }
    void OnDisable() override { EventManager::UnSubscribe(*this, &FinalWhistlePanel::OnEventCalled); }

private:
    void OnEventCalled(const FinalWhistleEvent&) { Run(CloseTheBroadcast()); }
    static Task<> CloseTheBroadcast();
};

}  // namespace korvel::presentation
