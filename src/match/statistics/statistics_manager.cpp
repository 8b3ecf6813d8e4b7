/*
 * Turns match events and per-step samples into counts for players and sides. Handlers for what a
 * player did go through Count, which adds to his record and to his side's entry in teams_, while
 * Update adds distance, dribbling and possession time. A pass or shot stays pending in passer_ or
 * shooter_ until a later event settles it, so the results depend on the order in which events
 * arrive. ResetPositions has to run between placing the players and the next Update.
 */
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

int SideOf(const PlayerBase& player) { return player.Team()->teamId; }

int IdOf(const PlayerBase& player) { return player.GetMatchPlayer().player->id; }

// A whole of zero gives 0 instead of a division by zero; 1 of 3 gives 33.
int Percentage(float part, float whole) { return whole > 0.0f ? RoundToInt(part * 100.0f / whole) : 0; }

}  // namespace

// Multiplying by ten before rounding keeps one decimal. A player with 300 m run and 10 passes, 8
// of them successful, gets 3 + 10.5 + 1.6 = 15.1. The result has no bounds: lost balls alone make
// it negative.
float Tally::Rating() const {
    const float running = 0.01f * distance + 0.05f * dribbling;
    const float passing = 1.05f * passes + 0.2f * succesfulPasses;
    const float shooting = 1.1f * attempts + 0.25f * attemptsOnTarget + 2.0f * goals;
    const float defending = 0.5f * winnings - 0.1f * losing + 2.0f * ballSaves;
    return static_cast<float>(RoundToInt((running + passing + shooting + defending) * 10.0f)) / 10.0f;
}

int TeamTally::PassingPercentage() const {
    return Percentage(static_cast<float>(succesfulPasses), static_cast<float>(passes));
}

// Records are made here only, so a player created later has none. They keep plain pointers, so the
// players must outlive this object.
StatisticsManager::StatisticsManager(const MatchManager& match) : match_(match) {
    for (const PlayerBase* player : match.AllPlayers()) records_.push_back({player, player->Position(), {}});

    event_manager::Subscribe(*this, &StatisticsManager::OnPass<PlayerPassEvent>);
    event_manager::Subscribe(*this, &StatisticsManager::OnPass<PlayerCrossEvent>);
    event_manager::Subscribe(*this, &StatisticsManager::OnControl);
    event_manager::Subscribe(*this, &StatisticsManager::OnShot);
    event_manager::Subscribe(*this, &StatisticsManager::OnSave<KeeperSavesTheBallEvent>);
    event_manager::Subscribe(*this, &StatisticsManager::OnSave<KeeperHitTheBallButCouldNotControlEvent>);
    event_manager::Subscribe(*this, &StatisticsManager::OnGoal);
    event_manager::Subscribe(*this, &StatisticsManager::OnCorner);
    event_manager::Subscribe(*this, &StatisticsManager::OnBallWon);
    event_manager::Subscribe(*this, &StatisticsManager::OnBallLost);
    event_manager::Subscribe(*this, &StatisticsManager::OnOutOfPlay<OutEvent>);
    event_manager::Subscribe(*this, &StatisticsManager::OnOutOfPlay<ThrowInEvent>);
}

const Tally& StatisticsManager::Player(int playerId) const {
    // Static, because the caller gets a reference that has to stay valid after the return.
    static constexpr Tally kNobody;
    const auto record = FindBy(records_, playerId, [](const Record& each) { return IdOf(*each.player); });
    return record != records_.end() ? record->tally : kNobody;
}

void StatisticsManager::Update() {
    for (auto& [player, lastPosition, tally] : records_) {
        // A straight line between two samples, so any jump since the last step would count as
        // metres run.
        const float step = Distance(lastPosition, player->Position());
        lastPosition = player->Position();
        const float dribbled = player->IsHoldingBall() && !player->IsGKUntouchable() ? step : 0.0f;
        // The same step goes to the player and to his side; the cast gives both pointers the one
        // type that the list needs.
        for (Tally* each : {&tally, static_cast<Tally*>(&teams_[SideOf(*player)])}) {
            each->distance += step;
            each->dribbling += dribbled;
        }
    }
    SamplePossession();
}

