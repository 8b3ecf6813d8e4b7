/*
 * Decides when the keeper gets the ball in his hands and how hard a touch is to hold. Behave
 * records whether he stands in his own penalty area, and OnBallHold later reads that flag to tell
 * a catch from a ball he may only play with his feet. A catch makes him untouchable and stamps
 * caughtAt_, from which the distribution behaviours count how long he may keep it. The shield
 * behaviour tells him whether he is diving, which changes both the touch and the animation.
 */
#include "match/behaviours/goalkeeper/goalkeeper.h"

#include "engine/core/time.h"
#include "match/behaviours/goalkeeper/shield.h"
#include "match/flow/pitch.h"

namespace korvel::behaviours {
namespace {

using Clip = match::PlayerAnimatorVariable;

/// Seconds after a touch in which he cannot take the ball.
constexpr float kNextBallTouchOffset = 1.0f;
/// In a dive, a ball is the harder to hold the higher it is (m).
const Curve kDivingImpactByBallHeight{{0.0f, 2.0f}, {0.5f, 10.0f}, {1.0f, 25.0f}, {1.5f, 60.0f}, {2.0f, 120.0f}};
constexpr float kBallHeightToImpactMod = 10.0f;
constexpr float kMinBallHeightToFlapAt = 0.5f;
constexpr float kMaxBallHeightForLowSave = 0.6f;

Rect SecureArea(const GoalNet& goal) {
    using namespace match::pitch;
    // The corner must be the one with the lowest x, so for a goal that faces down the x axis the
    // area starts a full depth before the goal line.
    const float minX = goal.position.x - (goal.direction.x > 0.0f ? 0.0f : kPenaltyAreaDepth);
    const Vec2 corner{minX, goal.position.z - kPenaltyAreaWidth * 0.5f};
    return {corner, corner + Vec2{kPenaltyAreaDepth, kPenaltyAreaWidth}};
}

}  // namespace

// The list must contain a GKShieldBehaviour, because the lookup is dereferenced here and the
// reference is kept for the keeper's life.
GK::GK(match::GameTeam& team, const match::MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial,
       match::BehaviourList behaviours)
    : PlayerBase(&team, matchPlayer, std::move(kitMaterial), std::move(behaviours)),
      shield_(static_cast<const GKShieldBehaviour&>(*Decisions().FindBehaviour(BehaviourId::GKShieldBehaviour))) {}

void GK::Behave(bool isInputControlled) {
    PlayerBase::Behave(isInputControlled);
    // Refreshed after the base has run, so a ball taken during PlayerBase::Behave is judged by
    // where he stood a tick earlier.
    canWeSecureTheBall_ = SecureArea(*Context().goalNet).Contains({Position().x, Position().z});
}

Vec3 GK::GetFieldPosition(TeamBehaviour, Vec3, const PlayerBase*, float) const {
    return Context().goalNet->position + Context().goalNet->direction;
}

bool GK::IsOnJump() const { return shield_.IsOnJump(); }

bool GK::OnBallTouch(float touchHeight, float impulse) {
    if (Time::Now() < nextBallTouch_) return false;
    // The wait starts whether or not the touch succeeds: after a fumble at 12.0 s he is refused
    // until 13.0.
    nextBallTouch_ = Time::Now() + kNextBallTouchOffset;

    // Cubing makes a touch of twice the impulse eight times as hard to hold; in a dive, a ball at
    // 0.5 m adds another 10 * 10 = 100.
    float impact = impulse * impulse * impulse;
    if (IsOnJump()) impact += kBallHeightToImpactMod * kDivingImpactByBallHeight.Evaluate(touchHeight);
    if (PlayerBase::OnBallTouch(touchHeight, impact)) return true;

    if (!IsOnJump() && touchHeight >= kMinBallHeightToFlapAt) Animator().SetTrigger(Clip::GKMiss);
    return false;
}

void GK::OnBallHold() {
    PlayerBase::OnBallHold();
    const Ball& ball = *Context().ball;
    log::Info(log::kBehaviours, "Ball hold {}", canWeSecureTheBall_ ? "True" : "False");
    log::Info(log::kBehaviours, "Last holder {}",
              ball.lastHolder != nullptr ? std::string_view(ball.lastHolder->Name()) : "");

    const bool isBackPass = ball.lastHolder != nullptr && ball.lastHolder->IsTeammateOf(*this);
    if (isBackPass || !canWeSecureTheBall_) return;

    SetGKUntouchable(true);
    caughtAt_ = Time::Now();
    if (SetPiece().isGoalKickHolder) return;

    Animator().LerpHandsTo(1.0f);
    if (ball.Position().y < kMaxBallHeightForLowSave && !IsOnJump()) Animator().SetTrigger(Clip::GKBallSave_Low);
}

void GK::OnBallRelease() {
    PlayerBase::OnBallRelease();
    Animator().LerpHandsTo(0.0f);
    log::Info(log::kBehaviours, "Ball released.");
}

}  // namespace korvel::behaviours
