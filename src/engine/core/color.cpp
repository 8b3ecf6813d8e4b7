/*
 * Finds the stops around a moment by binary search, which needs them in ascending time.
 */
#include "engine/core/color.h"

#include <algorithm>

namespace korvel {

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;

    const auto isBefore = [](float moment, const Stop& stop) { return moment < stop.time; };
    const auto after = std::upper_bound(stops.begin(), stops.end(), time, isBefore);
    // Where two stops share a time, the search passes both, so the later colour applies.
    if (after == stops.begin()) return stops.front().color;
    if (after == stops.end()) return stops.back().color;

    const Stop& before = *(after - 1);
    return Lerp(before.color, after->color, InverseLerp(before.time, after->time, time));
}

}  // namespace korvel
