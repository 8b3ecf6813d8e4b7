/*
 * Interpolates curves by binary search over sorted points, and intersects ground-plane segments by
 * cross products.
 */
#include "foundation/data/value_types.h"

#include <algorithm>

#include "engine/core/algorithms.h"

namespace korvel {

// `Evaluate` searches by time and needs this order. The stable sort keeps points of equal time as
// given.
Curve::Curve(std::vector<Point> points) : points_(std::move(points)) { StableSortBy(points_, &Point::time); }

float Curve::Evaluate(float time) const {
    if (points_.empty()) return 0.0f;
    const auto isBefore = [](const Point& point, float moment) { return point.time < moment; };
    const auto upper = std::lower_bound(points_.begin(), points_.end(), time, isBefore);
    if (upper == points_.end()) return points_.back().value;
    if (upper == points_.begin() || upper->time == time) return upper->value;

    // Of several points at one time, the first counts.
    const auto lower = std::lower_bound(points_.begin(), points_.end(), std::prev(upper)->time, isBefore);
    // Between (0, 0) and (2, 10), time 0.5 gives 10 * 0.25 + 0 = 2.5.
    return (upper->value - lower->value) * ((time - lower->time) / (upper->time - lower->time)) + lower->value;
}

std::optional<LineSegment2f::Intersection> LineSegment2f::TryIntersect(const LineSegment2f& other) const {
    const float denominator = Fake2DCross(Delta(), other.Delta());
    // Also zero when either segment has no length; overlapping segments on one line end here too.
    if (denominator == 0.0f) return std::nullopt;

    const Vec3 offset = other.from - from;
    const float t = Fake2DCross(offset, other.Delta()) / denominator;
    const float u = Fake2DCross(offset, Delta()) / denominator;
    // Negating the whole test rejects NaN as well, since NaN fails every comparison.
    if (!(t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f)) return std::nullopt;
    return Intersection{from + Delta() * t, t, u};
}

}  // namespace korvel
