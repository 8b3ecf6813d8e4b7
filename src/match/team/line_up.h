#pragma once

#include <span>

#include "match/players/player_base.h"

namespace korvel {
struct FieldPosition;
}

// Putting players in their places for a restart.
namespace korvel::match {

class GameTeam;

/// Stands a player, at once and at rest, on a spot and facing along a direction.
void PlacePlayer(PlayerBase& player, Vec3 spot, Vec3 facing);

void PrePositionDefensiveKickOff(const GameTeam& team);
/// Also stands the nearest outfield player beside the ball and gives it to him.
void PrePositionForOffensiveKickOff(const GameTeam& team);
/// The tallest players take the most advanced slots. `cornerKicker` is null for the defending side.
void CornerPrePosition(const GameTeam& team, PlayerBase* cornerKicker, std::span<const FieldPosition> slots);

}  // namespace korvel::match
