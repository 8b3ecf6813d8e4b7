#pragma once

#include <algorithm>
#include <functional>

#include "match/players/player_base.h"

namespace korvel {
struct FieldPosition;
}

// Putting players in their places for a restart.
namespace korvel::match {

class GameTeam;

/// The first of the players nearest a point, among those that `isEligible`; null if there is none.
template <class Filter>
PlayerBase* NearestTo(Vec3 point, PlayerSpan players, Filter isEligible) {
    PlayerBase* nearest = nullptr;
    for (PlayerBase* player : players) {
        if (!isEligible(*player)) continue;
        if (nearest == nullptr || Distance(player->Position(), point) < Distance(nearest->Position(), point)) {
            nearest = player;
        }
    }
    return nearest;
}

inline PlayerBase* NearestTo(Vec3 point, PlayerSpan players) {
    return NearestTo(point, players, [](const PlayerBase&) { return true; });
}

inline bool IsOutfield(const PlayerBase& player) { return !player.IsGK(); }

/// Stands a player, at once and at rest, on a spot and facing along a direction.
void PlacePlayer(PlayerBase& player, Vec3 spot, Vec3 facing);

void PrePositionDefensiveKickOff(const GameTeam& team);
/// Also stands the nearest outfield player beside the ball and gives it to him.
void PrePositionForOffensiveKickOff(const GameTeam& team);
/// The tallest players take the most advanced slots. `cornerKicker` is null for the defending side.
void CornerPrePosition(const GameTeam& team, PlayerBase* cornerKicker, std::span<const FieldPosition> slots);

}  // namespace korvel::match
