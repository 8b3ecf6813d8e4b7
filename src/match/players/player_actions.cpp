// What a player does with the ball, and to whoever has it.

#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/events/event_manager.h"
#include "foundation/startup/front_end_services.h"
#include "match/ball/ball.h"
#include "match/ball/ball_options.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_stage.h"
#include "match/players/engine_settings.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"
#include "match/team/tactics.h"

namespace korvel::match {
namespace {

using Clip = PlayerAnimatorVariable;

/// Scaled seconds out of play.
constexpr float kStruggleTime = 1.5f;
constexpr float kBallControlFailDisablingTime = 0.4f;

constexpr float kMaxThrowInDistance = 15.0f;
constexpr float kTacklingDistance = 2.0f;
/// A holder slower than this (m/s) stands a failed tackle instead of spinning away from it.
constexpr float kSpinSpeed = 2.0f;
constexpr std::array kSpinBlockers{Clip::Spin};

constexpr auto kTacklingResponseTime = 0.25s;
constexpr auto kRecoveryTimeForTackler = 1.2s;
constexpr auto kRecoveryTimeForTackled = 2.25s;

/// Seconds that this clip keeps a perfectly agile player out of play; none for a plain kick.
std::optional<float> RecoveryAfter(Clip clip) {
    const auto& options = EngineOptions_BallHitAnimations::Current();
    if (clip == Clip::Header_R) return options.BlockForHeader;
    if (clip == Clip::Volley_R) return options.BlockForVolley;
    if (clip == Clip::GroundHeader_R) return options.BlockForGroundHeader;
    return std::nullopt;
}

bool WinsTackle(const MatchPlayer& tackler, const MatchPlayer& holder) {
    const float keeping = holder.ActualBallKeeping;
    const float tackling = tackler.ActualTackling;
    const float keep = Random::Range(0.5f * keeping, keeping);
    return keep < Random::Range(tackling / EngineSettings::Current().Tackling_Difficulty, tackling);
}

bool WinsShoulderCharge(const MatchPlayer& challenger, const MatchPlayer& holder) {
    const float advantage = challenger.ActualStrength - (0.1f * holder.ActualBallKeeping + holder.ActualStrength);
    return Random::Range(std::clamp(advantage, 0.0f, 50.0f), 50.0f) > 30.0f;
}

void AnnounceBallWon(PlayerBase& winner, PlayerBase& loser) {
    EventManager::Trigger(PlayerWinTheBallEvent{&winner});
    EventManager::Trigger(PlayerLossTheBallEvent{&loser});
}

MatchStatus Status() { return MatchManager::Current()->MatchFlags; }

}  // namespace

void PlayerBase::Pass(Vec3 targetPoint, float speedMod) {
    if (StartHit(BallHitAnimationEvent::Pass, targetPoint, Clip::Pass_R, speedMod)) {
        Log::Info("[PlayerBase] Pass to {}", targetPoint);
    }
}

void PlayerBase::Cross(Vec3 targetPoint) {
    if (!StartHit(BallHitAnimationEvent::LongBall, targetPoint,
                  isGKUntouchable_ ? Clip::GKDegage_R : Clip::LongBall_R)) {
        return;
    }
    Log::Info("[PlayerBase] LongBall (Cross)!");
    if (isGK_) return;

    Log::Info("MyPlay =============== Long Pass");
    MatchClips().PlayLongpassclip();
}

void PlayerBase::Shoot(Vec3 targetVelocity) {
    if (StartHit(BallHitAnimationEvent::Shoot, targetVelocity, Clip::Shoot_R)) Log::Info("[PlayerBase] Shoot!");
}

bool PlayerBase::PassToTarget(float deltaTime, Vec3 targetPosition) {
    if (!LookTo(deltaTime, targetPosition - Position())) return false;
    Pass(targetPosition, 1.0f);
    return true;
}

float PlayerBase::SpeedModForPassing() const {
    const float pace = 0.2f * matchPlayer_.ActualAcceleration + 0.8f * matchPlayer_.ActualTopSpeed;
    return EngineSettings::Current().PassPowerReceiverSpeedCurve(pace);
}

bool PlayerBase::StartHit(BallHitAnimationEvent kind, Vec3 vector, Clip clip, float speedMod) {
    if (!isHoldingBall_) return false;

    const bool isShot = kind == BallHitAnimationEvent::Shoot;
    const auto played = controller_->HitBall(isShot ? vector : vector - Position(), clip, ballHoldTime_, !isShot);
    if (!played) return false;

    Log::Info("Ball hit animation: {}", *played);
    if (const auto recovery = RecoveryAfter(*played)) {
        timers_.Run(DisablePlayerForAWhile(*recovery / (matchPlayer_.ActualAgility / 100.0f)));
    }
    pendingHit_ = {kind, *played, vector, speedMod};
    return true;
}

void PlayerBase::BallHitEvent() {
    if (!HasPendingHit() || Status() == MatchStatus::NotPlaying) return;

    Launch(std::exchange(pendingHit_, {}));
    if (PlayerBase* receiver = std::exchange(PassingTarget, nullptr)) {
        receiver->ActivateBehaviour(BehaviourId::BallChasingWithoutCondition);
    }
    IsThrowHolder = IsGoalKickHolder = IsCornerHolder = isGKUntouchable_ = false;
}

void PlayerBase::Launch(const PendingHit& hit) {
    Ball& ball = *Context().ball;
    if (hit.kind == BallHitAnimationEvent::Shoot) {
        const bool isHeader = hit.clip == Clip::Header_R || hit.clip == Clip::GroundHeader_R;
        ball.Shoot(hit.vector * (isHeader ? EngineOptions_BallHitAnimations::Current().Header_VelMulti : 1.0f), *this);
    } else if (hit.kind == BallHitAnimationEvent::LongBall) {
        ball.Cross(hit.vector, *this, IsThrowHolder);
    } else if (IsThrowHolder) {
        ball.Pass(MoveTowards(Position(), hit.vector, kMaxThrowInDistance), *this, hit.speedMod, true);
    } else {
        const bool runsOn = team_->Team.TeamTactics->RollPassAndRunChance(team_->BallProgress());
        ball.Pass(hit.vector, *this, hit.speedMod, false);
        if (runsOn) ActivateBehaviour(BehaviourId::PassAndRunBehaviour);
    }
}

void PlayerBase::Tackle() {
    if (Context().ball->HolderPlayer != nullptr && !isHoldingBall_) timers_.Run(Slide());
}

Task<> PlayerBase::Slide() {
    EventManager::Trigger(PlayerSlideTackleEvent{this});
    CurrentAct = Acts::Tackling;
    controller_->SetPhysicsEnabled(false);
    controller_->Animator().SetTrigger(Clip::Tackling);
    Stage().MarkGrass(GrassMark::Tackle, Position(), Rotation());

    co_await Delay(kTacklingResponseTime);
    if (bodyHandle_) ResolveTackle();
    co_await Delay(kRecoveryTimeForTackler);
    Recover();
}

void PlayerBase::ResolveTackle() {
    Ball& ball = *Context().ball;
    PlayerBase* holder = ball.HolderPlayer;
    if (holder == nullptr || holder->IsGK() || IsTeammateOf(*holder)) return;
    if (Distance(holder->Position(), Position()) >= kTacklingDistance) return;

    if (WinsTackle(matchPlayer_, holder->matchPlayer_)) {
        AnnounceBallWon(*this, *holder);
        holder->timers_.Run(holder->GoDown());
        ball.Release();
        return;
    }
    if (holder->MoveSpeed() > kSpinSpeed && !holder->HasPendingHit() &&
        !holder->controller_->IsAnimationABlocker(kSpinBlockers)) {
        holder->controller_->Animator().SetTrigger(Clip::Spin);
    }
    CurrentAct = Acts::TacklingFailed;
}

Task<> PlayerBase::GoDown() {
    EventManager::Trigger(PlayerTackledEvent{this});
    controller_->SetPhysicsEnabled(false);
    controller_->Animator().SetTrigger(Clip::Tackled);

    co_await Delay(kRecoveryTimeForTackled);
    CurrentAct = Acts::Stunned;
    Recover();
}

bool PlayerBase::OnBallTouch(float touchHeight, float impulse) {
    if (!isHoldingBall_) {
        Log::Info("Ball control: impulse:{}, height:{}", impulse, touchHeight);
        const EngineSettings& settings = EngineSettings::Current();
        const float difficulty = settings.BallControlHeightMultiplierCurve(touchHeight) *
                                 settings.BallControlDifficultyCurveByImpactPulseCurve(
                                     std::min(impulse, settings.BallControlMaxBallImpulse));
        if (Random::Range(0.5f * difficulty, difficulty) < matchPlayer_.ActualBallControl) return true;
    }
    timers_.Run(DisablePlayerForAWhile(kBallControlFailDisablingTime));
    return false;
}

void PlayerBase::OnBallHold() {
    isHoldingBall_ = true;
    ballHoldTime_ = Time::Now();
    ResetBehaviours();
}

void PlayerBase::OnBallRelease() {
    isHoldingBall_ = false;
    // However he lost the ball, a clip that is cut short must not leave him waiting for its contact frame.
    pendingHit_ = {};
}

void PlayerBase::OnCollision(const Collision& collision) {
    if (!isHoldingBall_ || isGK_ || !IsPhysicsEnabled() || !HasFlag(Status(), MatchStatus::Playing)) return;

    const PlayerSpan opponents = Context().opponents;
    const auto found = FindBy(opponents, &collision.other.Owner(), &PlayerBase::body_);
    if (found == opponents.end() || (*found)->IsGK()) return;

    PlayerBase& challenger = **found;
    if (!WinsShoulderCharge(challenger.matchPlayer_, matchPlayer_)) return challenger.Struggle();

    AnnounceBallWon(challenger, *this);
    Struggle();
}

void PlayerBase::Struggle() {
    if (isHoldingBall_) Context().ball->Release();
    EventManager::Trigger(PlayerDisbalancedEvent{this});
    controller_->Animator().SetTrigger(Clip::Struggle);
    timers_.Run(DisablePlayerForAWhile(kStruggleTime));
}

Task<> PlayerBase::DisablePlayerForAWhile(float seconds) {
    // A pause can begin earlier in the very frame in which he stumbles.
    const float timeScale = Time::Scale() > 0.0f ? Time::Scale() : 1.0f;
    const std::chrono::milliseconds duration{RoundToInt(seconds * 1000.0f / timeScale)};
    Log::Info("disable for :{}", duration.count());

    controller_->SetPhysicsEnabled(false);
    co_await Delay(duration);
    Recover();
}

void PlayerBase::Recover() {
    if (bodyHandle_) controller_->SetPhysicsEnabled(true);
}

}  // namespace korvel::match
