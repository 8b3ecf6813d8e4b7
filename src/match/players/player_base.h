#pragma once

#include <memory>
#include <vector>

#include "engine/core/fixed_vector.h"
#include "engine/core/task.h"
#include "engine/scene/object.h"
#include "foundation/data/value_types.h"
#include "match/players/behaviour_selection.h"
#include "match/players/marking.h"
#include "match/players/match_player.h"
#include "match/players/player_controller.h"
#include "match/players/team_context.h"

namespace korvel::match {

class GameTeam;

/// The kick that a player has started and whose contact frame is still to come.
KORVEL_ENUM(BallHitAnimationEvent, None, Pass, LongBall, Shoot);

/// What his behaviours with the ball have in mind, shared between them.
struct BallPlan {
    /// Who is to run for the pass that he is about to play. The ball leaving his foot tells him to.
    PlayerBase* passingTarget = nullptr;
    /// The smoothed point that he carries the ball toward, shared by all his running behaviours.
    Vec3 runForwardBehaviourFinalPosition{0.0f};
};

/// The restart that a player is to take. The match flow names the taker; the ball leaving him ends it.
struct SetPieceRole {
    bool isThrowHolder = false;
    bool isGoalKickHolder = false;
    bool isCornerHolder = false;
};

/// Some or all of one side.
using PlayerList = FixedVector<PlayerBase*, 11>;

/// A person on the pitch. He owns his body, which goes when he does, as do his timers.
class PlayerBase : public Trackable {
public:
    /// Makes his body, at the origin and without physics.
    PlayerBase(GameTeam* team, const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial,
               BehaviourList behaviours);
    virtual ~PlayerBase();

    const MatchPlayer& GetMatchPlayer() const { return matchPlayer_; }
    /// Null for a referee.
    GameTeam* Team() const { return team_; }
    /// Not for a referee.
    const TeamContext& Context() const { return *context_; }
    /// His body as the match places it. He alone steers it and strikes the ball with it.
    IPlayerBody& Body() const { return *controller_; }
    IPlayerAnimator& Animator() const { return controller_->Animator(); }
    /// What is shown over his head.
    IPlayerLabels& Labels() const { return *controller_; }
    const std::string& Name() const;
    bool IsGK() const { return isGK_; }
    bool IsTeammateOf(const PlayerBase& other) const { return team_ == other.team_; }
    bool IsInputControlled() const { return isInputControlled_; }

    Vec3 Position() const { return body_->LocalPosition(); }
    Quat Rotation() const { return body_->LocalRotation(); }
    Vec3 Forward() const { return body_->Forward(); }
    /// Where he is moving, which need not be where he faces.
    Vec3 Direction() const { return controller_->Direction(); }
    float MoveSpeed() const { return controller_->MoveSpeed(); }
    /// The share of his top speed that he is making for, 0 to 1.
    float TargetMoveSpeed() const { return controller_->TargetMoveSpeed(); }
    Vec3 Velocity() const { return Direction() * MoveSpeed(); }
    bool IsPhysicsEnabled() const { return controller_->IsPhysicsEnabled(); }

    /// +1 when he attacks along x, -1 when against it.
    float ToGoalXDirection() const { return toGoalXDirection_; }
    Vec3 GoalDirection() const { return {toGoalXDirection_, 0.0f, 0.0f}; }
    /// The middle of the goal he attacks.
    Vec3 TargetGoalNet() const { return targetGoalNet_; }
    /// 0 on his own goal line, 1 on the other.
    float PlayerFieldProgress() const { return fieldProgress_; }
    Vec3 PositioningMistake() const { return positioningMistake_; }

    /// He stands offside right now.
    bool IsInOffside() const { return isInOffside_; }
    /// He stood offside at his side's last kick, and may not play the ball.
    bool CaughtInOffside() const { return caughtInOffside_; }
    void SetCaughtInOffside(bool isCaught);

    /// Moves him and brings what he knows up to date. His side calls it once a step, after filling in its context.
    virtual void Behave(bool isInputControlled);
    /// Picks and runs a behaviour, unless his body is busy or his level of play lets this step pass.
    void ProcessBehaviours();
    BehaviourSelection& Decisions() { return decisions_; }
    const BehaviourSelection& Decisions() const { return decisions_; }

    /// His place in the side's shape, kept onside and on the pitch.
    virtual Vec3 GetFieldPosition(TeamBehaviour situation, Vec3 ballPosition, const PlayerBase* markingTarget,
                                  float offsideLine) const;

    bool MoveTo(float deltaTime, Vec3 to, bool faceTowards = true, MovementType effort = MovementType::BestHeCanDo) {
        return controller_->MoveTo(deltaTime, to, faceTowards, effort);
    }
    bool LookTo(float deltaTime, Vec3 direction) { return controller_->LookTo(deltaTime, direction); }
    void Stop(float deltaTime) { controller_->Stop(deltaTime); }
    void ProcessMovement(float deltaTime) { controller_->ProcessMovement(deltaTime); }
    void InstantStop();
    /// Turns him toward the ball, unless he has it.
    void FocusToBall(float deltaTime, const Ball& ball);

