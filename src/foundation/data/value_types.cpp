#include "foundation/data/value_types.h"

namespace korvel {

Curve::Curve(std::vector<Point> points) : points_(std::move(points)) {
    std::ranges::stable_sort(points_, {}, &Point::Time);
}

float Curve::Evaluate(float time) const {
    if (points_.empty()) return 0.0f;
    const auto upper = std::ranges::lower_bound(points_, time, {}, &Point::Time);
    if (upper == points_.end()) return points_.back().Value;
    if (upper == points_.begin() || upper->Time == time) return upper->Value;

    // Of several points at one time, the first counts.
    const auto lower = std::ranges::lower_bound(points_, std::prev(upper)->Time, {}, &Point::Time);
    return (upper->Value - lower->Value) * ((time - lower->Time) / (upper->Time - lower->Time)) + lower->Value;
}

std::optional<LineSegment2f::Intersection> LineSegment2f::TryIntersect(const LineSegment2f& other) const {
    const float denominator = Fake2DCross(Delta(), other.Delta());
    if (denominator == 0.0f) return std::nullopt;

    const Vec3 offset = other.From - From;
    const float t = Fake2DCross(offset, other.Delta()) / denominator;
    const float u = Fake2DCross(offset, Delta()) / denominator;
    if (!(t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f)) return std::nullopt;
    return Intersection{From + Delta() * t, t, u};
}

}  // namespace korvel
