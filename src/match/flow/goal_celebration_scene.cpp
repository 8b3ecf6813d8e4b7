/*
 * Runs the break in play after a goal. OnGoal awards the goal, finds the scorer and starts the
 * celebration; Update then moves him and his followers until he arrives or time is up, and Restore
 * puts the pitch back and gives the conceding side the kick-off. phase_ decides what Update does:
 * it reports Failed when Idle, moves players when Celebrating and merely holds during Ending. The
 * delayed steps are handed to the match or the stage, so they can fire after the phase has
 * changed.
 */
#include "match/flow/goal_celebration_scene.h"

#include <algorithm>

#include "engine/core/algorithms.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/events/match_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_stage.h"
#include "match/players/ranking.h"
#include "match/team/game_team.h"

namespace korvel::match {
namespace {

constexpr int kCelebrationLayer = 1;

void ShowMood(PlayerBase& player, bool isHappy) {
    player.Animator().SetBool(PlayerAnimatorVariable::IsHappy, isHappy);
    player.Animator().SetLayerWeight(kCelebrationLayer, 1.0f);
}

// The IsHappy flag keeps its last value; at weight 0 the layer no longer shows it.
void HideMood(PlayerBase& player) { player.Animator().SetLayerWeight(kCelebrationLayer, 0.0f); }

}  // namespace

GoalCelebrationScene::GoalCelebrationScene(MatchManager& match) : match_(match) {
    event_manager::Subscribe(*this, &GoalCelebrationScene::OnGoal);
}

// The camera outlives the match, which may be left in mid-celebration.
GoalCelebrationScene::~GoalCelebrationScene() {
    if (IMatchStage* stage = Service<IMatchStage>::Find()) stage->StandBack();
}

ESceneResult GoalCelebrationScene::Update() {
    if (phase_ == Phase::Idle) return ESceneResult::Failed;
    if (phase_ == Phase::Celebrating) Celebrate();
    return ESceneResult::FreeLogic;
}

void GoalCelebrationScene::OnGoal(const GoalEvent& goal) {
    log::Info(log::kMatch, "MyPlay =============== Goal Clips");
    MatchClips().PlayGoalclip();
    scorerTeam_ = &match_.Side(goal.homeOrAway ? 1 : 0);
    concedeTeam_ = &match_.OpponentOf(*scorerTeam_);
    match_.AwardGoal(scorerTeam_->teamId);

    PlayerBase* scorer = match_.GoalScorer(scorerTeam_->teamId);
    if (scorer == nullptr) return log::Error(log::kMatch, "[GoalCelebration] No scorer.");
    StartCelebration(*scorer);

    log::Info(log::kMatch, "[MatchManager] OnGoal {}", goal.homeOrAway);
    log::Info(log::kMatch, "GoalSide: {}", goal.homeOrAway);
    // The minute is rounded up, so a goal at 12.3 is given as minute 13.
    event_manager::Trigger(GoalScoredEvent{.homeOrAway = goal.homeOrAway,
                                           .scorer = scorer->GetMatchPlayer().player,
                                           .minute = static_cast<int>(std::ceil(match_.Minutes()))});
}

void GoalCelebrationScene::StartCelebration(PlayerBase& scorer) {
    phase_ = Phase::Celebrating;
    celebrationStartTime_ = Time::Now();
    match_.SetGoalColliders(true);
    match_.StopForCelebration();
    log::Info(log::kMatch, "Match freezed.");

    // An own goal is credited to one of the scoring side too, so the scorer is always the one to celebrate.
    celebrator_ = &scorer;
    celebrationPoint_ =
        *MinBy(match_.Ground().celebrationPoints, [&](Vec3 point) { return Distance(point, scorer.Position()); });
    // Drawn once for the goal, because Followers() runs again during the celebration and a fresh
    // count would make teammates join and drop out.
    followerCount_ = random::Range(3, 6);

    // Followers() reads celebrator_, celebrationPoint_ and followerCount_, so it comes after all
    // three are set.
    const PlayerList followers = Followers();
    for (PlayerBase* player : match_.AllPlayers()) {
        const bool takesPart =
            player == celebrator_ || std::find(followers.begin(), followers.end(), player) != followers.end();
        // Those left out lose their physics until Restore switches it on again for everybody.
        if (!takesPart) player->Body().SetPhysicsEnabled(false);
    }
    ShowMood(scorer, true);
    for (PlayerBase* player : concedeTeam_->gamePlayers) ShowMood(*player, false);

    match_.WaitForMoment(1.0f, [this] { ZoomInOnCelebrator(); });
}

void GoalCelebrationScene::ZoomInOnCelebrator() const {
    // If the delay runs out after Restore, the camera belongs to the ball again and must be left
    // alone.
    if (phase_ == Phase::Idle) return;
    Stage().CloseInOn(celebrator_->Body().BodyObject());
}

PlayerList GoalCelebrationScene::Followers() const {
    const auto isOther = [this](const PlayerBase& player) { return &player != celebrator_; };
    return Ranking(scorerTeam_->gamePlayers, isOther, DistanceFrom(celebrationPoint_)).First(followerCount_);
}

void GoalCelebrationScene::Celebrate() {
    const bool hasArrived = celebrator_->MoveTo(Time::Delta(), celebrationPoint_);
    if (hasArrived || Time::Now() > celebrationStartTime_ + kCelebrationTime) {
        // Set before the wait, so the next Update does not book a second Restore.
        phase_ = Phase::Ending;
        return match_.WaitForMoment(1.0f, [this] { Restore(); });
    }
    // They run for the scorer himself and not for the point, and are ranked afresh as they move.
    for (PlayerBase* follower : Followers()) follower->MoveTo(Time::Delta(), celebrator_->Position());
}

void GoalCelebrationScene::Restore() {
    Stage().FocusToBall();
    // The scene may be gone by the time the callback runs, hence the handle; a plain `this` would
    // dangle.
    Stage().StartTransition([scene = Handle(this)] {
        if (!scene) return;
        scene->match_.WaitForMoment(1.0f, [scene] { scene->match_.RunDuringMatch(scene->ShowScorers()); });
    });
    Stage().StandBack();

    HideMood(*celebrator_);
    for (PlayerBase* player : concedeTeam_->gamePlayers) HideMood(*player);
    match_.SetGoalColliders(false);
    for (PlayerBase* player : match_.AllPlayers()) player->Body().SetPhysicsEnabled(true);

    match_.KickOffAfterGoal(*concedeTeam_);
    phase_ = Phase::Idle;
}

Task<> GoalCelebrationScene::ShowScorers() {
    event_manager::Trigger(RefereeShortWhistleEvent{});
    event_manager::Trigger(InfoboardEvent{});
    co_await Delay(4000ms);
    // After a goal in the last minute the final whistle has put the board up again, to stay.
    if (match_.Status() != MatchStatus::Special) event_manager::TriggerNone<InfoboardEvent>();
}

}  // namespace korvel::match
