#include "presentation/body/touch_ups.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "match/ball/ball.h"
#include "match/flow/pitch.h"
#include "match/players/player_base.h"

namespace korvel::presentation {
namespace {

using match::pitch::kBallRadius;

/// Nobody gets further than this (m) in a frame on his own legs.
constexpr float kLongestMove = 1.2f;

/// The hips follow the clips at this rate (1/s), no faster than this (degrees a second), and never further behind.
constexpr float kHipsResponse = 22.0f;
constexpr float kFastestHips = 340.0f;
constexpr float kLargestHipsLag = 65.0f;

/// Toes below this height are on the ground (m).
constexpr float kPlantedHeight = 0.042f;
/// How far a foot may be from where the clips have it before it takes a step, at rest and from a jog on (m).
constexpr float kStretchAtRest = 0.13f, kStretchOnTheMove = 0.3f;
constexpr float kJog = 2.0f;
constexpr float kLargestStretch = 0.4f;
/// The time (s) and the height (m) of that step, and the rate at which a lifted foot returns to the clips (1/s).
constexpr float kStepTime = 0.2f;
constexpr float kStepHeight = 0.07f;
constexpr float kReturnRate = 16.0f;

/// He reaches for a ball that is due within so many seconds, in so many, and takes so many to draw back.
constexpr float kAnticipation = 0.17f, kReachTime = 0.1f, kWithdrawTime = 0.2f;
/// A boot gets this high, and hands that are not already down there this low (m).
constexpr float kHighestBoot = 1.05f, kLowestHands = 0.6f;
/// Either boot will do for a ball this near his middle (m).
constexpr float kEitherFoot = 0.25f;
/// From the ball's middle to the ankle or the wrist that touches it (m).
constexpr float kLimbToBall = kBallRadius + 0.08f;

const match::PlayerBase& PlayerOf(const Object& body) { return body.Get<match::IPlayerController>()->BasePlayer(); }

}  // namespace

void TouchUp::OnPreDraw() {
    const long frames = Time::Frame() - std::exchange(frame_, Time::Frame());
    const float moved = Distance(std::exchange(position_, Owner().Position()), Owner().Position());
    if (frames > 0) Apply(frames == 1 && moved < kLongestMove);
}

Footwork::Footwork(Animator& animator)
    : TouchUp(animator),
      hips_(animator.GetBone("Hips")),
      feet_{Foot{animator.GetBone("LeftFoot"), animator.GetBone("LeftToes")},
            Foot{animator.GetBone("RightFoot"), animator.GetBone("RightToes")}} {}

void Footwork::Apply(bool follows) {
    const BonePose left = Plant(feet_[0], feet_[1], follows), right = Plant(feet_[1], feet_[0], follows);
    SteadyHips(follows);
    animator_.TouchUpLimb(feet_[0].ankle, left);
    animator_.TouchUpLimb(feet_[1].ankle, right);
}

void Footwork::SteadyHips(bool follows) {
    const float yaw = SignedAngle(kRight, Flat(Owner().Rotation() * animator_.BoneInModel(hips_).rotation * kRight));
    const float behind = follows ? std::remainder(hipsYaw_ - yaw, 360.0f) : 0.0f;
    const float turn = std::min(std::abs(behind) * kHipsResponse, kFastestHips) * Time::Delta();
    const float lag = std::clamp(std::abs(behind) - turn, 0.0f, kLargestHipsLag * animator_.GaitShare());
    hipsYaw_ = yaw + std::copysign(lag, behind);
    animator_.TouchUpBranch(hips_, YawRotation(hipsYaw_ - yaw));
}

BonePose Footwork::Plant(Foot& foot, const Foot& other, bool follows) const {
    const Vec3 toes = animator_.BoneInModel(foot.toes).position;
    const Vec3 place = Flat(Owner().TransformPoint(toes));
    const Vec3 slip = place - std::exchange(foot.clipPlace, place);

    if (toes.y > kPlantedHeight || foot.step > 0.0f) {
        foot.offset = Lerp(foot.offset, Vec3(0.0f), kReturnRate * Time::Delta());
        foot.step = std::max(foot.step - Time::Delta() / kStepTime, 0.0f);
    } else {
        foot.offset -= slip;
        const float stretch = Lerp(kStretchAtRest, kStretchOnTheMove, animator_.Pace() / kJog);
        if (Length(foot.offset) > stretch && other.step == 0.0f) foot.step = 1.0f;
    }
    foot.offset = MoveTowards(Vec3(0.0f), foot.offset, follows ? kLargestStretch * animator_.GaitShare() : 0.0f);

    BonePose ankle = animator_.BoneInModel(foot.ankle);
    ankle.position = Owner().InverseTransformPoint(Owner().TransformPoint(ankle.position) + foot.offset);
    ankle.position.y += kStepHeight * std::sin(kPi * foot.step);
    return ankle;
}

BallReach::BallReach(Animator& animator, const CapsuleCollider& capsule)
    : TouchUp(animator),
      capsule_(capsule),
      feet_{animator.GetBone("LeftFoot"), animator.GetBone("RightFoot")},
      hands_{animator.GetBone("LeftHand"), animator.GetBone("RightHand")},
      shoulders_{animator.GetBone("LeftUpperArm"), animator.GetBone("RightUpperArm")} {}

void BallReach::Apply(bool follows) {
    if (!follows) weight_ = 0.0f;
    const std::optional<Vec3> touch = ComingTouch();
    if (touch && weight_ == 0.0f) limb_ = LimbFor(*touch);
    touch_ = touch.value_or(touch_);
    weight_ = Clamp01(weight_ + Time::Delta() / (touch && limb_ ? kReachTime : -kWithdrawTime));
    if (weight_ == 0.0f) return;

    const auto at = [this](int bone) { return animator_.BoneInModel(bone).position; };
    if (limb_ == Limb::Hands) {
        const Vec3 chest = (at(shoulders_[0]) + at(shoulders_[1])) / 2.0f;
        const Vec3 wrists = MoveTowards(touch_, chest, kLimbToBall);
        for (const int side : {0, 1}) Extend(hands_[side], wrists + (at(shoulders_[side]) - chest) / 2.0f);
    } else {
        const Vec3 ankle = MoveTowards(touch_, kUp * touch_.y, kLimbToBall);
        Extend(feet_[limb_ == Limb::RightFoot], ankle);
    }
}

std::optional<Vec3> BallReach::ComingTouch() const {
    const match::Ball* ball = match::Ball::Current();
    if (ball == nullptr || ball->holderPlayer != nullptr || !capsule_.IsEnabled()) return std::nullopt;

    // Seen from above and from him, the ball runs along a line into a circle.
    const Vec3 from = ball->Position() - Owner().Position();
    const Vec3 velocity = ball->Velocity() - PlayerOf(Owner()).Velocity();
    const Vec3 way = Normalized(Flat(velocity));
    const float radius = capsule_.radius * Owner().Scale().x + kBallRadius;
    const float toNearest = -Dot(from, way);
    const float miss = Length(Flat(from) + way * toNearest);
    if (toNearest <= 0.0f || miss > radius) return std::nullopt;

    const float seconds = std::max(toNearest - std::sqrt(radius * radius - miss * miss), 0.0f) / Length(Flat(velocity));
    Vec3 touch = from + velocity * seconds;
    touch.y = std::max(touch.y, kBallRadius);
    if (seconds > kAnticipation || touch.y > capsule_.height * Owner().Scale().y + kBallRadius) return std::nullopt;
    return Owner().InverseTransformPoint(Owner().Position() + touch);
}

std::optional<BallReach::Limb> BallReach::LimbFor(Vec3 touch) const {
    const match::PlayerBase& player = PlayerOf(Owner());
    if (player.IsOnJump() || (player.IsGK() && touch.y > kLowestHands)) return Limb::Hands;
    if (touch.y > kHighestBoot || touch.z < 0.0f || animator_.GaitShare() < 1.0f) return std::nullopt;

    const auto lift = [this](int side) { return animator_.BoneInModel(feet_[side]).position.y; };
    const bool isRight = std::abs(touch.x) > kEitherFoot ? touch.x > 0.0f : lift(1) >= lift(0);
    return isRight ? Limb::RightFoot : Limb::LeftFoot;
}

void BallReach::Extend(int end, Vec3 goal) const {
    const BonePose pose = animator_.BoneInModel(end);
    const float share = glm::smoothstep(0.0f, 1.0f, weight_);
    // A boot comes up level, whatever the stride was doing with it.
    const Quat rotation = limb_ == Limb::Hands ? pose.rotation : YawRotation(SignedAngle(kForward, Flat(goal)));
    animator_.TouchUpLimb(end, Mix(pose, BonePose{goal, rotation}, share));
}

}  // namespace korvel::presentation
