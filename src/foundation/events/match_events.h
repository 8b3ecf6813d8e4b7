#pragma once

#include <memory>

#include "engine/core/math.h"
#include "foundation/events/event_manager.h"

// The records that name a player or a side on the pitch stand with those types, in the match layer.
namespace korvel {

struct PlayerEntry;
struct TeamEntry;

/// Teams, referees and statistics exist.
struct MatchInitializationCompletedEvent : IBaseEvent {};
/// The match's first kick-off, just before its `KickOffEvent`.
struct FirstWhistleEvent : IBaseEvent {};
struct KickOffEvent : IBaseEvent {};

struct GameTimeEvent : IBaseEvent {
    float gameTime = 0.0f;  ///< Game minutes.
};

struct FinalWhistleEvent : IBaseEvent {
    std::shared_ptr<const TeamEntry> homeTeam;
    std::shared_ptr<const TeamEntry> awayTeam;
};

struct RefereeShortWhistleEvent : IBaseEvent {};
struct RefereeLongWhistleEvent : IBaseEvent {};
struct RefereeLastWhistleEvent : IBaseEvent {};

/// A record on pausing, none on resuming.
struct MatchPauseEvent : IBaseEvent {};
/// A record when the new camera has a target, none when it has not.
struct MatchCameraActiveEvent : IBaseEvent {};

/// The ball is in a goal.
struct GoalEvent : IBaseEvent {
    /// True when the away side scored: as a number, the `TeamId` of the scoring side.
    bool homeOrAway = false;
};

/// The goal has been given and the celebration starts.
struct GoalScoredEvent : IBaseEvent {
    bool homeOrAway = false;  ///< As in `GoalEvent`.
    const PlayerEntry* scorer = nullptr;
    int minute = 0;
};

/// The ball has crossed an end line.
struct OutEvent : IBaseEvent {
    int part = 0;  ///< The corner's index: 2 is added at the far end line, 1 in the far half of the width.
};

struct CornerEvent : IBaseEvent {
    int part = 0;  ///< As in `OutEvent`.
};

struct ThrowInEvent : IBaseEvent {
    Vec3 position;
};

/// A goal kick has been awarded.
struct ShootWentOutEvent : IBaseEvent {
    float power = 0.0f;  ///< The ball's speed (m/s).
};

// In these three, `Power` is the size of the collision's impulse.
struct BallHitNetEvent : IBaseEvent {
    float power = 0.0f;
};

struct BallHitTheWoodWorkEvent : IBaseEvent {
    float power = 0.0f;
};

/// The ball has struck the outside of the goal.
struct BallOutByNetEvent : IBaseEvent {
    float power = 0.0f;
};

}  // namespace korvel
