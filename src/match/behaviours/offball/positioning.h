#pragma once

#include "match/behaviours/framework/match_behaviour.h"

namespace korvel::behaviours {

/// Takes a player with nothing more urgent to do to his place in the side's shape, his eyes on the ball.
class AbstractTacticalPositioning : public MatchBehaviour {
public:
    /// The further he has to go, the harder he runs.
    static MovementType RequiredMovementType(Vec3 start, Vec3 end);

protected:
    using MatchBehaviour::MatchBehaviour;

    /// Lets his target trail the place by about a second, and returns it.
    Vec3 Follow(Vec3 place);
    void TakeUp(Vec3 target, MovementType effort) const;

private:
    std::optional<Vec3> target_;
};

class TacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    TacticalPositioningBehaviour() : AbstractTacticalPositioning(BehaviourId::TacticalPositioningBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
};

/// While his side attacks, keeps a forward level with the ball or ahead of it.
class StrikerTacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    StrikerTacticalPositioningBehaviour()
        : AbstractTacticalPositioning(BehaviourId::StrikerTacticalPositioningBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
};

/// Keeps a defender behind the ball, and in line with the rest of the defence.
class DefensiveTacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    DefensiveTacticalPositioningBehaviour()
        : AbstractTacticalPositioning(BehaviourId::DefensiveTacticalPositioningBehaviour) {}

    bool Behave(bool isAlreadyActive) override;

private:
    float HoldTheLine(float x) const;
};

/// Takes up the shape for the restart while a keeper has the ball in his hands.
class GKDegagePositioning : public MatchBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

protected:
    /// `effortByDistance` gives the number of a `MovementType`.
    GKDegagePositioning(BehaviourId id, TeamBehaviour situation, const Curve& effortByDistance)
        : MatchBehaviour(id), situation_(situation), effortByDistance_(effortByDistance) {}

private:
    TeamBehaviour situation_;
    const Curve& effortByDistance_;
};

class OurGKDegageBehaviour final : public GKDegagePositioning {
public:
    OurGKDegageBehaviour();
};

class OpponentGKDegageBehaviour final : public GKDegagePositioning {
public:
    OpponentGKDegageBehaviour();
};

/// Walks a player who is flagged offside out of the ball's path.
class IsInOffsideBehaviour final : public MatchBehaviour {
public:
    IsInOffsideBehaviour() : MatchBehaviour(BehaviourId::IsInOffsideBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
};

}  // namespace korvel::behaviours
