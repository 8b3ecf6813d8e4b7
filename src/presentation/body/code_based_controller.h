#pragma once

#include "engine/scene/object.h"
#include "match/players/player_controller.h"

namespace korvel {
class Rigidbody;
}

namespace korvel::presentation {

class PlayerAnimator;
class PlayerBallPoint;
class PlayerGraphic;
class PlayerUI;

/// A body that is placed by code each step, never pushed along by forces. Where he goes and where he faces are steered
/// apart, so he can run one way while he turns to look another.
class CodeBasedController : public Component, public match::IPlayerController {
public:
    /// All on the same object.
    struct Parts {
        Rigidbody& rigidbody;
        CapsuleCollider& collider;
        PlayerAnimator& playerAnimator;
        PlayerBallPoint& ballPoint;
        PlayerGraphic& playerGraphic;
        PlayerUI& playerUI;
    };

    explicit CodeBasedController(const Parts& parts) : parts_(parts) {}

    /// Makes his behaviours log what they decide.
    bool debugger = false;

    void SetPlayer(int number, match::PlayerBase& player, std::shared_ptr<Material> kitMaterial) override;
    void SetAsLineReferee() override;

    Object& BodyObject() const override { return Owner(); }
    CapsuleCollider& BodyCollider() const override { return parts_.collider; }
    match::PlayerBase& BasePlayer() const override { return *player_; }
    match::IPlayerAnimator& Animator() const override;
    bool IsDebuggerEnabled() const override { return debugger; }

    Vec3 Direction() const override { return direction_; }
    float MoveSpeed() const override { return moveSpeed_; }
    float TargetMoveSpeed() const override { return targetMoveSpeed_; }

    bool IsPhysicsEnabled() const override { return isPhysicsEnabled_; }
    void SetPhysicsEnabled(bool isEnabled) override;

    bool MoveTo(float deltaTime, Vec3 to, bool faceTowards, match::MovementType movementType) override;
    bool LookTo(float deltaTime, Vec3 direction) override;
    void Stop(float deltaTime) override;
    void SetInstantPosition(Vec3 position) override;
    void SetInstantRotation(Quat rotation) override;
    void ProcessMovement(float deltaTime) override;
    void Up(float deltaTime, match::MatchStatus matchStatus, match::Ball& ball) override;
    void SetHeadLook(float deltaTime, Vec3 target, float weight) override;

    std::optional<match::PlayerAnimatorVariable> HitBall(Vec3 targetVelocity, match::PlayerAnimatorVariable requested,
                                                         float ballHoldTime, bool disableVolley) override;
    void BallHitEvent() override;
    bool IsAnimationABlocker(std::span<const match::PlayerAnimatorVariable> clips) const override;

    void SetOffside(bool isShown) override;
    void SetUI(bool isShown) override;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    struct Turn {
        float rate;   ///< Share of the remaining turn made per second.
        float angle;  ///< Degrees.
    };

    void FitBody(const match::PlayerBase& player);
    Turn TurnToward(Vec3 wanted) const;
    void Steer(float deltaTime, Vec3 wanted, match::MovementType movementType);
    float FacingTolerance() const;
    bool IsFrozen() const;
    void AnimateMovement(float deltaTime, bool isFrozen);
    void RunOut(float deltaTime);
    void CarryBall(float deltaTime, match::Ball& ball) const;

    Parts parts_;
    match::PlayerBase* player_ = nullptr;
    Vec3 direction_{0.0f};
    /// That of his latest step, dying away while play is stopped.
    Vec3 momentum_{0.0f};
    float moveSpeed_ = 0.0f;
    float targetMoveSpeed_ = 0.0f;
    bool isPhysicsEnabled_ = false;
};

}  // namespace korvel::presentation
