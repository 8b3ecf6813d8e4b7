#pragma once

#include <optional>

#include "match/players/engine_settings.h"
#include "match/players/player_base.h"

namespace korvel::match {

/// Where one of the authored pass options would put the ball for a receiver.
struct ThroughtPassPoint {
    const ThroughtPassOption* option;
    Vec3 position;
};

inline constexpr int kMaxPassPoints = 15;
using PassPoints = FixedVector<ThroughtPassPoint, kMaxPassPoints>;

/// A pass that has been decided on.
struct PassTarget {
    /// Works out the power that the pass needs.
    PassTarget(const PlayerBase& passer, PlayerBase& to, const ThroughtPassPoint& point, PassType passType);

    PassType type;
    std::string_view optionName;
    PlayerBase* receiver;
    Vec3 position;
    float power;
};

/// The points, on the pitch, at which a teammate could be given the ball, whoever may be in the way.
PassPoints FindPassPositions(const PlayerBase& passer, const PlayerBase& receiver);

/// The best pass to one of the teammates that no opponent is likely to cut out. Unless `ignoreChecks`, those far
/// behind the passer are left out.
std::optional<PassTarget> FindPassTarget(const PlayerBase& passer, PlayerSpan teammates, bool ignoreChecks = false);

}  // namespace korvel::match
