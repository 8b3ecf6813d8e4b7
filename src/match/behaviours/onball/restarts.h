#pragma once

#include "match/behaviours/framework/match_behaviour.h"

namespace korvel::behaviours {

/// A point in the box to swing a corner to, a little beyond one of the taker's teammates.
Vec3 ChooseCornerTarget(const PlayerBase& taker);
/// Crosses to the point at once, and sends everybody in the box after the ball.
void TakeCorner(PlayerBase& taker, Vec3 target);

class KickOffBehaviour final : public MatchBehaviour {
public:
    KickOffBehaviour() : MatchBehaviour(BehaviourId::KickOffBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    PlayerBase* receiver_ = nullptr;
};

class ThrowInBehaviour final : public MatchBehaviour {
public:
    ThrowInBehaviour() : MatchBehaviour(BehaviourId::ThrowInBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    PlayerBase* receiver_ = nullptr;
};

class CornerBehaviour final : public MatchBehaviour {
public:
    CornerBehaviour() : MatchBehaviour(BehaviourId::CornerBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    Vec3 target_{0.0f};
};

}  // namespace korvel::behaviours
