#pragma once

#include <optional>
#include <span>

namespace korvel::match {

/// The x of the offside line in front of a goal: whichever of the second-last defender, the ball and the halfway line
/// is nearest its goal line. None for a side of fewer than two.
std::optional<float> CalculateOffsideLine(float goalLineX, float ballX, std::span<const float> defenderXs);

}  // namespace korvel::match
