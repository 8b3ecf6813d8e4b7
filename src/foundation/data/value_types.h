#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace korvel {

/// Straight lines between points, the end values holding beyond them. Without points it is 0 everywhere.
class Curve {
public:
    struct Point {
        float time;
        float value;
    };

    /// The points may come in any order.
    explicit Curve(std::vector<Point> points);
    Curve(std::initializer_list<Point> points) : Curve(std::vector(points)) {}

    float Evaluate(float time) const;

private:
    std::vector<Point> points_;
};

/// A segment in the ground plane: heights are carried along but play no part.
struct LineSegment2f {
    struct Intersection {
        Vec3 point;
        float t;  ///< How far along this segment, from 0 to 1.
        float u;  ///< How far along the other.
    };

    Vec3 from;
    Vec3 to;

    static float Fake2DCross(Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; }

    Vec3 Delta() const { return Flat(to - from); }
    /// Where the two meet, their ends included; nothing for segments that miss or are parallel.
    std::optional<Intersection> TryIntersect(const LineSegment2f& other) const;
};

template <class T>
concept IDroppable = requires(const T& item) {
    { item.rate } -> std::convertible_to<int>;
};

/// Picks among items, each with a chance in proportion to its `Rate`.
template <IDroppable T>
class Dropper {
public:
    explicit Dropper(std::vector<T> randomizables) : randomizables_(std::move(randomizables)) {
        for (const T& item : randomizables_) total_ += item.rate;
    }

    /// The first item when all rates are 0; null when there are no items.
    const T* Select() const {
        int draw = random::Range(0, total_);
        for (const T& item : randomizables_) {
            if ((draw -= item.rate) < 0) return &item;
        }
        return randomizables_.empty() ? nullptr : &randomizables_.front();
    }

private:
    std::vector<T> randomizables_;
    int total_ = 0;
};

/// The latest few things added, the most recent first. For pointers and handles, null stands for an empty slot; for
/// plain values, a slot that was never filled shows the default value.
template <class T>
class LimitedCollection {
public:
    explicit LimitedCollection(int limit) : slots_(limit) {}

    /// Drops the oldest slot to make room. It does not look for duplicates.
    void Add(T member) {
        if (slots_.empty()) return;
        std::shift_right(slots_.begin(), slots_.end(), 1);
        slots_.front() = std::move(member);
    }

    /// The slots that are not empty.
    std::vector<T> Members() const {
        std::vector<T> members;
        std::copy_if(slots_.begin(), slots_.end(), std::back_inserter(members), IsFilled);
        return members;
    }
    bool Contains(const T& member) const {
        return IsFilled(member) && std::count(slots_.begin(), slots_.end(), member) > 0;
    }
    void Clear() { std::fill(slots_.begin(), slots_.end(), T{}); }

private:
    static bool IsFilled(const T& slot) {
        if constexpr (std::is_constructible_v<T, std::nullptr_t>) return slot != nullptr;
        return true;
    }

    std::vector<T> slots_;
};

}  // namespace korvel
