/*
 * Decides whether a player carries the ball on, and steers him while he does. The plain run tests
 * possession, ball height, progress and, where its style asks, his markers on every tick, then
 * chases a target that trails behind the spot Aim picks. That target is kept in the player's plan,
 * not in the behaviour, which is what lets a dribble win its opening roll and then go on through
 * the same Behave.
 */
#include "match/behaviours/onball/running.h"

namespace korvel::behaviours {
namespace {

/// By `BewareMod`.
constexpr std::array kBaseCarefulness{2.3f, 1.8f, 1.3f, 0.75f};
const AnimationCurve kCarefulByFieldProgress{{0.0f, 1.0f},  {0.25f, 0.9f}, {0.5f, 0.6f},
                                             {0.75f, 0.3f}, {0.9f, 0.2f},  {1.0f, 0.1f}};
const AnimationCurve kCarefulByAngleToGoal{{0.0f, 0.0f}, {20.0f, 0.01f}, {30.0f, 0.05f}, {50.0f, 0.1f}, {90.0f, 0.4f}};

constexpr float kAimLerpSpeed = 3.0f;
constexpr float kOpponentAvoidanceDistance = 7.0f;

const AnimationCurve kDribbleChanceByFieldProgress{{0.0f, 0.0f}, {0.5f, 0.1f}, {0.75f, 0.2f}, {1.0f, 0.3f}};
const AnimationCurve kDribbleChanceBySkill{{50.0f, 0.0f}, {70.0f, 0.1f}, {80.0f, 0.2f}, {90.0f, 0.3f}, {100.0f, 0.4f}};

}  // namespace

float GoalwardPull(ForwardCurve curve, float progress) {
    return Clamp01(EngineSettings::Current().runningForwardCurves[static_cast<int>(curve)](progress));
}

bool RunForwardWithBallBehaviour::Behave(bool isAlreadyActive) {
    if (!HasTheBall() || TheBall().Position().y < style_.minBallHeight) return false;
    if (BallProgress() > style_.maxBallProgress || BallProgress() < style_.minBallProgress) return false;
    if (style_.beware && Player().CanMyMarkersChaseMe(Carefulness(*style_.beware))) return false;

    Player().Decisions().currentAct = Acts::RunningForward;
    Vec3& target = Player().Plan().runForwardBehaviourFinalPosition;
    // A fresh run starts from the way he faces; otherwise it would first swing toward the target
    // of some earlier run.
    if (!isAlreadyActive) target = Position() + Player().Direction() * 2.0f;
    // Closes a share of the gap per tick, so the run bends instead of snapping: with ticks of 0.02
    // s the share is 3 * 0.02 = 6%.
    target = Lerp(target, Aim(), Context().deltaTime * kAimLerpSpeed);
    return !RunTo(target, style_.effort);
}

float RunForwardWithBallBehaviour::Carefulness(BewareMod beware) const {
    // The table is indexed by the enum's value, so both must keep the same order. Normal at half
    // the pitch and 20 degrees off goal gives 1.3 + 0.6 + 0.01 = 1.91.
    return kBaseCarefulness[static_cast<int>(beware)] + kCarefulByFieldProgress(Player().PlayerFieldProgress()) +
           kCarefulByAngleToGoal(Angle(Player().GoalDirection(), TargetGoal().position - Position()));
}

Vec3 RunForwardWithBallBehaviour::Aim() const {
    // The way to goal is not of unit length, so even a small pull bends the run firmly.
    const float pull = GoalwardPull(style_.curve, BallProgress());
    const Vec3 ahead = Position() + 5.0f * Lerp(OwnGoal().direction, TargetGoal().position - Position(), pull);
    const Vec3 around = Player().AvoidMarkers(Context().opponents, ahead, kOpponentAvoidanceDistance);
    return Context().IsInField(around) ? around : ahead;
}

bool DribblingBehaviour::Behave(bool isAlreadyActive) {
    if (!HasTheBall()) return false;
    if (!isAlreadyActive) {
        const float skill =
            0.2f * Skills().actualTopSpeed + 0.2f * Skills().actualDribbleSpeed + 0.6f * Skills().actualBallKeeping;
        const float chance =
            kDribbleChanceBySkill(skill) * kDribbleChanceByFieldProgress(Player().PlayerFieldProgress());
        // Rolled at the start alone, so a dribble under way is not cut short by a later roll.
        // Skill 90 at progress 0.75 gives 0.3 * 0.2 = 0.06, and the >= makes a chance of 0 a sure
        // no.
        if (random::Range(0.0f, 1.0f) >= chance) return false;
    }

    // A dribble goes on from wherever his last run was heading.
    Player().Decisions().currentAct = Acts::Dribbling;
    return RunForwardWithBallBehaviour::Behave(true);
}

}  // namespace korvel::behaviours
