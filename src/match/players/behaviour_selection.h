#pragma once

#include <memory>
#include <vector>

#include "match/players/behaviour.h"

namespace korvel::match {

/// What a player is doing in this step, for whoever looks into a match.
KORVEL_ENUM(Acts, Nothing, GoingToGoal, PassingToBetterOpportunity, Crossing, PassingToClosestTeammate,
            PassingToAvailableClosestTeammate, Shoot, GoingToTackle, LastThingToDoWhenWeHaveTheBall, Tackling,
            TacklingFailed, Stunned, MarkingTheOpponent, ReachedToTheGoalButCouldNotShoot_PassingToClosestTeammate,
            NothingToDo_GoingToShoot, InMarking_LookingForTeammateToPass, NothingToDo_PassingToClosestTeammate,
            GoingToGetTheBall_BallChasing, GoingToGetTheBall_WithCaution, RunningForward, RunningBehindTheDefenseLine,
            PassingToBehindTheDefenseLine, ThrowIn, StrikerTacticalBehaviour, TacticalPositioning,
            DefensiveTacticalPositioningBehaviour, BecomeAPassOption, TargetMan, JoinTheAttack, PassAndRun,
            MarkTheLastGuy, Dribbling, InputPass, InputShoot);

using BehaviourList = std::vector<std::unique_ptr<BaseBehaviour>>;

/// A player's behaviours, in order of priority, and which of them he runs. The player asks it once a step, when his
/// body lets him decide; the match flow postpones his next decision around a kick.
class BehaviourSelection {
public:
    explicit BehaviourSelection(BehaviourList behaviours) : behaviours_(std::move(behaviours)) {}

    /// Runs the forced behaviours if there are any, else the active one until it gives up or times out, else the
    /// first of the list that starts.
    void Select(float time, bool isLogged);
    /// Makes one of his behaviours the active one until it gives up.
    void ActivateBehaviour(BehaviourId id);
    void ResetBehaviours();

    const BehaviourList& Behaviours() const { return behaviours_; }
    /// The first of that class in his list, or null.
    BaseBehaviour* FindBehaviour(BehaviourId id) const;
    BaseBehaviour* ActiveBehaviour() const { return activeBehaviour_; }
    bool IsRunning(BehaviourId id) const { return activeBehaviour_ != nullptr && activeBehaviour_->Id() == id; }
    /// His active behaviour, if it makes him a ball chaser.
    const IBallChasing* ActiveChase() const { return activeBehaviour_ ? activeBehaviour_->AsChaser() : nullptr; }

    /// The match time at which he drops his behaviour and asks the whole list again; negative for never.
    float nextBehaviour = 0.0f;
    /// Set back to `Nothing` at the start of each of his steps.
    Acts currentAct = Acts::Nothing;

private:
    bool RunForcedBehaviours(bool isLogged);
    void ScanBehaviours(float time, bool isLogged);

    BehaviourList behaviours_;
    BaseBehaviour* activeBehaviour_ = nullptr;
};

}  // namespace korvel::match
