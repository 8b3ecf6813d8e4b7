#pragma once

#include "engine/core/animation_curve.h"
#include "engine/core/signal.h"
#include "engine/physics/physics.h"
#include "foundation/loading/singletons.h"

namespace korvel::match {

class GameTeam;
class MatchManager;
class PlayerBase;

/// The tags of the trigger volumes that stop play.
namespace zone_tags {
inline constexpr const char* kGoal = "GoalAction";
inline constexpr const char* kOut = "OutAction";
inline constexpr const char* kThrowIn = "ThrowInAction";
}  // namespace zone_tags

/// The match ball: who has it, how it is kicked, what it runs into, and where to meet it.
class Ball : public SceneObjectSingleton<Ball> {
public:
    Ball(MatchManager& match, Rigidbody& rigidbody, Collider& collider);

    /// The look of the ball goes under this.
    Object* ballAssetPoint = nullptr;
    /// Shown where a cross will land while it is in the air.
    Object* crossIndicator = nullptr;
    /// Share of the way from where it was taken to its holder's anchor that a ball has come, by progress (0 to 1).
    AnimationCurve followSpeedCurve = AnimationCurve::Linear();
    /// That progress per second. Lower makes a first touch look heavy.
    float holdedBallFollowSpeed = 1.0f;

    /// Each may be null. `LastHolder` is whoever held the ball when it was last released.
    PlayerBase* holderPlayer = nullptr;
    PlayerBase* lastHolder = nullptr;
    PlayerBase* lastTouchedPlayer = nullptr;
    /// Where the latest cross comes down.
    Vec3 crossTarget{0.0f};

    /// Called on every kick, with the kicker's side.
    Signal<GameTeam&> onBallHit;

    /// Asked for hundreds of times a frame, so it relies on the match object standing at the origin.
    Vec3 Position() const { return Owner().LocalPosition(); }
    Vec3 Velocity() const { return rigidbody_.velocity; }
    /// Null when the ball is loose.
    GameTeam* HolderTeam() const;
    bool IsOnCrossMode() const { return isOnCrossMode_; }

    void Hold(PlayerBase& player);
    void Release();
    /// Carries a held ball toward its holder's anchor. True once it is there.
    bool HolderBehave(Vec3 position, Quat rotation, float deltaTime, float speedMod);
    /// Puts the ball down, dead and loose.
    void ResetBall(Vec3 target);
    /// Lets the ball pass through a player for a second.
    void IgnoreCollisionTemporary(PlayerBase& player);

    /// A kick whose velocity is not a number does not happen: the kicker keeps the ball, and the result is false.
    bool Pass(Vec3 target, PlayerBase& hitter, float speedMod, bool ignoreOffside);
    bool Cross(Vec3 target, PlayerBase& hitter, bool ignoreOffside);
    bool Shoot(Vec3 velocity, PlayerBase& hitter);

    /// The point where that player should meet the ball.
    Vec3 BallPosition(const PlayerBase& player, float relaxation = 0.0f) const;

    /// The corner (see `MatchGround::cornerSpots`) nearest a point beyond a goal line; -1 for any other point.
    static int GetCornerIndex(Vec3 point);

private:
    struct IgnoredBody {
        Handle<Collider> body;
        float until;  ///< Unscaled time.
    };

    void OnEnable() override {}
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { OnContact(collision); }
    void OnCollisionStay(const Collision& collision) override { OnContact(collision); }
    void OnTriggerStay(Collider& zone) override;

    Vec3 WithError(Vec3 target, float skill) const;
    void BallHit(PlayerBase& hitter, Vec3 velocity, bool ignoreOffside);
    void SetCrossMode(bool isOn);

    void OnContact(const Collision& collision);
    void CheckPlayerTouch(PlayerBase& player, float impulse);

    Vec3 PredictInOpenPlay(const PlayerBase& player, float relaxation) const;
    Vec3 PredictCross(const PlayerBase& player) const;

    MatchManager& match_;
    Rigidbody& rigidbody_;
    Collider& collider_;
    LayerMask playerLayer_;
    std::vector<IgnoredBody> ignored_;

    Vec3 takenAt_{0.0f};
    float followProgress_ = 0.0f;
    /// Unscaled time before which nobody can take the ball.
    float holdBlockedUntil_ = 0.0f;
    /// Scaled times before which a player's touch is not tested, and a contact does not end a cross.
    float nextCollision_ = 0.0f;
    float crossCollisionCheck_ = 0.0f;
    bool isOnCrossMode_ = false;
    /// The upward speed that the latest cross left with.
    float crossRise_ = 0.0f;
};

}  // namespace korvel::match