    bool IsHoldingBall() const { return isHoldingBall_; }
    /// He is a keeper with the ball in his hands.
    bool IsGKUntouchable() const { return isGKUntouchable_; }
    void SetGKUntouchable(bool isUntouchable) { isGKUntouchable_ = isUntouchable; }
    /// He is a keeper in mid-dive.
    virtual bool IsOnJump() const { return false; }
    bool HasPendingHit() const { return pendingHit_.kind != BallHitAnimationEvent::None; }
    /// Written by his behaviours with the ball.
    BallPlan& Plan() { return plan_; }
    const BallPlan& Plan() const { return plan_; }
    /// Written by the match flow at a restart.
    SetPieceRole& SetPiece() { return setPiece_; }
    const SetPieceRole& SetPiece() const { return setPiece_; }

    /// These three start a kick if he holds the ball. It leaves at the clip's contact frame.
    void Pass(Vec3 targetPoint, float speedMod);
    void Cross(Vec3 targetPoint);
    void Shoot(Vec3 targetVelocity);
    /// Turns toward the point and, once he faces it, passes there and returns true.
    bool PassToTarget(float deltaTime, Vec3 targetPosition);
    float SpeedModForPassing() const;
    /// Slides in, if somebody else holds the ball.
    void Tackle();
    /// He is knocked off balance, and off the ball.
    void Struggle();

    /// The ball touched him; true if he brings it under control.
    virtual bool OnBallTouch(float touchHeight, float impulse);
    virtual void OnBallHold();
    virtual void OnBallRelease();
    /// The clip was cut short before its contact frame.
    void CancelPendingHit() { pendingHit_ = {}; }
    /// The contact frame of a kick, throw or header.
    void BallHitEvent();
    /// His body ran into something.
    void OnCollision(const Collision& collision);

    /// Written by his side's marking update.
    Marking& Marks() { return marking_; }
    const Marking& Marks() const { return marking_; }
    /// Whether a marker could reach him in less than `carefulness`. He keeps an eye on the quickest.
    bool CanMyMarkersChaseMe(float carefulness);

    /// How far up the pitch a point is for him (m).
    float XPower(Vec3 position) const;
    /// Whether a point is at least `threshold` metres further up the pitch than he is.
    bool IsFrontOfMe(Vec3 target, float threshold = 0.0f) const;
    /// The target turned aside, by up to 50 degrees, from those of the players who are within `avoidanceDistance`.
    Vec3 AvoidMarkers(PlayerSpan players, Vec3 target, float avoidanceDistance) const;

    /// Whether a point is nearer the attacked goal line than the offside line is.
    static bool IsPositionOffside(Vec3 position, const GoalNet& targetGoalNet, float offsideLine);
    /// Where `source` should run to cut `target` off.
    static Vec3 Predicter(const PlayerBase& source, const PlayerBase& target);
    /// Those of the players who are near enough to get at `target`, quickest first.
    static PlayerList BestOptionsToTargetPlayer(const PlayerBase& target, PlayerSpan players, float ballProgress,
                                                int howMany, bool considerOffside = true);
    static PlayerList BestOptionsToTargetPosition(Vec3 position, PlayerSpan players, int howMany,
                                                  bool considerOffside = true);

private:
    struct PendingHit {
        BallHitAnimationEvent kind = BallHitAnimationEvent::None;
        PlayerAnimatorVariable clip{};
        /// The point that a pass or long ball goes to, or a shot's velocity.
        Vec3 vector{0.0f};
        float speedMod = 1.0f;
    };

    void RandomizePositioningMistake();
    Vec3 HeadLookTarget() const;

    bool StartHit(BallHitAnimationEvent kind, Vec3 vector, PlayerAnimatorVariable clip, float speedMod = 1.0f);
    void Launch(const PendingHit& hit);
    Task<> Slide();
    void ResolveTackle();
    Task<> GoDown();
    /// Takes his physics away for so much scaled time, at the present time scale.
    Task<> DisablePlayerForAWhile(float seconds);
    void Recover();

    MatchPlayer matchPlayer_;
    GameTeam* team_;
    const TeamContext* context_;
    Object* body_;
    Handle<Object> bodyHandle_;
    IPlayerController* controller_;
    bool isGK_;

    BehaviourSelection decisions_;
    bool isInputControlled_ = false;

    float toGoalXDirection_ = 0.0f;
    Vec3 targetGoalNet_{0.0f};
    float fieldProgress_ = 0.0f;
    Vec3 positioningMistake_{0.0f};
    float nextPositioningMistake_ = 0.0f;
    bool isInOffside_ = false;
    bool caughtInOffside_ = false;
    Marking marking_;

    bool isHoldingBall_ = false;
    bool isGKUntouchable_ = false;
    float ballHoldTime_ = 0.0f;
    PendingHit pendingHit_;
    BallPlan plan_;
    SetPieceRole setPiece_;
    TaskOwner timers_;
};

/// Makes the footballer for a position, with his role's behaviours.
class IPlayerFactory {
public:
    virtual ~IPlayerFactory() = default;

    /// Null for a position that no role plays.
    virtual std::unique_ptr<PlayerBase> CreatePlayer(GameTeam& team, const MatchPlayer& matchPlayer,
                                                     std::shared_ptr<Material> kitMaterial) = 0;
};

}  // namespace korvel::match
