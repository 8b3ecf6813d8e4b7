/*
 * Gives the goalkeeper what sets him apart from other players: a place in front of his goal, his
 * own odds of holding a ball, and the untouchable state after a catch. `Behave` notes on each turn
 * whether he stands in his own area, and `OnBallHold` relies on that note when the ball arrives.
 * The dive is known through the shield behaviour in his list.
 */
#include "behaviours/roles/goalkeeper.h"

#include "behaviours/body/keeper_poise.h"
#include "behaviours/goalkeeper/shield.h"
#include "engine/core/time.h"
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

// The area reaches from the goal line into the pitch. With a depth of 16, a goal at x = 50 that
// faces down the axis covers 34 to 50, and one at x = -50 that faces up covers -50 to -34.
Rect SecureArea(const GoalNet& goal) {
    using namespace match::Pitch;
    const float minX = goal.Position.x - (goal.Direction.x > 0.0f ? 0.0f : kPenaltyAreaDepth);
    const Vec2 corner{minX, goal.Position.z - kPenaltyAreaWidth * 0.5f};
    return {corner, corner + Vec2{kPenaltyAreaDepth, kPenaltyAreaWidth}};
}

}  // namespace

// The list must hold a `GKShieldBehaviour`, because the result of the search is dereferenced at
// once. It is searched through `Decisions()`, as `behaviours` has been moved from by then.
GK::GK(match::GameTeam& team, const match::MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial,
       match::BehaviourList behaviours)
    : PlayerBase(&team, matchPlayer, std::move(kitMaterial), std::move(behaviours)),
      shield_(static_cast<const GKShieldBehaviour&>(*Decisions().FindBehaviour(BehaviourId::GKShieldBehaviour))) {
    Body().BodyObject().Add<KeeperPoise>(*this);
}

void GK::Behave(bool isInputControlled) {
    PlayerBase::Behave(isInputControlled);
    canWeSecureTheBall_ = SecureArea(*Context().goalNet).Contains({Position().x, Position().z});
}

// The tactics passed in are ignored: his place is one `Direction` out from the goal.
Vec3 GK::GetFieldPosition(TeamBehaviour, Vec3, const PlayerBase*, float) const {
    return Context().goalNet->Position + Context().goalNet->Direction;
}

bool GK::IsOnJump() const { return shield_.IsOnJump(); }

bool GK::OnBallTouch(float touchHeight, float impulse) {
    // The pause runs from the last touch that was tried, whether he held that ball or not.
    if (Time::Now() < nextBallTouch_) return false;
    nextBallTouch_ = Time::Now() + kNextBallTouchOffset;

    // Cubing spreads soft and hard balls far apart: an impulse of 2 gives 8, one of 4 gives 64. In
    // a dive a ball at height 1 adds another 10 * 25 = 250.
    float impact = impulse * impulse * impulse;
    if (IsOnJump()) impact += kBallHeightToImpactMod * kDivingImpactByBallHeight.Evaluate(touchHeight);
    if (PlayerBase::OnBallTouch(touchHeight, impact)) return true;

    if (!IsOnJump() && touchHeight >= kMinBallHeightToFlapAt) Animator().SetTrigger(Clip::GKMiss);
    return false;
}

void GK::OnBallHold() {
    PlayerBase::OnBallHold();
    const Ball& ball = *Context().ball;
    Log::Info("Ball hold {}", canWeSecureTheBall_ ? "True" : "False");
    Log::Info("Last holder {}", ball.LastHolder != nullptr ? std::string_view(ball.LastHolder->Name()) : "");

    const bool isBackPass = ball.LastHolder != nullptr && ball.LastHolder->IsTeammateOf(*this);
    // After a back pass or outside his area he still has the ball, but is not made untouchable.
    if (isBackPass || !canWeSecureTheBall_) return;

    SetGKUntouchable(true);
    caughtAt_ = Time::Now();
    // At a goal kick the catch still counts, but the hands are left alone.
    if (SetPiece().IsGoalKickHolder) return;

    Animator().LerpHandsTo(1.0f);
    if (ball.Position().y < kMaxBallHeightForLowSave && !IsOnJump()) Animator().SetTrigger(Clip::GKBallSave_Low);
}

void GK::OnBallRelease() {
    PlayerBase::OnBallRelease();
    Animator().LerpHandsTo(0.0f);
    Log::Info("Ball released.");
}

}  // namespace korvel::behaviours
