#pragma once

#include <string_view>

/// The physics layers and collider tags that the match tests for.
namespace korvel::match::tags {

inline constexpr std::string_view kPlayerLayer = "Player";
inline constexpr std::string_view kBallLayer = "Ball";
/// The inside of a goal net.
inline constexpr std::string_view kGoalNet = "GoalNet";
/// The outside of a goal net.
inline constexpr std::string_view kGoalOut = "GoalOut";
/// Posts and bar.
inline constexpr std::string_view kWoodwork = "Woodwork";

}  // namespace korvel::match::tags
