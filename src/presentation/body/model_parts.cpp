/*
 * Small parts of a body do their work in callbacks around its animation: they pass the contact
 * frame up to the player, roll the ball, aim head and hands, and move the shadows. Targets for the
 * head and weights for the hands are set from outside, and OnAnimatorIK then hands them to the
 * animator. The hands are aimed from the ball's own anchor, so they follow it through a clip.
 * Shadows are placed last, before drawing.
 */
#include "presentation/body/model_parts.h"

#include <algorithm>

#include "engine/core/time.h"
#include "match/flow/pitch.h"
#include "match/players/player_controller.h"
#include "presentation/graphics/event_renderers.h"

namespace korvel::presentation {

PlayerEventReceiver::PlayerEventReceiver(Animator& animator) {
    animator.onEvent.Connect(*this, [this](std::string_view name) {
        if (name != kBallHitEvent) return;
        // The player is looked up at each event, so a body with no controller above it ignores the
        // contact frame.
        if (auto* parentPlayer = Owner().GetInParents<match::IPlayerController>()) parentPlayer->BallHitEvent();
    });
}

void DribbleAnimator::OnAnimate() {
    // Distance over radius is the turn in radians: a ball that rolls one radius along turns about
    // 57 degrees. A speed below zero counts as standing still.
    rolledDegrees_ += Degrees(std::max(speed, 0.0f) * Time::Delta() / match::pitch::kBallRadius);
    if (rolledDegrees_ >= 360.0f) rolledDegrees_ = std::fmod(rolledDegrees_, 360.0f);
}

PlayerBallPoint::PlayerBallPoint(const Animator& animator, const DribbleAnimator& dribble,
                                 const std::array<std::string_view, kEnumCount<Situation>>& ballPoints)
    : animator_(animator), dribble_(dribble) {
    std::transform(ballPoints.begin(), ballPoints.end(), bones_.begin(),
                   [&](std::string_view name) { return animator.GetBone(name); });
}

Quat PlayerBallPoint::GetRotation(Situation situation) const {
    // At the feet only the position comes from the bone; the rotation is the accumulated roll.
    return Owner().Rotation() * (situation == Situation::Normal ? dribble_.Roll() : InModel(situation).rotation);
}

void HeadLook::SetTarget(float deltaTime, Vec3 targetWorldPosition, float weight) {
    constexpr float kForwardDistance = 2.0f;
    constexpr float kLerpSpeed = 10.0f;
    constexpr float kLargestYaw = 40.0f;

    const Vec3 way = Flat(targetWorldPosition - Owner().Position());
    // Something 170 degrees round to one side is watched at 40 degrees to that side.
    const float yaw = std::clamp(SignedAngle(Owner().Forward(), way), -kLargestYaw, kLargestYaw);
    weight_ = Lerp(weight_, weight, deltaTime);
    target_ = Lerp(target_, head_ + kForwardDistance * (YawRotation(yaw) * kForward), kLerpSpeed * deltaTime);
    isAimed_ = true;
}

void HeadLook::OnAnimatorIK() {
    // The flag lasts for one pass. Without a new SetTarget the weight drops by 1 per second.
    if (!std::exchange(isAimed_, false)) weight_ = std::max(weight_ - Time::Delta(), 0.0f);
    animator_.SetLookAt(target_, weight_);
}

void IKController::LerpTo(float target) {
    // The old blend must stop first, or two would write weight_. The new one starts from the
    // weight reached so far.
    currentAnimation_.Stop();
    currentAnimation_ = AnimationQuery(DynamicFloatAction(*this, weight_, target, curveSpeed, weightCurve));
    currentAnimation_.Start(*this);
}

void IKController::SetFloat(float weight) {
    weight_ = weight;
    // OnAnimatorIK skips a weight of 0, so this call is what brings the end of a fade-out to the
    // animator.
    AimHands();
}

void IKController::OnAnimatorIK() {
    if (weight_ > 0.0f) AimHands();
}

void IKController::AimHands() {
    const BonePose ball = ballPoint_.InModel(BallSituation::GK);
    animator_.SetHandGoal(leftBone_, ball * leftHand, weight_);
    animator_.SetHandGoal(rightBone_, ball * rightHand, weight_);
}

void BodyShadows::OnCreate() {
    if (auto* shadows = ShadowRenderer::Current()) shadow_ = &shadows->Get();
    if (auto* shadows = FootShadowRenderer::Current()) {
        for (const char* foot : {"LeftFoot", "RightFoot"}) feet_.push_back({animator_.GetBone(foot), &shadows->Get()});
    }
}

void BodyShadows::OnPreDraw() {
    const Object& body = Owner();
    if (shadow_) shadow_->SetPosition(Flat(body.TransformPoint(animator_.BoneInModel(hips_).position)));
    for (const auto& [bone, shadow] : feet_) {
        if (!shadow) continue;
        const BonePose& foot = animator_.BoneInModel(bone);
        const Vec3 ankle = body.TransformPoint(foot.position);
        // From the foot's right, which stays level while the toes point down.
        const Vec3 forward = Normalized(Cross(body.Rotation() * foot.rotation * kRight, kUp));
        // With the ankle at 0.3 m and its rest height 0.1 m at scale 1, the sole is 0.2 m up, and
        // the shadow loses that much power.
        const float soleHeight = ankle.y - animator_.RestPosition(bone).y * body.Scale().y;
        shadow->Place(ankle + forward * footShadowForwardOffset, SignedAngle(kForward, forward),
                      std::clamp(FootShadow::kFullPower - soleHeight, 0.0f, FootShadow::kFullPower));
    }
}

void BodyShadows::OnDestroy() {
    if (shadow_) shadow_->SetActive(false);
    for (const Foot& foot : feet_) {
        if (foot.shadow) foot.shadow->Owner().SetActive(false);
    }
}

}  // namespace korvel::presentation
