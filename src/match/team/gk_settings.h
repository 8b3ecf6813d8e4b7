#pragma once

#include "engine/assets/data.h"
#include "foundation/loading/singletons.h"

namespace korvel::match {

/// Where a keeper stands to shield his goal.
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

    Spot GKPosition(Vec3 ballPosition, float teamBallProgress, float fieldYSize) const;
};

void ReadData(const Data& data, GKSettings& settings);

}  // namespace korvel::match
