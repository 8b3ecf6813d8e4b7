#include "presentation/body/keeper_poise.h"

#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/players/player_base.h"

namespace korvel::presentation {
namespace {

/// He stands still while his real place is within the slack, and keeps up with a sprint at the end of the leash (m).
constexpr float kSlack = 0.35f;
constexpr float kLeash = 1.0f;
constexpr float kSprint = 6.0f;
/// How fast he is drawn back to his real place when the ball is about to get there (m/s), and from how far ahead (s).
constexpr float kCatchUpSpeed = 2.5f;
constexpr float kLookAhead = 0.7f;
constexpr float kNearBall = 2.5f;

/// A save that takes him no further than this (m) is made standing.
constexpr float kLongestBlock = 0.9f;
constexpr float kBlockFade = 0.08f;
/// His hands meet the ball this far in front of him (m).
constexpr float kHandsAhead = 0.3f;
/// His capsule stops a ball that passes within the first of these (m) and none beyond the second, of which his hands
/// then stay this far short.
constexpr float kSureSave = 0.4f, kSureMiss = 0.5f;
constexpr float kShortfall = 0.3f;
/// The heights at which the low, the plain and the high clips have his hands (m).
constexpr float kLowHands = 0.25f, kPlainHands = 1.0f, kHighHands = 1.9f;
/// How quickly he adjusts to a deflection or a bounce (1/s).
constexpr float kReachResponse = 12.0f;

float ReachAt(float height) {
    return InverseLerp(kPlainHands, kHighHands, height) - InverseLerp(kPlainHands, kLowHands, height);
}

}  // namespace

KeeperPoise::KeeperPoise(const match::PlayerBase& keeper)
    : keeper_(keeper),
      animator_(*Owner().Get<Animator>()),
      block_(animator_.GetState("GKBlock")),
      ballInHands_(animator_.GetBone("BallInHands")) {}

void KeeperPoise::BeginSave(Vec3 target) {
    reach_ = 0.0f;
    animator_.SetReach(reach_);
    diveWay_ = kForward * std::copysign(1.0f, target.z - keeper_.Position().z);
    if (Distance(target, keeper_.Position()) > kLongestBlock) return;
    diveWay_ = Vec3(0.0f);
    animator_.SetTrigger(StateMachine::kNone);
    animator_.Play(block_, kBlockFade);
}

void KeeperPoise::LateUpdate() {
    if (keeper_.Context().matchStatus == match::MatchStatus::Playing && Time::Delta() > 0.0f) {
        const std::optional<Arrival> arrival = NextArrival();
        const bool isAtTheBall = Distance(keeper_.Context().ball->Position(), keeper_.Position()) < kNearBall;
        if (arrival && keeper_.IsOnJump()) {
            reach_ = Lerp(reach_, ReachAt(arrival->point.y), kReachResponse * Time::Delta());
            animator_.SetReach(reach_);
            animator_.SetShift(ShiftToMeet(*arrival));
        } else if (arrival || isAtTheBall || keeper_.IsHoldingBall()) {
            animator_.SetShift(MoveTowards(animator_.Shift(), Vec3(0.0f), kCatchUpSpeed * Time::Delta()));
        } else {
            animator_.SetShift(ShiftToStandSet());
        }
    }
    position_ = keeper_.Position();
    shown_ = position_ + animator_.Shift();
}

std::optional<KeeperPoise::Arrival> KeeperPoise::NextArrival() const {
    const match::Ball& ball = *keeper_.Context().ball;
    const float closingSpeed = -Dot(ball.Velocity(), keeper_.GoalDirection());
    const float way = Dot(ball.Position() - keeper_.Position(), keeper_.GoalDirection()) - kHandsAhead;
    if (way <= 0.0f || way >= closingSpeed * kLookAhead) return std::nullopt;
    const float seconds = way / closingSpeed;
    return Arrival{ball.Position() + (ball.Velocity() + physics::kGravity * (seconds / 2.0f)) * seconds, seconds};
}

Vec3 KeeperPoise::ShiftToStandSet() const {
    const Vec3 shift = shown_ - keeper_.Position();
    const float strain = InverseLerp(kSlack, kLeash, Length(shift));
    return MoveTowards(Vec3(0.0f), shift, std::min(Length(shift) - kSprint * strain * strain * Time::Delta(), kLeash));
}

/// He flies until his hands are on the ball's line, and no further. Of a ball that will beat him he falls short.
Vec3 KeeperPoise::ShiftToMeet(const Arrival& ball) const {
    const Vec3 flight = (keeper_.Position() - position_) * (ball.seconds / Time::Delta());
    const float gap = Dot(ball.point - keeper_.Position() - flight, diveWay_);
    const float shortfall = kShortfall * InverseLerp(kSureSave, kSureMiss, gap);

    const Vec3 shift = MoveTowards(animator_.Shift(), Vec3(0.0f), kCatchUpSpeed * Time::Delta());
    const Vec3 hands = Owner().TransformPoint(animator_.SampleBone(ballInHands_).position) + shift;
    const float overshoot = std::clamp(Dot(hands - ball.point, diveWay_) + shortfall, 0.0f, kSprint * Time::Delta());
    return MoveTowards(Vec3(0.0f), shift - diveWay_ * overshoot, kLeash);
}

}  // namespace korvel::presentation
