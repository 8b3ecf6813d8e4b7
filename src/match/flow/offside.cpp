/*
 * Finds the offside line by comparing distances from the goal line, so the same steps serve either
 * end of the pitch.
 */
#include "match/flow/offside.h"

#include "match/flow/pitch.h"

namespace korvel::match {

std::optional<float> CalculateOffsideLine(float goalLineX, float ballX, std::span<const float> defenderXs) {
    if (defenderXs.size() < 2) return std::nullopt;
    const auto isDeeper = [goalLineX](float a, float b) { return std::abs(a - goalLineX) < std::abs(b - goalLineX); };

    float last = defenderXs[0];
    float secondLast = defenderXs[1];
    if (isDeeper(secondLast, last)) std::swap(last, secondLast);
    // Keeps the two deepest defenders: for a goal at 0 and xs of 30, 5 and 20, last ends as 5 and
    // secondLast as 20.
    for (const float x : defenderXs.subspan(2)) {
        if (isDeeper(x, secondLast)) secondLast = x;
        if (isDeeper(secondLast, last)) std::swap(last, secondLast);
    }

    const float line = std::min({secondLast, ballX, pitch::kCentreSpot.x}, isDeeper);
    return std::clamp(line, 0.0f, static_cast<float>(pitch::kLength));
}

}  // namespace korvel::match
