#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "match/flow/match_status.h"

namespace korvel {
class CapsuleCollider;
class Material;
class Object;
}  // namespace korvel

namespace korvel::match {

class Ball;
class PlayerBase;

/// The effort of a move: a quarter, three quarters or all of the player's top speed.
KORVEL_ENUM(MovementType, Relax, Normal, BestHeCanDo);

/// The parameters of a body's animation state machine.
KORVEL_ENUM(PlayerAnimatorVariable, Horizontal, Vertical, MoveSpeed, Agility, IsHoldingBall, Pass_R, LongBall_R,
            Shoot_R, Shoot_L, Tackling, Tackled, ThrowInIdle, IsHappy, Struggle, Header_R, Volley_R, Spin,
            GroundHeader_R, Throw_R, GKJumpLeft, GKJumpRight, GKMiss, GKBallSave_Low, GKDegage_R, Pass_L, LongBall_L,
            Header_L, GroundHeader_L, Volley_L, Throw_L, GKDegage_L);

/// What the match may ask of a body's animation.
class IPlayerAnimator {
public:
    virtual void SetFloat(PlayerAnimatorVariable variable, float value) = 0;
    virtual float GetFloat(PlayerAnimatorVariable variable) const = 0;
    virtual void SetBool(PlayerAnimatorVariable variable, bool value) = 0;
    virtual bool GetBool(PlayerAnimatorVariable variable) const = 0;
    virtual void SetTrigger(PlayerAnimatorVariable variable) = 0;
    /// Layer 1 is the celebration.
    virtual void SetLayerWeight(int layerIndex, float value) = 0;
    /// Blends a keeper's hands onto the ball (1) or lets them go (0).
    virtual void LerpHandsTo(float weight) = 0;

protected:
    ~IPlayerAnimator() = default;
};

/// A body as the match places it: where it stands and whether it takes part in play.
class IPlayerBody {
public:
    /// Stands at the root of the scene. Its placement is the body's.
    virtual Object& BodyObject() const = 0;
    virtual CapsuleCollider& BodyCollider() const = 0;
    virtual PlayerBase& BasePlayer() const = 0;
    /// Makes his behaviours log what they decide.
    virtual bool IsDebuggerEnabled() const = 0;

    /// Without physics the ball and other players pass through him.
    virtual bool IsPhysicsEnabled() const = 0;
    virtual void SetPhysicsEnabled(bool isEnabled) = 0;
    virtual void SetInstantPosition(Vec3 position) = 0;
    virtual void SetInstantRotation(Quat rotation) = 0;

protected:
    ~IPlayerBody() = default;
};

/// A body as its player steers it, one step at a time.
class IPlayerSteering {
public:
    /// Where he is moving, which need not be where he faces.
    virtual Vec3 Direction() const = 0;
    /// Metres per second.
    virtual float MoveSpeed() const = 0;
    /// The share of his top speed that he is making for, 0 to 1.
    virtual float TargetMoveSpeed() const = 0;

    /// Steers toward a point; true once he has arrived.
    virtual bool MoveTo(float deltaTime, Vec3 to, bool faceTowards, MovementType movementType) = 0;
    /// Turns toward a direction; true once he faces it.
    virtual bool LookTo(float deltaTime, Vec3 direction) = 0;
    virtual void Stop(float deltaTime) = 0;
    /// Moves the body by one step.
    virtual void ProcessMovement(float deltaTime) = 0;
    /// Carries the ball, if he holds it.
    virtual void Up(float deltaTime, MatchStatus matchStatus, Ball& ball) = 0;
    virtual void SetHeadLook(float deltaTime, Vec3 target, float weight) = 0;

protected:
    ~IPlayerSteering() = default;
};

/// The clips with which a body strikes the ball.
class IPlayerKicks {
public:
    virtual IPlayerAnimator& Animator() const = 0;

    /// Starts the clip that strikes the ball along `targetVelocity`: the requested one, or a header or volley if the
    /// ball has only just arrived. Returns its right-footed name, or nothing while a clip that blocks hits plays.
    virtual std::optional<PlayerAnimatorVariable> HitBall(Vec3 targetVelocity, PlayerAnimatorVariable requested,
                                                          float ballHoldTime, bool disableVolley) = 0;
    /// The contact frame of that clip.
    virtual void BallHitEvent() = 0;
    /// Whether one of these clips plays or is being blended in.
    virtual bool IsAnimationABlocker(std::span<const PlayerAnimatorVariable> clips) const = 0;

protected:
    ~IPlayerKicks() = default;
};

/// What is shown over a body's head, or in a linesman's hand.
class IPlayerLabels {
public:
    /// The offside sign over his head.
    virtual void SetOffside(bool isShown) = 0;
    /// The name over his head.
    virtual void SetUI(bool isShown) = 0;
    virtual void SetAsLineReferee() = 0;

protected:
    ~IPlayerLabels() = default;
};

/// The body of a person on the pitch: a component on the root of the body template. It passes its contacts and the
/// contact frames of its kicks on to `PlayerBase::OnCollision` and `PlayerBase::BallHitEvent`. Its owner keeps it
/// whole; everybody else reaches the part they need through him.
class IPlayerController : public IPlayerBody, public IPlayerSteering, public IPlayerKicks, public IPlayerLabels {
public:
    /// Sets a fresh body up for its player.
    virtual void SetPlayer(int number, PlayerBase& player, std::shared_ptr<Material> kitMaterial) = 0;

protected:
    ~IPlayerController() = default;
};

}  // namespace korvel::match
