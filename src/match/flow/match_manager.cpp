#include "match/flow/match_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_input.h"
#include "match/flow/match_stage.h"
#include "match/flow/offside.h"
#include "match/flow/set_pieces.h"
#include "match/players/ranking.h"
#include "match/players/referees.h"
#include "match/statistics/statistics_manager.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"

namespace korvel::match {
namespace {

constexpr float kFullTime = 90.0f;
/// The final whistle waits until the ball is at least this far (m) from both goal lines.
constexpr float kFinalWhistleClearance = Pitch::kLength / 2.25f;

/// The keeper counts as standing at x = 0.
float Density(PlayerSpan players, float ballX) {
    float sum = 0.0f;
    for (const PlayerBase* player : players) {
        if (!player->IsGK()) sum += player->Position().x;
    }
    return Lerp(sum / static_cast<float>(players.size()), ballX, 0.5f);
}

void StillLegs(const PlayerBase& person) {
    person.Animator().SetFloat(PlayerAnimatorVariable::Horizontal, 0.0f);
    person.Animator().SetFloat(PlayerAnimatorVariable::Vertical, 0.0f);
}

Task<> CallAfter(float unscaledSeconds, std::function<void()> callback) {
    const float due = Time::UnscaledNow() + unscaledSeconds;
    while (Time::UnscaledNow() < due) co_await NextFrame();
    callback();
}

}  // namespace

MatchManager::MatchManager() = default;

MatchManager::~MatchManager() = default;

void MatchManager::OnEnable() {
    SceneObjectSingleton::OnEnable();
    EventManager::Subscribe(*this, &MatchManager::OnKickOff);
}

void MatchManager::OnDisable() {
    EventManager::UnSubscribe(*this, &MatchManager::OnKickOff);
    // However the match object goes, nothing of its match may be left behind.
    if (!IsAlive() && details_) ClearMatch();
}

void MatchManager::OnKickOff(const KickOffEvent&) { MatchFlags = MatchStatus::WaitingForKickOff; }

void MatchManager::FixedUpdate() {
    if (!HasFlag(MatchFlags, MatchStatus::Playing)) return;
    if (!statistics_) return Log::Error("Statistics is null");
    statistics_->Update();
}

void MatchManager::LateUpdate() {
    if (scenes_ && scenes_->UpdateScenes() == ESceneResult::BlockLogic) return;
    if (HasFlag(MatchFlags, MatchStatus::NotPlaying)) return;
    if (!HasFlag(MatchFlags, MatchStatus::Freeze)) MoveOffsideLines();

    if (MatchFlags == MatchStatus::Playing) {
        if (minutes_ < kFullTime) {
            SetMinutes(std::min(minutes_ + Time::Delta() * matchSpeed, kFullTime));
        } else if (IsBallInMidfield()) {
            return BlowFinalWhistle();
        }
    }
    StepSides();
    StepReferees();
}

void MatchManager::SetMinutes(float minutes) {
    minutes_ = minutes;
    EventManager::Trigger(GameTimeEvent{.GameTime = minutes});
}

bool MatchManager::IsBallInMidfield() const {
    const float x = ball->Position().x;
    return x > kFinalWhistleClearance && x < fieldEndX - kFinalWhistleClearance;
}

void MatchManager::BlowFinalWhistle() {
    SetMinutes(0.0f);
    Log::Info("[MatchManager] FinalWhistle");
    EventManager::Trigger(RefereeLastWhistleEvent{});
    EventManager::Trigger(FinalWhistleEvent{.HomeTeam = GameTeam1->Team.Team, .AwayTeam = GameTeam2->Team.Team});
    MatchFlags = MatchStatus::Special;
    // A kick in mid-swing would otherwise still connect, and every kick restarts play.
    ball->Release();

    for (const PlayerBase* player : allPlayers_) StillLegs(*player);
    for (const auto& referee : referees_) StillLegs(*referee);
    Stage().ClearCameraTarget();
}

void MatchManager::MoveOffsideLines() {
    for (const GameTeam* team : {GameTeam1, GameTeam2}) {
        FixedVector<float, 11> xs;
        for (const PlayerBase* player : team->GamePlayers) xs.push_back(player->Position().x);
        float& line = offsideLines_[team->TeamId];
        line = CalculateOffsideLine(GoalOf(*team).Position.x, ball->Position().x, xs).value_or(line);
    }
}

void MatchManager::StepSides() {
    // Both are judged before either moves.
    const TeamBehaviour homeSituation = GetTeamEvent(*GameTeam1);
    const TeamBehaviour awaySituation = GetTeamEvent(*GameTeam2);
    const float homeDensity = Density(GameTeam1->GamePlayers, ball->Position().x);
    const float awayDensity = Density(GameTeam2->GamePlayers, ball->Position().x);
    GameTeam1->Behave(homeSituation, homeDensity);
    GameTeam2->Behave(awaySituation, awayDensity);
}

void MatchManager::StepReferees() {
    const RefereeContext context{.fieldEndX = fieldEndX,
                                 .fieldEndY = fieldEndY,
                                 .matchStatus = MatchFlags,
                                 .deltaTime = Time::Delta(),
                                 .homeTeamOffSideLine = OffsideLineOf(*GameTeam2),
                                 .awayTeamOffSideLine = OffsideLineOf(*GameTeam1),
                                 .ball = *ball};
    for (const auto& referee : referees_) referee->RefereeBehave(context);
}

GameTeam& MatchManager::OpponentOf(const GameTeam& team) const { return Side(1 - team.TeamId); }

GoalNet& MatchManager::GoalOf(const GameTeam& team) const { return team.TeamId == 0 ? *goalNet1 : *goalNet2; }

float MatchManager::OffsideLineOf(const GameTeam& team) const { return offsideLines_[team.TeamId]; }

PlayerBase* MatchManager::GoalScorer(int scorerTeamId) const {
    const GameTeam& team = Side(scorerTeamId);
    PlayerBase* kicker = ball->HolderPlayer != nullptr ? ball->HolderPlayer : ball->LastHolder;
    for (PlayerBase* player : {kicker, ball->LastTouchedPlayer}) {
        if (player != nullptr && player->Team() == &team) return player;
    }
    return NearestTo(ball->Position(), team.GamePlayers);
}

bool MatchManager::CanIMove(TeamBehaviour teamBehaviour) const {
    return HasFlag(MatchFlags, MatchStatus::Playing) && teamBehaviour != TeamBehaviour::TeamThrowIn &&
           teamBehaviour != TeamBehaviour::OpponentThrowIn;
}

TeamBehaviour MatchManager::GetTeamEvent(const GameTeam& team) const {
    using enum TeamBehaviour;
    const PlayerBase* holder = ball->HolderPlayer;
    if (holder != nullptr && holder->IsGKUntouchable()) {
        return holder->Team() == &team ? WaitingForTeamGK : WaitingForOpponentGK;
    }
    const PlayerBase* possessor = holder != nullptr ? holder : ball->LastHolder;
    if (possessor == nullptr) return BallChasing;
    return possessor->Team() == &team ? Attacking : Defending;
}

bool MatchManager::IsInGoalSpot(Vec3 position, int teamId) const {
    return goalSpotColliders[teamId == 0 ? 0 : 1]->Contains(position);
}

void MatchManager::AssignOffsides(const GameTeam& team, const PlayerBase& except) {
    for (PlayerBase* player : team.GamePlayers) {
        if (player != &except && player->IsInOffside()) player->SetCaughtInOffside(true);
    }
}

void MatchManager::ResetOffsides() {
    for (PlayerBase* player : allPlayers_) player->SetCaughtInOffside(false);
}

void MatchManager::ResetBehaviours() {
    for (PlayerBase* player : allPlayers_) player->Decisions().NextBehaviour = 0.0f;
}

void MatchManager::DelayBehaviourSelectionByReactionSkill() {
    for (PlayerBase* player : allPlayers_) {
        const int wholeSeconds = player->GetMatchPlayer().ActualReaction / 1000;
        player->Decisions().NextBehaviour = Time::Now() + static_cast<float>(wholeSeconds);
    }
}

void MatchManager::SetGoalColliders(bool isOn) {
    for (const GoalNet* goal : {goalNet1, goalNet2}) goal->GoalColliders->SetActive(isOn);
}

void MatchManager::SetOutColliders(bool isOn) {
    for (const GoalNet* goal : {goalNet1, goalNet2}) goal->OutColliders->SetActive(isOn);
}

void MatchManager::WaitForMoment(float seconds, std::function<void()> onCompleted) {
    RunDuringMatch(CallAfter(seconds, std::move(onCompleted)));
}

}  // namespace korvel::match
