// What a player does with the ball.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/startup/front_end_services.h"
#include "match/ball/ball.h"
#include "match/ball/ball_options.h"
#include "match/flow/match_manager.h"
#include "match/players/engine_settings.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"
#include "match/team/tactics.h"

namespace korvel::match {
namespace {

using Clip = PlayerAnimatorVariable;

/// Scaled seconds out of play after a touch that he could not control.
constexpr float kBallControlFailDisablingTime = 0.4f;
// Metres. Launch shortens a longer throw to this length and keeps its direction.
constexpr float kMaxThrowInDistance = 15.0f;

/// Seconds that this clip keeps a perfectly agile player out of play; none for a plain kick.
std::optional<float> RecoveryAfter(Clip clip) {
    const auto& options = EngineOptions_BallHitAnimations::Current();
    if (clip == Clip::Header_R) return options.blockForHeader;
    if (clip == Clip::Volley_R) return options.blockForVolley;
    if (clip == Clip::GroundHeader_R) return options.blockForGroundHeader;
    return std::nullopt;
}

MatchStatus Status() { return MatchManager::Current()->Status(); }

}  // namespace

// Only starts the kick, as Cross and Shoot do. The ball leaves in BallHitEvent, and nothing
// happens if StartHit refuses.
void PlayerBase::Pass(Vec3 targetPoint, float speedMod) {
    if (StartHit(BallHitAnimationEvent::Pass, targetPoint, Clip::Pass_R, speedMod)) {
        log::Info(log::kMatch, "[PlayerBase] Pass to {}", targetPoint);
    }
}

void PlayerBase::Cross(Vec3 targetPoint) {
    if (!StartHit(BallHitAnimationEvent::LongBall, targetPoint,
                  isGKUntouchable_ ? Clip::GKDegage_R : Clip::LongBall_R)) {
        return;
    }
    log::Info(log::kMatch, "[PlayerBase] LongBall (Cross)!");
    if (isGK_) return;

    log::Info(log::kMatch, "MyPlay =============== Long Pass");
    MatchClips().PlayLongpassclip();
}

void PlayerBase::Shoot(Vec3 targetVelocity) {
    if (StartHit(BallHitAnimationEvent::Shoot, targetVelocity, Clip::Shoot_R))
        log::Info(log::kMatch, "[PlayerBase] Shoot!");
}

// Meant to be called step after step, since he may need several to turn. True means that he faces
// the target and the pass has been asked for; it does not tell whether StartHit accepted it.
bool PlayerBase::PassToTarget(float deltaTime, Vec3 targetPosition) {
    if (!LookTo(deltaTime, targetPosition - Position())) return false;
    Pass(targetPosition, 1.0f);
    return true;
}

// Top speed counts four times as much as acceleration: ratings of 80 and 60 give 64 + 12 = 76. The
// stored ratings are used, without the engine-wide modifiers.
float PlayerBase::SpeedModForPassing() const {
    const float pace = 0.2f * matchPlayer_.actualAcceleration + 0.8f * matchPlayer_.actualTopSpeed;
    return EngineSettings::Current().passPowerReceiverSpeedCurve(pace);
}

// Starts the clip and notes the hit for BallHitEvent to carry out. `vector` is a velocity for a
// shot and a point on the pitch for a pass or cross, which is why his own position is subtracted
// only for the latter. If no clip is played, a hit noted earlier is left as it was.
bool PlayerBase::StartHit(BallHitAnimationEvent kind, Vec3 vector, Clip clip, float speedMod) {
    if (!isHoldingBall_) return false;

    const bool isShot = kind == BallHitAnimationEvent::Shoot;
    const auto played = controller_->HitBall(isShot ? vector : vector - Position(), clip, ballHoldTime_, !isShot);
    if (!played) return false;

    log::Info(log::kMatch, "Ball hit animation: {}", *played);
    // The recovery goes by the clip that the controller really played, which need not be the one
    // asked for. Lower agility stretches it: 0.5 s becomes 0.625 s at an agility of 80.
    if (const auto recovery = RecoveryAfter(*played)) {
        timers_.Run(DisablePlayerForAWhile(*recovery / (matchPlayer_.actualAgility / 100.0f)));
    }
    pendingHit_ = {kind, *played, vector, speedMod};
    return true;
}

void PlayerBase::BallHitEvent() {
    if (!HasPendingHit() || Status() == MatchStatus::NotPlaying) return;

    // The pending hit is taken out before the launch, so a second contact event from the same clip
    // finds nothing to do. The set-piece state is cleared only afterwards, because Launch still
    // reads from it whether this is a throw-in.
    Launch(std::exchange(pendingHit_, {}));
    if (PlayerBase* receiver = std::exchange(plan_.passingTarget, nullptr)) {
        receiver->Decisions().ActivateBehaviour(BehaviourId::BallChasingWithoutCondition);
    }
    setPiece_ = {};
    isGKUntouchable_ = false;
}

void PlayerBase::Launch(const PendingHit& hit) {
    Ball& ball = *Context().ball;
    if (hit.kind == BallHitAnimationEvent::Shoot) {
        const bool isHeader = hit.clip == Clip::Header_R || hit.clip == Clip::GroundHeader_R;
        ball.Shoot(hit.vector * (isHeader ? EngineOptions_BallHitAnimations::Current().headerVelMulti : 1.0f), *this);
    } else if (hit.kind == BallHitAnimationEvent::LongBall) {
        ball.Cross(hit.vector, *this, setPiece_.isThrowHolder);
    } else if (setPiece_.isThrowHolder) {
        // A throw aimed 22 m away lands 15 m away on the same line; a nearer target is kept as it
        // is.
        ball.Pass(MoveTowards(Position(), hit.vector, kMaxThrowInDistance), *this, hit.speedMod, true);
    } else {
        // The chance is rolled on the ball's progress before the kick moves it, and the run starts
        // only once the ball has been passed. Throw-ins take the branch above and never lead to a
        // run.
        const bool runsOn = team_->team.teamTactics->RollPassAndRunChance(team_->BallProgress());
        ball.Pass(hit.vector, *this, hit.speedMod, false);
        if (runsOn) decisions_.ActivateBehaviour(BehaviourId::PassAndRunBehaviour);
    }
}

bool PlayerBase::OnBallTouch(float touchHeight, float impulse) {
    if (!isHoldingBall_) {
        log::Info(log::kMatch, "Ball control: impulse:{}, height:{}", impulse, touchHeight);
        const EngineSettings& settings = EngineSettings::Current();
        const float difficulty = settings.ballControlHeightMultiplierCurve(touchHeight) *
                                 settings.ballControlDifficultyCurveByImpactPulseCurve(
                                     std::min(impulse, settings.ballControlMaxBallImpulse));
        // The roll falls between half the difficulty and all of it. At a difficulty of 80, a ball
        // control of 40 or less always fails, above 80 always succeeds, and 60 succeeds about half
        // the time.
        if (random::Range(0.5f * difficulty, difficulty) < matchPlayer_.actualBallControl) return true;
    }
    timers_.Run(DisablePlayerForAWhile(kBallControlFailDisablingTime));
    return false;
}

// The time noted here is handed to the controller by StartHit when he next plays the ball.
// Behaviours chosen while he was without the ball are reset.
void PlayerBase::OnBallHold() {
    isHoldingBall_ = true;
    ballHoldTime_ = Time::Now();
    decisions_.ResetBehaviours();
}

void PlayerBase::OnBallRelease() {
    isHoldingBall_ = false;
    // However he lost the ball, a clip that is cut short must not leave him waiting for its contact frame.
    pendingHit_ = {};
}

Task<> PlayerBase::DisablePlayerForAWhile(float seconds) {
    // A pause can begin earlier in the very frame in which he stumbles.
    const float timeScale = Time::Scale() > 0.0f ? Time::Scale() : 1.0f;
    // Turns scaled seconds into the real time to wait: 0.4 s at double speed is 200 ms. The scale
    // is read once, so a later change of speed does not alter a wait that has begun.
    const std::chrono::milliseconds duration{RoundToInt(seconds * 1000.0f / timeScale)};
    log::Info(log::kMatch, "disable for :{}", duration.count());

    controller_->SetPhysicsEnabled(false);
    co_await Delay(duration);
    Recover();
}

void PlayerBase::Recover() {
    // The wait can outlast his body, so physics is switched back on only while there is still a
    // handle to it.
    if (bodyHandle_) controller_->SetPhysicsEnabled(true);
}

}  // namespace korvel::match
