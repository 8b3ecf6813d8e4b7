#include "match/statistics/statistics_manager.h"

#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"

namespace korvel::match {
namespace {

int SideOf(const PlayerBase& player) { return player.Team()->TeamId; }

int IdOf(const PlayerBase& player) { return player.GetMatchPlayer().Player->id; }

int Percentage(float part, float whole) { return whole > 0.0f ? RoundToInt(part * 100.0f / whole) : 0; }

}  // namespace

float Tally::Rating() const {
    const float running = 0.01f * Distance + 0.05f * Dribbling;
    const float passing = 1.05f * Passes + 0.2f * SuccesfulPasses;
    const float shooting = 1.1f * Attempts + 0.25f * AttemptsOnTarget + 2.0f * Goals;
    const float defending = 0.5f * Winnings - 0.1f * Losing + 2.0f * BallSaves;
    return static_cast<float>(RoundToInt((running + passing + shooting + defending) * 10.0f)) / 10.0f;
}

int TeamTally::PassingPercentage() const {
    return Percentage(static_cast<float>(SuccesfulPasses), static_cast<float>(Passes));
}

StatisticsManager::StatisticsManager(const MatchManager& match) : match_(match) {
    for (const PlayerBase* player : match.AllPlayers()) records_.push_back({player, player->Position(), {}});

    EventManager::Subscribe(*this, &StatisticsManager::OnPass<PlayerPassEvent>);
    EventManager::Subscribe(*this, &StatisticsManager::OnPass<PlayerCrossEvent>);
    EventManager::Subscribe(*this, &StatisticsManager::OnControl);
    EventManager::Subscribe(*this, &StatisticsManager::OnShot);
    EventManager::Subscribe(*this, &StatisticsManager::OnSave<KeeperSavesTheBallEvent>);
    EventManager::Subscribe(*this, &StatisticsManager::OnSave<KeeperHitTheBallButCouldNotControlEvent>);
    EventManager::Subscribe(*this, &StatisticsManager::OnGoal);
    EventManager::Subscribe(*this, &StatisticsManager::OnCorner);
    EventManager::Subscribe(*this, &StatisticsManager::OnBallWon);
    EventManager::Subscribe(*this, &StatisticsManager::OnBallLost);
    EventManager::Subscribe(*this, &StatisticsManager::OnOutOfPlay<OutEvent>);
    EventManager::Subscribe(*this, &StatisticsManager::OnOutOfPlay<ThrowInEvent>);
}

const Tally& StatisticsManager::Player(int playerId) const {
    static constexpr Tally kNobody;
    const auto record = FindBy(records_, playerId, [](const Record& each) { return IdOf(*each.player); });
    return record != records_.end() ? record->tally : kNobody;
}

void StatisticsManager::Update() {
    for (auto& [player, lastPosition, tally] : records_) {
        const float step = Distance(lastPosition, player->Position());
        lastPosition = player->Position();
        const float dribbled = player->IsHoldingBall() && !player->IsGKUntouchable() ? step : 0.0f;
        for (Tally* each : {&tally, static_cast<Tally*>(&teams_[SideOf(*player)])}) {
            each->Distance += step;
            each->Dribbling += dribbled;
        }
    }
    SamplePossession();
}

void StatisticsManager::ResetPositions() {
    for (Record& record : records_) record.lastPosition = record.player->Position();
}

void StatisticsManager::SamplePossession() {
    const Ball& ball = *match_.ball;
    const PlayerBase* possessor = ball.HolderPlayer != nullptr ? ball.HolderPlayer : ball.LastHolder;
    if (possessor == nullptr) return;

    possessionSeconds_[SideOf(*possessor)] += Time::Delta();
    for (const int side : {0, 1}) {
        teams_[side].PossessionPercentage =
            Percentage(possessionSeconds_[side], possessionSeconds_[0] + possessionSeconds_[1]);
    }
}

void StatisticsManager::Count(const PlayerBase& player, int Tally::*count) {
    ++(teams_[SideOf(player)].*count);
    const auto record = FindBy(records_, &player, &Record::player);
    if (record != records_.end()) ++(record->tally.*count);
}

template <class Event>
void StatisticsManager::OnPass(const Event& event) {
    passer_ = event.Player;
    Log::Info("Process Pass: {}", IdOf(*passer_));
    Count(*passer_, &Tally::Passes);
}

void StatisticsManager::OnControl(const PlayerControlBallEvent& event) {
    if (passer_ != nullptr && passer_->IsTeammateOf(*event.Player)) Count(*passer_, &Tally::SuccesfulPasses);
    passer_ = nullptr;
    // An outfield player has it: whatever the last shot did, no keeper can stop it any more.
    shooter_ = nullptr;
}

void StatisticsManager::OnShot(const PlayerShootEvent& event) {
    shooter_ = event.Player;
    Count(*shooter_, &Tally::Attempts);
}

template <class Event>
void StatisticsManager::OnSave(const Event& event) {
    // A keeper takes back passes and loose balls too; only stopping the other side's shot is a save, and a shot that
    // he parries and then gathers is one save.
    if (SettleShotOnTarget(1 - SideOf(*event.Player))) Count(*event.Player, &Tally::BallSaves);
}

template <class Event>
void StatisticsManager::OnOutOfPlay(const Event&) {
    shooter_ = nullptr;
}

void StatisticsManager::OnGoal(const GoalEvent& event) {
    const int scoringSide = event.HomeOrAway ? 1 : 0;
    if (const PlayerBase* scorer = match_.GoalScorer(scoringSide)) Count(*scorer, &Tally::Goals);
    SettleShotOnTarget(scoringSide);
}

bool StatisticsManager::SettleShotOnTarget(int attackingTeamId) {
    if (shooter_ == nullptr || SideOf(*shooter_) != attackingTeamId) return false;
    Count(*shooter_, &Tally::AttemptsOnTarget);
    shooter_ = nullptr;
    return true;
}

void StatisticsManager::OnCorner(const CornerEvent& event) { ++teams_[event.Part < 2 ? 1 : 0].CornerCount; }

void StatisticsManager::OnBallWon(const PlayerWinTheBallEvent& event) { Count(*event.Player, &Tally::Winnings); }

void StatisticsManager::OnBallLost(const PlayerLossTheBallEvent& event) { Count(*event.Player, &Tally::Losing); }

}  // namespace korvel::match
