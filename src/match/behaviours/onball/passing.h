#pragma once

#include <limits>

#include "match/behaviours/offball/ball_chasing.h"
#include "match/players/pass_search.h"

namespace korvel::behaviours {

/// Strikes a pass that has been decided on, and has its receiver run for it.
void PlayPass(PlayerBase& passer, const match::PassTarget& pass);

/// Looks for the best open pass, turns, and plays it.
class PassingBehaviour final : public MatchBehaviour {
public:
    struct Conditions {
        float minBallProgress = 0.0f;
        float maxBallProgress = std::numeric_limits<float>::infinity();
        bool onlyIfCloserToGoalNet = false;
        /// Only to those at least so many metres further up the pitch.
        std::optional<float> frontXThreshold;
    };

    explicit PassingBehaviour(const Conditions& conditions)
        : MatchBehaviour(BehaviourId::PassingBehaviour), conditions_(conditions) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool ChoosePass();
    bool IsCandidate(const PlayerBase& teammate) const;

    Conditions conditions_;
    std::optional<match::PassTarget> pass_;
};

/// From out wide, and the likelier the further up the pitch, lofts the ball to somebody in the middle.
class CrossingBehaviour final : public MatchBehaviour {
public:
    CrossingBehaviour(float minBallProgress, float chanceMultiplier)
        : MatchBehaviour(BehaviourId::CrossingBehaviour),
          minBallProgress_(minBallProgress),
          chanceMultiplier_(chanceMultiplier) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool ChooseReceiver();
    bool IsInTheMiddle(const PlayerBase& teammate) const;

    float minBallProgress_;
    float chanceMultiplier_;
    PlayerBase* receiver_ = nullptr;
};

/// Hoofs the ball away from his own goal.
class Clearance : public BallChasingBehaviour {
protected:
    using BallChasingBehaviour::BallChasingBehaviour;

    /// Turns to the target and kicks; always true.
    bool Clear() const;

    Vec3 target_{0.0f};
};

/// A clearance from deep in the middle of his own half.
class SendBallToSafe final : public Clearance {
public:
    SendBallToSafe() : Clearance(BehaviourId::SendBallToSafe) {}

    bool Behave(bool isAlreadyActive) override;
};

/// A clearance in a panic, with an opponent on top of him near his own goal.
class CriticalSendBallToSafe final : public Clearance {
public:
    CriticalSendBallToSafe() : Clearance(BehaviourId::CriticalSendBallToSafe) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool IsUnderPressure() const;
};

}  // namespace korvel::behaviours