void StatisticsManager::ResetPositions() {
    for (Record& record : records_) record.lastPosition = record.player->Position();
}

void StatisticsManager::SamplePossession() {
    const Ball& ball = match_.MatchBall();
    // A loose ball still counts for the side of its last holder. Before anyone has held it, no
    // time is added and both shares stay 0.
    const PlayerBase* possessor = ball.holderPlayer != nullptr ? ball.holderPlayer : ball.lastHolder;
    if (possessor == nullptr) return;

    possessionSeconds_[SideOf(*possessor)] += Time::Delta();
    // Both shares change with each sample, since the total grows: 30 s against 10 s gives 75 and
    // 25.
    for (const int side : {0, 1}) {
        teams_[side].possessionPercentage =
            Percentage(possessionSeconds_[side], possessionSeconds_[0] + possessionSeconds_[1]);
    }
}

// The member pointer selects the count, and it fits TeamTally too because that derives from Tally.
// The side's count rises even if the player has no record.
void StatisticsManager::Count(const PlayerBase& player, int Tally::*count) {
    ++(teams_[SideOf(player)].*count);
    const auto record = FindBy(records_, &player, &Record::player);
    if (record != records_.end()) ++(record->tally.*count);
}

template <class Event>
void StatisticsManager::OnPass(const Event& event) {
    // A pass still pending is replaced and so remains without success.
    passer_ = event.player;
    log::Info(log::kMatch, "Process Pass: {}", IdOf(*passer_));
    Count(*passer_, &Tally::passes);
}

void StatisticsManager::OnControl(const PlayerControlBallEvent& event) {
    // Only the first control after a pass decides it; the passer is forgotten whichever side gets
    // the ball.
    if (passer_ != nullptr && passer_->IsTeammateOf(*event.player)) Count(*passer_, &Tally::succesfulPasses);
    passer_ = nullptr;
    // An outfield player has it: whatever the last shot did, no keeper can stop it any more.
    shooter_ = nullptr;
}

void StatisticsManager::OnShot(const PlayerShootEvent& event) {
    shooter_ = event.player;
    Count(*shooter_, &Tally::attempts);
}

template <class Event>
void StatisticsManager::OnSave(const Event& event) {
    // A keeper takes back passes and loose balls too; only stopping the other side's shot is a save, and a shot that
    // he parries and then gathers is one save.
    if (SettleShotOnTarget(1 - SideOf(*event.player))) Count(*event.player, &Tally::ballSaves);
}

template <class Event>
void StatisticsManager::OnOutOfPlay(const Event&) {
    shooter_ = nullptr;
}

// The scorer and the pending shooter are looked up separately. If the goal goes to the other side
// than the shooter's, his shot is not counted as on target.
void StatisticsManager::OnGoal(const GoalEvent& event) {
    const int scoringSide = event.homeOrAway ? 1 : 0;
    if (const PlayerBase* scorer = match_.GoalScorer(scoringSide)) Count(*scorer, &Tally::goals);
    SettleShotOnTarget(scoringSide);
}

// Forgetting the shooter is what keeps one shot from being counted twice when several keeper or
// goal events follow it.
bool StatisticsManager::SettleShotOnTarget(int attackingTeamId) {
    if (shooter_ == nullptr || SideOf(*shooter_) != attackingTeamId) return false;
    Count(*shooter_, &Tally::attemptsOnTarget);
    shooter_ = nullptr;
    return true;
}

// A corner belongs to no player, so it bypasses Count. Parts below 2 credit side 1, the others
// side 0.
void StatisticsManager::OnCorner(const CornerEvent& event) { ++teams_[event.part < 2 ? 1 : 0].cornerCount; }

void StatisticsManager::OnBallWon(const PlayerWinTheBallEvent& event) { Count(*event.player, &Tally::winnings); }

void StatisticsManager::OnBallLost(const PlayerLossTheBallEvent& event) { Count(*event.player, &Tally::losing); }

}  // namespace korvel::match
