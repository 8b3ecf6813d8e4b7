#pragma once

#include "match/behaviours/framework/match_behaviour.h"

namespace korvel::behaviours {

/// Picks a spot in the goal, turns to it and shoots.
class AbstractShootingBehaviour : public MatchBehaviour {
protected:
    using MatchBehaviour::MatchBehaviour;

    /// The angle between the line of attack and the nearer post.
    float AngleToGoal() const;
    /// False on the byline, wide of the posts.
    bool CanShoot() const;

    /// False if the goal has no aim points.
    bool TakeAim();
    /// Slows and turns toward the aim; true once he faces it.
    bool LineUp(Acts act) const;
    Vec3 ShotVelocity() const;
    void LogAim(std::string_view label) const;

    std::optional<GoalNet::Aim> aim_;

private:
    Vec3 aimDirection_{0.0f};
};

/// Has a go on a roll whose odds grow with his skill and the quality of the chance.
class ShootingBehaviour final : public AbstractShootingBehaviour {
public:
    explicit ShootingBehaviour(float minBallProgress = 0.0f, float toleranceMulti = 1.0f)
        : AbstractShootingBehaviour(BehaviourId::ShootingBehaviour),
          minBallProgress_(minBallProgress),
          toleranceMulti_(toleranceMulti) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool DecideToShoot();
    float ToleranceMod(const PlayerBase& keeper) const;
    bool IsOneOnOneWith(const PlayerBase& keeper) const;

    float minBallProgress_;
    float toleranceMulti_;
};

/// Lobs a keeper who has come far off his line.
class ChipShootingBehaviour final : public AbstractShootingBehaviour {
public:
    ChipShootingBehaviour() : AbstractShootingBehaviour(BehaviourId::ChipShootingBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool IsGoalNetAvailableForChipShoot() const;
};

}  // namespace korvel::behaviours
