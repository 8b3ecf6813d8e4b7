#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "foundation/animation/animation_query.h"

// The small components that stand on a body beside its `Animator`.
namespace korvel::presentation {

class FootShadow;

/// Tells the body's player of the contact frame of a kick, throw or header.
class PlayerEventReceiver : public Component {
public:
    static constexpr std::string_view kBallHitEvent = "BallHitEvent";

    explicit PlayerEventReceiver(Animator& animator);
};

/// Rolls the ball along at a dribbler's feet. Where it lies between his touches is part of each gait.
class DribbleAnimator : public Component {
public:
    /// How much faster than walking pace he moves (m/s).
    float speed = 0.0f;

    /// Within the body.
    Quat Roll() const { return AngleAxis(rolledDegrees_, kRight); }

    void OnAnimate() override;

private:
    float rolledDegrees_ = 0.0f;
};

KORVEL_ENUM(BallSituation, GK, ThrowIn, Normal);

/// Where a body carries the ball: in a keeper's hands, over a thrower's head, or at the feet. Each anchor is a bone
/// without skin that the clips move, so the ball comes to the foot or the head for a kick.
class PlayerBallPoint : public Component {
public:
    using Situation = BallSituation;

    /// `ballPoints` names a root bone for each situation.
    PlayerBallPoint(const Animator& animator, const DribbleAnimator& dribble,
                    const std::array<std::string_view, kEnumCount<Situation>>& ballPoints);

    Vec3 GetPosition(Situation situation) const { return Owner().TransformPoint(InModel(situation).position); }
    Quat GetRotation(Situation situation) const;
    BonePose InModel(Situation situation) const { return animator_.SampleBone(bones_[Index(situation)]); }

private:
    const Animator& animator_;
    const DribbleAnimator& dribble_;
    std::array<int, kEnumCount<Situation>> bones_;
};

/// Turns the head toward what a player watches, as far as a neck allows. Left alone, it turns back.
class HeadLook : public Component {
public:
    explicit HeadLook(Animator& animator)
        : animator_(animator), head_(animator.RestPosition(animator.GetBone("Head"))) {}

    void SetTarget(float deltaTime, Vec3 targetWorldPosition, float weight);

    void OnAnimatorIK() override;

private:
    Animator& animator_;
    /// Within the body, at rest: asking where the clips have it would cost a whole pose each frame.
    Vec3 head_;
    /// Within the body too, or it would drag the head round whenever he is put somewhere else.
    Vec3 target_ = head_ + kForward;
    float weight_ = 0.0f;
    bool isAimed_ = false;
};

/// Puts a keeper's hands on the ball.
class IKController : public Component, public IDynamicFloat {
public:
    IKController(Animator& animator, const PlayerBallPoint& ballPoint)
        : animator_(animator),
          ballPoint_(ballPoint),
          leftBone_(animator.GetBone("LeftHand")),
          rightBone_(animator.GetBone("RightHand")) {}

    AnimationCurve weightCurve;
    /// Whole blends per second.
    float curveSpeed = 1.0f;
    /// The wrists, seen from the ball.
    BonePose leftHand, rightHand;

    void LerpTo(float target);

    float GetFloat() const override { return weight_; }
    void SetFloat(float weight) override;
    void OnAnimatorIK() override;

private:
    void AimHands();

    Animator& animator_;
    const PlayerBallPoint& ballPoint_;
    int leftBone_, rightBone_;
    AnimationQuery currentAnimation_;
    float weight_ = 0.0f;
};

/// The shadow that a body stands on and the darker spot under each boot, borrowed from the stadium if there is one.
class BodyShadows : public Component {
public:
    explicit BodyShadows(const Animator& animator) : animator_(animator) {}

    /// How far ahead of the ankle the middle of a foot's shadow lies (m).
    float footShadowForwardOffset = 0.2f;

    void OnCreate() override;
    void OnPreDraw() override;
    void OnDestroy() override;

private:
    struct Foot {
        int bone;
        Handle<FootShadow> shadow;
    };

    const Animator& animator_;
    Handle<Object> shadow_;
    std::vector<Foot> feet_;
    int hips_ = animator_.GetBone("Hips");
};

}  // namespace korvel::presentation
