/*
 * Runs the time between a goal and the next kick-off as a small state machine on phase_. OnGoal
 * raises the score, starts the celebration and announces the scorer; while phase_ is Celebrating,
 * each Update moves the celebrator towards his point and the followers towards him. Arrival or the
 * time limit switches to Ending, and a moment later Restore takes back moods, physics and zoom,
 * sets up the kick-off and returns to Idle. Once the transition is over, ShowScorers sounds the
 * whistle and puts up the information board.
 */
#include "presentation/scenes/goal_celebration_scene.h"

#include <algorithm>

#include "engine/core/algorithms.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/data/preference_keys.h"
#include "foundation/events/match_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/startup/front_end_services.h"
#include "match/ball/ball.h"
#include "match/flow/match_manager.h"
#include "match/players/ranking.h"
#include "match/statistics/statistics_manager.h"
#include "match/team/game_team.h"
#include "presentation/cameras/camera_system.h"

namespace korvel::presentation {
namespace {

using namespace match;

constexpr int kCelebrationLayer = 1;

void ShowMood(PlayerBase& player, bool isHappy) {
    player.Controller().Animator().SetBool(PlayerAnimatorVariable::IsHappy, isHappy);
    player.Controller().Animator().SetLayerWeight(kCelebrationLayer, 1.0f);
}

void HideMood(PlayerBase& player) { player.Controller().Animator().SetLayerWeight(kCelebrationLayer, 0.0f); }

void SetZoom(float multiplier) {
    if (CameraSystem* cameras = CameraSystem::Current()) cameras->ZoomMultiplier = multiplier;
}

}  // namespace

GoalCelebrationScene::GoalCelebrationScene(MatchManager& match) : match_(match) {
    EventManager::Subscribe(*this, &GoalCelebrationScene::OnGoal);
}

// The camera outlives the match, which may be left in mid-celebration.
GoalCelebrationScene::~GoalCelebrationScene() { SetZoom(0.0f); }

ESceneResult GoalCelebrationScene::Update() {
    if (phase_ == Phase::Idle) return ESceneResult::Failed;
    if (phase_ == Phase::Celebrating) Celebrate();
    return ESceneResult::FreeLogic;
}

void GoalCelebrationScene::OnGoal(const GoalEvent& goal) {
    Log::Info("MyPlay =============== Goal Clips");
    MatchClips().PlayGoalclip();
    scorerTeam_ = &match_.Side(goal.HomeOrAway ? 1 : 0);
    concedeTeam_ = &match_.OpponentOf(*scorerTeam_);
    // Counted before the scorer is looked up, so a goal without a known scorer still stands,
    // though it is neither celebrated nor announced.
    RaiseScore(goal.HomeOrAway);

    PlayerBase* scorer = match_.GoalScorer(scorerTeam_->TeamId);
    if (scorer == nullptr) return Log::Error("[GoalCelebration] No scorer.");
    StartCelebration(*scorer);

    Log::Info("[MatchManager] OnGoal {}", goal.HomeOrAway);
    Log::Info("GoalSide: {}", goal.HomeOrAway);
    // The minute is rounded up, so a goal at 12.3 is given as minute 13.
    EventManager::Trigger(GoalScoredEvent{.Side = goal.HomeOrAway,
                                          .Scorer = scorer->GetMatchPlayer().Player,
                                          .Minute = static_cast<int>(std::ceil(match_.Minutes()))});
}

void GoalCelebrationScene::RaiseScore(bool isAwayGoal) {
    ++(isAwayGoal ? match_.awayTeamScore : match_.homeTeamScore);
    if (!isAwayGoal) Prefs::kGoalsScored.Increment();
}

void GoalCelebrationScene::StartCelebration(PlayerBase& scorer) {
    phase_ = Phase::Celebrating;
    celebrationStartTime_ = Time::Now();
    match_.SetGoalColliders(true);
    match_.MatchFlags = MatchStatus::Freeze | MatchStatus::Special;
    Log::Info("Match freezed.");

    // An own goal is credited to one of the scoring side too, so the scorer is always the one to celebrate.
    celebrator_ = &scorer;
    // Followers ranks by this point and leaves out celebrator_, so both must be set before it is
    // called below.
    celebrationPoint_ =
        *MinBy(match_.celebrationPoints, [&](Vec3 point) { return Distance(point, scorer.Position()); });
    // Rolled once for each goal, because Followers ranks the players anew on every call and the
    // size of the group should not change between updates.
    followerCount_ = Random::Range(3, 6);

    const PlayerList followers = Followers();
    for (PlayerBase* player : match_.AllPlayers()) {
        const bool takesPart =
            player == celebrator_ || std::find(followers.begin(), followers.end(), player) != followers.end();
        // Players who take no part stay without physics until Restore switches it on again for
        // everyone.
        if (!takesPart) player->Controller().SetPhysicsEnabled(false);
    }
    ShowMood(scorer, true);
    for (PlayerBase* player : concedeTeam_->GamePlayers) ShowMood(*player, false);

    match_.WaitForMoment(1.0f, [this] { ZoomInOnCelebrator(); });
}

// Runs after a delay, by which time Restore may have ended the celebration; zooming in then would
// undo its reset of the camera.
void GoalCelebrationScene::ZoomInOnCelebrator() const {
    if (phase_ == Phase::Idle) return;
    SetZoom(CELEBRATION_ZOOM_MULTIPLIER);
    CameraSystem::Current()->SetTarget(&celebrator_->Controller().BodyObject());
}

PlayerList GoalCelebrationScene::Followers() const {
    const auto isOther = [this](const PlayerBase& player) { return &player != celebrator_; };
    return Ranking(scorerTeam_->GamePlayers, isOther, DistanceFrom(celebrationPoint_)).First(followerCount_);
}

void GoalCelebrationScene::Celebrate() {
    const bool hasArrived = celebrator_->MoveTo(Time::Delta(), celebrationPoint_);
    if (hasArrived || Time::Now() > celebrationStartTime_ + CELEBRATION_TIME) {
        // Leaving Celebrating stops Update from calling this again, so Restore is scheduled only
        // once.
        phase_ = Phase::Ending;
        return match_.WaitForMoment(1.0f, [this] { Restore(); });
    }
    for (PlayerBase* follower : Followers()) follower->MoveTo(Time::Delta(), celebrator_->Position());
}

void GoalCelebrationScene::Restore() {
    Stage().FocusToBall();
    // The callback runs when the fade is over and the scene may be gone by then, so it holds a
    // handle and not `this`.
    Stage().StartTransition([scene = Handle(this)] {
        if (!scene) return;
        scene->match_.WaitForMoment(1.0f, [scene] { scene->match_.RunDuringMatch(scene->ShowScorers()); });
    });
    SetZoom(0.0f);

    match_.MatchFlags = WithoutFlag(match_.MatchFlags, MatchStatus::Special);
    // The side that conceded is stored as its id plus one: id 0 becomes 1 and id 1 becomes 2.
    match_.whichTeamStarted = concedeTeam_->TeamId + 1;
    HideMood(*celebrator_);
    for (PlayerBase* player : concedeTeam_->GamePlayers) HideMood(*player);
    match_.SetGoalColliders(false);
    for (PlayerBase* player : match_.AllPlayers()) player->Controller().SetPhysicsEnabled(true);

    match_.ball->ResetBall(Pitch::kCentreSpot);
    match_.PrePositionTeamsForKickOff();
    match_.Statistics()->ResetPositions();
    phase_ = Phase::Idle;
}

Task<> GoalCelebrationScene::ShowScorers() {
    EventManager::Trigger(RefereeShortWhistleEvent{});
    EventManager::Trigger(InfoboardEvent{});
    co_await Delay(4000ms);
    // After a goal in the last minute the final whistle has put the board up again, to stay.
    if (match_.MatchFlags != MatchStatus::Special) EventManager::TriggerNone<InfoboardEvent>();
}

}  // namespace korvel::presentation
