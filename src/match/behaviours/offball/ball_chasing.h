#pragma once

#include "match/behaviours/framework/match_behaviour.h"

namespace korvel::behaviours {

/// Goes for a loose ball if he is one of the best placed. Whatever derives from it counts as a chaser while active.
class BallChasingBehaviour : public MatchBehaviour, public match::IBallChasing {
public:
    BallChasingBehaviour() : MatchBehaviour(BehaviourId::BallChasingBehaviour) {}

    /// The effort (about metres) that it costs a player to reach the loose ball.
    static float BallChasingDistance(const PlayerBase& player);

    bool Behave(bool isAlreadyActive) override;
    const IBallChasing* AsChaser() const override { return this; }
    float ChasingDistance() const override { return chasingDistance_; }

protected:
    struct Chase {
        /// An opponent will get there first, so he stays a little goal-side.
        bool withCaution = false;
        /// How much further the best opposing chaser has to go.
        float gap = 0.0f;
    };

    using MatchBehaviour::MatchBehaviour;

    /// How he should chase; nothing if that is for others to do.
    std::optional<Chase> AmITheChaser();
    bool IsTheBallThereToBeWon() const;
    /// Runs to the point, with an eye on the ball if that is high.
    void ChaseTo(Vec3 point, MovementType effort) const;

    float chasingDistance_ = 0.0f;

private:
    /// His chasing distance if the side sends him.
    std::optional<float> DistanceIfChosen() const;
    bool EnvironmentCheckForChasing() const;

    std::optional<Chase> chase_;
};

/// Goes for the ball whoever else does. It never starts by itself: a pass or a corner activates it.
class BallChasingWithoutCondition final : public BallChasingBehaviour {
public:
    BallChasingWithoutCondition() : BallChasingBehaviour(BehaviourId::BallChasingWithoutCondition) {}

    bool Behave(bool isAlreadyActive) override;
};

}  // namespace korvel::behaviours
