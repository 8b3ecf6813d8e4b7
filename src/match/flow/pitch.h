#pragma once

#include "engine/core/math.h"

/// The measures of the pitch, in metres. x runs along it from the home goal line, z across it from the cameras' side.
namespace korvel::match::pitch {

inline constexpr int kLength = 85;
inline constexpr int kWidth = 60;
inline constexpr Vec3 kCentreSpot{kLength * 0.5f, 0.0f, kWidth * 0.5f};

/// Between the insides of the posts, and up to the underside of the bar.
inline constexpr float kGoalWidth = 7.32f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kGoalDepth = 2.0f;
inline constexpr float kPostRadius = 0.06f;

inline constexpr float kPenaltyAreaDepth = 14.0f;
inline constexpr float kPenaltyAreaWidth = 34.5f;
inline constexpr float kGoalAreaDepth = 4.7f;
inline constexpr float kGoalAreaWidth = 15.5f;
inline constexpr float kPenaltySpotDistance = 9.5f;
/// Of the centre circle and the penalty arcs.
inline constexpr float kCircleRadius = 8.0f;

inline constexpr float kBallRadius = 0.13f;

/// How far the advertising boards stand from the lines.
inline constexpr float kBoardsBeyondTouchLine = 4.0f;
inline constexpr float kBoardsBehindGoalLine = 5.0f;

/// The nearest point, at the same height, that lies at least `margin` inside the lines; a negative one allows so much
/// outside.
constexpr Vec3 KeepInside(Vec3 point, float margin = 0.0f) {
    return {std::clamp(point.x, margin, kLength - margin), point.y, std::clamp(point.z, margin, kWidth - margin)};
}

}  // namespace korvel::match::pitch
