#pragma once

#include "engine/assets/data.h"
#include "foundation/loading/singletons.h"

namespace korvel::match {

/// Where a keeper stands to shield his goal, and how long he, or the user at a restart, may keep the ball.
struct GKSettings : SerializedSingletonScriptable<GKSettings> {
    struct Spot {
        float forward;  ///< Metres in front of his goal line.
        float z;
    };

    /// Metres to the side of the goal's centre, by the ball's place across the pitch (0 to 1).
    AnimationCurve shieldSideLengthCurve;
    /// Metres off the line, by the side's ball progress. More narrows the angle and invites the chip.
    AnimationCurve shieldForwardRadiusCurve;
    /// Share of the sideways step that he takes, by the side's ball progress.
    AnimationCurve shieldSideByForwardCurve;
    /// Longest a keeper keeps a ball that he took in his hands (s of scaled time; 9 is six seconds on the player's
    /// clock). However close an opponent stands, he lets go by then. Below about 8 it cuts short the waits and walks of
    /// computer matches; higher lets a user who stands behind the keeper hold play up for longer.
    float ballHoldTimeLimit = 9.0f;
    /// Longest the match waits for the user to take a kick-off, throw-in or corner with the player he controls (s of
    /// scaled time from when it may be taken; 9 is six seconds on the player's clock), after which his side takes it as
    /// the computer's would. The computer takes its own within half a second, and aiming with the stick takes a third
    /// of one, so what this gives is time to look up: lower hurries a user who means to aim, higher leaves the game
    /// standing for one who has put it down.
    float userRestartTimeLimit = 9.0f;

    Spot GKPosition(Vec3 ballPosition, float teamBallProgress, float fieldYSize) const;
};

void ReadData(const Data& data, GKSettings& settings);

}  // namespace korvel::match
