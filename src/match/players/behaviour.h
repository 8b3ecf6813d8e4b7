#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "match/players/player_controller.h"
#include "match/players/team_context.h"

namespace korvel::match {

/// The concrete behaviour classes, by which one is found in a player's list.
KORVEL_ENUM(BehaviourId, InputTackleBehaviour, InputCrossBehaviour, InputShortPassBehaviour, InputThroughtPassBehaviour,
            InputShootBehaviour, InputBlockRestBehaviour, ThrowInBehaviour, CornerBehaviour, KickOffBehaviour,
            OurGKDegageBehaviour, OpponentGKDegageBehaviour, IsInOffsideBehaviour, ChipShootingBehaviour,
            ShootingBehaviour, RunForwardWithBallBehaviour, DribblingBehaviour, CrossingBehaviour, PassingBehaviour,
            CriticalSendBallToSafe, SendBallToSafe, PassAndRunBehaviour, BallChasingBehaviour,
            BallChasingWithoutCondition, TryToTackleBehaviour, BecomeAPassOptionBehaviour, JoinTheAttackBehaviour,
            RunBehindDefenseLineBehaviour, MarkTheLastGuy, TacticalPositioningBehaviour,
            DefensiveTacticalPositioningBehaviour, StrikerTacticalPositioningBehaviour, GKGoalKick, GKBallHoldStay,
            GKGoToPenaltyPoint, GKDegage, GKSendAway, GKShieldBehaviour);

/// A behaviour that makes its player count as a ball chaser while it is active.
class IBallChasing {
public:
    /// His effort to reach the ball at the latest decision: -1 if he decided against it, 0 before any decision.
    virtual float ChasingDistance() const = 0;

protected:
    ~IBallChasing() = default;
};

/// A behaviour that the user commands.
class IInputBehaviour {
public:
    /// The user pressed its action.
    bool isTriggered = false;
    /// The latest stick direction worth aiming along, on the ground plane.
    Vec3 inputDirection{0.0f};
};

/// One thing a player can do. He holds a list of these in order of priority.
class BaseBehaviour {
public:
    BaseBehaviour(const BaseBehaviour&) = delete;
    BaseBehaviour& operator=(const BaseBehaviour&) = delete;
    virtual ~BaseBehaviour() = default;

    /// Asked to start, it checks its conditions and, if they hold, acts at once. Already active, it goes on acting.
    /// True keeps it active.
    virtual bool Behave(bool isAlreadyActive) = 0;

    /// Binds it, for life, to its player and his side's context.
    void SetBehaviour(PlayerBase& player, const TeamContext& context) {
        player_ = &player;
        context_ = &context;
    }

    BehaviourId Id() const { return id_; }
    virtual const IBallChasing* AsChaser() const { return nullptr; }
    virtual IInputBehaviour* AsInput() { return nullptr; }

    /// While set, it runs in every step and the rest of the list is not asked.
    bool forceBehaviour = false;

protected:
    explicit BaseBehaviour(BehaviourId id) : id_(id) {}

    PlayerBase& Player() const { return *player_; }
    const TeamContext& Context() const { return *context_; }

private:
    BehaviourId id_;
    PlayerBase* player_ = nullptr;
    const TeamContext* context_ = nullptr;
};

}  // namespace korvel::match
