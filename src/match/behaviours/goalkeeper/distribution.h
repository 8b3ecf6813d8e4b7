#pragma once

#include "match/behaviours/framework/match_behaviour.h"

// What a keeper does once he has the ball.
namespace korvel::behaviours {

/// After a catch, holds the ball for a moment, and for as long as an opponent is near or behind him.
class GKBallHoldStay final : public MatchBehaviour {
public:
    GKBallHoldStay() : MatchBehaviour(BehaviourId::GKBallHoldStay) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool IsPressed() const;

    std::optional<float> holdUntil_;
    bool isDone_ = false;
};

/// Then carries it out toward the penalty spot, once for each catch.
class GKGoToPenaltyPoint final : public MatchBehaviour {
public:
    GKGoToPenaltyPoint() : MatchBehaviour(BehaviourId::GKGoToPenaltyPoint) {}

    bool Behave(bool isAlreadyActive) override;

private:
    /// How hard he walks, once he has set off.
    std::optional<MovementType> effort_;
    bool isDone_ = false;
};

class GKPassBehaviour : public MatchBehaviour {
protected:
    using MatchBehaviour::MatchBehaviour;

    /// One of his three most advanced teammates, or null if he has none.
    PlayerBase* FindTargetMan() const;
    /// Kicks the ball high and well beyond him.
    void PuntOver(const PlayerBase& teammate) const;
};

/// Drops the ball from his hands and volleys it up the pitch.
class GKDegage final : public GKPassBehaviour {
public:
    GKDegage() : GKPassBehaviour(BehaviourId::GKDegage) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool IsTheDropStillHis() const;
    void Drop();
    void Finish();

    /// Set from the drop to the kick.
    std::optional<float> kickTime_;
    const PlayerBase* target_ = nullptr;
};

class GKGoalKick final : public GKPassBehaviour {
public:
    GKGoalKick() : GKPassBehaviour(BehaviourId::GKGoalKick) {}

    bool Behave(bool isAlreadyActive) override;
};

/// Kicks a ball that he may not pick up to one of his forwards.
class GKSendAway final : public GKPassBehaviour {
public:
    GKSendAway() : GKPassBehaviour(BehaviourId::GKSendAway) {}

    bool Behave(bool isAlreadyActive) override;

private:
    const PlayerBase* target_ = nullptr;
};

}  // namespace korvel::behaviours
