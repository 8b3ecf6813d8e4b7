#pragma once

#include "engine/core/enum.h"

namespace korvel::match {

/// Flags. The only combination that is ever stored is `Freeze | Special`, while a goal is celebrated.
enum class MatchStatus {
    NotPlaying = 1,
    WaitingForKickOff = 2,  ///< A restart of any kind is arranged and its taker may kick.
    Playing = 4,
    Freeze = 8,
    Special = 16,
};

constexpr MatchStatus operator|(MatchStatus a, MatchStatus b) {
    return static_cast<MatchStatus>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(MatchStatus status, MatchStatus flag) {
    return (static_cast<int>(status) & static_cast<int>(flag)) != 0;
}

constexpr MatchStatus WithoutFlag(MatchStatus status, MatchStatus flag) {
    return static_cast<MatchStatus>(static_cast<int>(status) & ~static_cast<int>(flag));
}

/// The situation that a side is in.
KORVEL_ENUM(TeamBehaviour, Defending, Attacking, BallChasing, WaitingForTeamGK, WaitingForOpponentGK, TeamThrowIn,
            OpponentThrowIn);

/// From the most defensive to the most offensive.
KORVEL_ENUM(TacticPresetTypes, ParkTheBus, Defensive, CounterAttack, Balanced, HighPressure, Offensive);

}  // namespace korvel::match
