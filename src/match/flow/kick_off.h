#pragma once

#include "engine/core/task.h"

namespace korvel::match {

class MatchManager;

/// Stands the players and the officials in one row, facing the cameras.
void OriginateAll(const MatchManager& match);
/// Puts everybody in his place for a kick-off by the side whose turn it is, and gives its kicker the ball.
void LineUpForKickOff(const MatchManager& match);
/// Whistles after a moment, and after another lets the kicker play. It runs on real time, through a pause too.
Task<> CountDownToKickOff(const MatchManager& match);

}  // namespace korvel::match
