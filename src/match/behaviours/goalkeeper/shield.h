#pragma once

#include "match/behaviours/offball/ball_chasing.h"

namespace korvel::behaviours {

/// Keeps goal: covers the angle, gets across to shots or dives at them, and comes for loose balls.
class GKShieldBehaviour final : public BallChasingBehaviour {
public:
    GKShieldBehaviour() : BallChasingBehaviour(BehaviourId::GKShieldBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
    bool IsOnJump() const { return dive_.has_value(); }

private:
    struct Dive {
        Vec3 target;
        float endTime;
    };

    /// Where the ball will cross the line that he keeps, if it does within a second.
    std::optional<Vec3> WhereTheBallCrosses() const;
    bool ShouldIJump(Vec3 crossing) const;
    bool ReactsInTime() const;
    void StartDive(Vec3 crossing);
    void Fly() const;
    void EndDive();
    Vec3 CoveringPosition() const;
    void Guard(Vec3 spot) const;

    std::optional<Dive> dive_;
};

}  // namespace korvel::behaviours
