#pragma once

#include <memory>

#include "foundation/data/database.h"

namespace korvel {
class AnimationCurve;
}

namespace korvel::match {

/// A player as he takes part in one match: who he is, where he plays, and his skills (about 0 to 100) as the match
/// reads them.
struct MatchPlayer {
    /// `player` must outlive the record.
    MatchPlayer(int number, const PlayerEntry& player, Positions position);

    static int ModifySkill(int skill, const AnimationCurve& curve);

    /// His body's mass.
    float GetStrength() const;
    /// The rate (1/s) at which he nears his target speed.
    float GetAcceleration() const;
    /// Metres per second.
    float GetTopSpeed() const;
    float GetDribbleSpeed() const;
    float GetLongBall() const;
    float GetAgility() const;
    float GetShooting() const;
    /// The share of his top speed that he keeps with the ball at his feet.
    float GetDribbleSpeedModifier() const { return GetDribbleSpeed() / 100.0f * 0.25f + 0.75f; }

    const PlayerEntry* player;
    Positions position;
    /// 1 to 11; 0 for a referee.
    int number;

    int actualStrength, actualAcceleration, actualTopSpeed, actualDribbleSpeed, actualPassing, actualLongBall;
    int actualAgility, actualShooting, actualShootPower, actualPositioning, actualReaction, actualBallControl;
    int actualTackling, actualBallKeeping, actualJump;
};

}  // namespace korvel::match
