#pragma once

#include "match/behaviours/offball/ball_chasing.h"
#include "match/behaviours/onball/running.h"

namespace korvel::behaviours {

/// Pairs the side's three deepest players with the three most advanced opponents.
class AbstractTeammatesShouldBeware : public BallChasingBehaviour {
protected:
    using BallChasingBehaviour::BallChasingBehaviour;

    /// The opponent who is his to watch, or null. Those who stand offside need no watching.
    const PlayerBase* ThreatToBeware() const;
    bool IsSideAttackingHigh() const;
};

/// Pushes up between the ball and the opposing line once his side is in the other half.
class JoinTheAttackBehaviour final : public AbstractTeammatesShouldBeware {
public:
    enum class ForwardCurve { GoalFocused, KeepX };

    JoinTheAttackBehaviour(ForwardCurve curve, float ballToOffsideLinePercentage, float joinPower)
        : AbstractTeammatesShouldBeware(BehaviourId::JoinTheAttackBehaviour),
          curve_(curve),
          ballToOffsideLinePercentage_(ballToOffsideLinePercentage),
          joinPower_(joinPower) {}

    bool Behave(bool isAlreadyActive) override;

private:
    Vec3 AttackingPosition() const;
    bool CanIJoinAttack();

    ForwardCurve curve_;
    float ballToOffsideLinePercentage_;
    float joinPower_;
    Vec3 target_{0.0f};
};

/// Stays goal-side of an opposing forward while his own side attacks.
class MarkTheLastGuy final : public AbstractTeammatesShouldBeware {
public:
    MarkTheLastGuy() : AbstractTeammatesShouldBeware(BehaviourId::MarkTheLastGuy) {}

    bool Behave(bool isAlreadyActive) override;

private:
    const PlayerBase* threat_ = nullptr;
};

/// Sprints at goal from just short of the offside line, until he is through it or the ball has been played.
class RunBehindDefenseLineBehaviour final : public MatchBehaviour {
public:
    RunBehindDefenseLineBehaviour() : MatchBehaviour(BehaviourId::RunBehindDefenseLineBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    Vec3 stride_{0.0f};
};

/// Shows for the ball in free space near its holder.
class BecomeAPassOptionBehaviour final : public MatchBehaviour {
public:
    BecomeAPassOptionBehaviour() : MatchBehaviour(BehaviourId::BecomeAPassOptionBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool ChooseSpot();
    bool IsTheOneToShowFor(const PlayerBase& holder) const;
    std::optional<Vec3> FreeSpotAround(const PlayerBase& holder) const;

    float nextPassOption_ = 0.0f;
    Vec3 target_{0.0f};
};

/// Runs on after a pass. It never starts by itself: the pass activates it.
class PassAndRunBehaviour final : public BallChasingBehaviour {
public:
    PassAndRunBehaviour() : BallChasingBehaviour(BehaviourId::PassAndRunBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool RunOn();

    float runUntil_ = 0.0f;
};

}  // namespace korvel::behaviours
