/*
 * Runs one match frame by frame. LateUpdate first offers the frame to the scripted scenes, then
 * moves the offside lines and the clock, and only then steps both sides and the referees. The
 * status steers all of this: StopPlay freezes the match, a KickOffEvent or ReleaseTaker lets the
 * taker kick, and PlayOn sets the clock running again. Once the clock is full, the whistle waits
 * for the ball to reach midfield. The queries further down answer from the same ball, goals and
 * player lists.
 */
#include "match/flow/match_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/data/preference_keys.h"
#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_input.h"
#include "match/flow/match_scenes.h"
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
constexpr float kFinalWhistleClearance = pitch::kLength / 2.25f;

/// The keeper counts as standing at x = 0.
float Density(PlayerSpan players, float ballX) {
    // The sum skips the keeper but the division counts him. Ten outfield players whose x adds up
    // to 550 give 550 / 11 = 50, and with the ball at 70 the result is 60.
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

// Counts unscaled time, so the wait also runs out while the game is paused. Both parameters are
// taken by value because the coroutine outlives the call that made it. With zero seconds it calls
// back without waiting for a frame.
Task<> CallAfter(float unscaledSeconds, std::function<void()> callback) {
    const float due = Time::UnscaledNow() + unscaledSeconds;
    while (Time::UnscaledNow() < due) co_await NextFrame();
    callback();
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares the
// types that its unique_ptr members own, and destroying those needs the full types.
MatchManager::MatchManager() = default;

MatchManager::~MatchManager() = default;

void MatchManager::OnEnable() {
    SceneObjectSingleton::OnEnable();
    event_manager::Subscribe(*this, &MatchManager::OnKickOff);
}

void MatchManager::OnDisable() {
    event_manager::UnSubscribe(*this, &MatchManager::OnKickOff);
    // However the match object goes, nothing of its match may be left behind.
    if (!IsAlive() && details_) ClearMatch();
}

void MatchManager::OnKickOff(const KickOffEvent&) { ReleaseTaker(); }

void MatchManager::StopPlay() { status_ = MatchStatus::Freeze; }

void MatchManager::ReleaseTaker() { status_ = MatchStatus::WaitingForKickOff; }

void MatchManager::PlayOn() { status_ = MatchStatus::Playing; }

void MatchManager::AwardGoal(int teamId) {
    ++score_[teamId];
    if (teamId == 0) prefs::kGoalsScored.Increment();
}

void MatchManager::StopForCelebration() { status_ = MatchStatus::Freeze | MatchStatus::Special; }

void MatchManager::KickOffAfterGoal(const GameTeam& conceding) {
    // Freeze | Special becomes plain Freeze, so the clock stays stopped until the KickOffEvent
    // moves the status to WaitingForKickOff.
    status_ = WithoutFlag(status_, MatchStatus::Special);
    kickOffTeamId_ = conceding.teamId;
    // The ball goes to the centre spot first, since the sides are lined up around it.
    MatchBall().ResetBall(pitch::kCentreSpot);
    PrePositionTeamsForKickOff();
    statistics_->ResetPositions();
}

void MatchManager::FixedUpdate() {
    if (!HasFlag(status_, MatchStatus::Playing)) return;
    if (!statistics_) return log::Error(log::kMatch, "Statistics is null");
    statistics_->Update();
}

void MatchManager::LateUpdate() {
    if (scenes_ && scenes_->UpdateScenes() == ESceneResult::BlockLogic) return;
    if (HasFlag(status_, MatchStatus::NotPlaying)) return;
    // During a freeze the lines stay where they were when play stopped.
    if (!HasFlag(status_, MatchStatus::Freeze)) MoveOffsideLines();

    if (status_ == MatchStatus::Playing) {
        // The clock moves only when the status is exactly Playing. At the default speed of 0.5,
        // ninety minutes take 180 seconds of scaled time. The cap makes the clock land on
        // kFullTime exactly, so the next such frame turns to the whistle check, and the clock
        // holds there until the ball is in midfield.
        if (minutes_ < kFullTime) {
            SetMinutes(std::min(minutes_ + Time::Delta() * matchSpeed_, kFullTime));
        } else if (IsBallInMidfield()) {
            // Returning here keeps the sides and referees from being stepped once more after their
            // legs were stilled.
            return BlowFinalWhistle();
        }
    }
    StepSides();
    StepReferees();
}

void MatchManager::SetMinutes(float minutes) {
    minutes_ = minutes;
    event_manager::Trigger(GameTimeEvent{.gameTime = minutes});
}

// Leaves only the middle ninth of the pitch: on one 90 m long, the ball would have to be between
// 40 and 50.
bool MatchManager::IsBallInMidfield() const {
    const float x = MatchBall().Position().x;
    return x > kFinalWhistleClearance && x < kFieldEndX - kFinalWhistleClearance;
}

void MatchManager::BlowFinalWhistle() {
    SetMinutes(0.0f);
    log::Info(log::kMatch, "[MatchManager] FinalWhistle");
    event_manager::Trigger(RefereeLastWhistleEvent{});
    event_manager::Trigger(FinalWhistleEvent{.homeTeam = HomeSide().team.team, .awayTeam = AwaySide().team.team});
    status_ = MatchStatus::Special;
    // A kick in mid-swing would otherwise still connect, and every kick restarts play.
    MatchBall().Release();

    for (const PlayerBase* player : allPlayers_) StillLegs(*player);
    for (const auto& referee : referees_) StillLegs(*referee);
    Stage().ClearCameraTarget();
}

void MatchManager::MoveOffsideLines() {
    for (const GameTeam* team : {&HomeSide(), &AwaySide()}) {
        FixedVector<float, 11> xs;
        for (const PlayerBase* player : team->gamePlayers) xs.push_back(player->Position().x);
        float& line = offsideLines_[team->teamId];
        // With fewer than two players there is no new line, and value_or keeps the previous one.
        // The line is stored under the id of the side that defends it.
        line = CalculateOffsideLine(GoalOf(*team).position.x, MatchBall().Position().x, xs).value_or(line);
    }
}

void MatchManager::StepSides() {
    // Both are judged before either moves.
    const TeamBehaviour homeSituation = GetTeamEvent(HomeSide());
    const TeamBehaviour awaySituation = GetTeamEvent(AwaySide());
    const float homeDensity = Density(HomeSide().gamePlayers, MatchBall().Position().x);
    const float awayDensity = Density(AwaySide().gamePlayers, MatchBall().Position().x);
    HomeSide().Behave(homeSituation, homeDensity);
    AwaySide().Behave(awaySituation, awayDensity);
}

void MatchManager::StepReferees() {
    // The two lines are crossed over on purpose: home players are judged by the line in front of
    // the away goal, which is stored under the away side's id, and the other way round.
    const RefereeContext context{.fieldEndX = kFieldEndX,
                                 .fieldEndY = kFieldEndY,
                                 .matchStatus = status_,
                                 .deltaTime = Time::Delta(),
                                 .homeTeamOffSideLine = OffsideLineOf(AwaySide()),
                                 .awayTeamOffSideLine = OffsideLineOf(HomeSide()),
                                 .ball = MatchBall()};
    for (const auto& referee : referees_) referee->RefereeBehave(context);
}

GameTeam& MatchManager::OpponentOf(const GameTeam& team) const { return Side(1 - team.teamId); }

GoalNet& MatchManager::GoalOf(const GameTeam& team) const {
    return team.teamId == 0 ? *ground_.homeGoal : *ground_.awayGoal;
}

float MatchManager::OffsideLineOf(const GameTeam& team) const { return offsideLines_[team.teamId]; }

// Tries the holder, or the last holder if nobody has the ball, and then the last player to touch
// it, but accepts only a member of the scoring side. After an own goal both may belong to the
// opponents, and then the scoring side's player nearest the ball gets the credit.
PlayerBase* MatchManager::GoalScorer(int scorerTeamId) const {
    const GameTeam& team = Side(scorerTeamId);
    const Ball& ball = MatchBall();
    PlayerBase* kicker = ball.holderPlayer != nullptr ? ball.holderPlayer : ball.lastHolder;
    for (PlayerBase* player : {kicker, ball.lastTouchedPlayer}) {
        if (player != nullptr && player->Team() == &team) return player;
    }
    return NearestTo(ball.Position(), team.gamePlayers);
}

bool MatchManager::CanIMove(TeamBehaviour teamBehaviour) const {
    return HasFlag(status_, MatchStatus::Playing) && teamBehaviour != TeamBehaviour::TeamThrowIn &&
           teamBehaviour != TeamBehaviour::OpponentThrowIn;
}

TeamBehaviour MatchManager::GetTeamEvent(const GameTeam& team) const {
    using enum TeamBehaviour;
    const PlayerBase* holder = MatchBall().holderPlayer;
    if (holder != nullptr && holder->IsGKUntouchable()) {
        return holder->Team() == &team ? WaitingForTeamGK : WaitingForOpponentGK;
    }
    // A loose ball still counts for the side that held it last, so a pass in flight leaves the
    // passer's side Attacking. BallChasing is the answer only while there is neither a holder nor
    // a last holder.
    const PlayerBase* possessor = holder != nullptr ? holder : MatchBall().lastHolder;
    if (possessor == nullptr) return BallChasing;
    return possessor->Team() == &team ? Attacking : Defending;
}

bool MatchManager::IsInGoalSpot(Vec3 position, int teamId) const {
    return ground_.goalAreas[teamId == 0 ? 0 : 1]->Contains(position);
}

void MatchManager::AssignOffsides(const GameTeam& team, const PlayerBase& except) {
    for (PlayerBase* player : team.gamePlayers) {
        if (player != &except && player->IsInOffside()) player->SetCaughtInOffside(true);
    }
}

void MatchManager::ResetOffsides() {
    for (PlayerBase* player : allPlayers_) player->SetCaughtInOffside(false);
}

void MatchManager::ResetBehaviours() {
    for (PlayerBase* player : allPlayers_) player->Decisions().nextBehaviour = 0.0f;
}

void MatchManager::DelayBehaviourSelectionByReactionSkill() {
    for (PlayerBase* player : allPlayers_) {
        // Integer division drops the part second: a reaction of 2500 delays the next choice by 2
        // seconds, and one of 999 does not delay it at all.
        const int wholeSeconds = player->GetMatchPlayer().actualReaction / 1000;
        player->Decisions().nextBehaviour = Time::Now() + static_cast<float>(wholeSeconds);
    }
}

void MatchManager::SetGoalColliders(bool isOn) {
    for (const GoalNet* goal : {ground_.homeGoal, ground_.awayGoal}) goal->goalColliders->SetActive(isOn);
}

void MatchManager::SetOutColliders(bool isOn) {
    for (const GoalNet* goal : {ground_.homeGoal, ground_.awayGoal}) goal->outColliders->SetActive(isOn);
}

void MatchManager::WaitForMoment(float seconds, std::function<void()> onCompleted) {
    RunDuringMatch(CallAfter(seconds, std::move(onCompleted)));
}

}  // namespace korvel::match
