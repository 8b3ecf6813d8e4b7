#include "engine/core/color.h"

namespace korvel {

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;

    const auto after = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (after == stops.begin()) return stops.front().color;
    if (after == stops.end()) return stops.back().color;

    const Stop& before = *(after - 1);
    return Lerp(before.color, after->color, InverseLerp(before.time, after->time, time));
}

}  // namespace korvel
