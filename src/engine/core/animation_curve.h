#pragma once

#include <initializer_list>
#include <vector>

namespace korvel {

/// A key-framed curve: cubic Hermite between neighbouring keys, the end values holding beyond them.
/// Without keys it is 0 everywhere.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    /// Keys in ascending time. Those given as {time, value} are flat, so the curve eases from one to the next.
    AnimationCurve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit AnimationCurve(std::vector<Key> keys);

    /// Straight lines between the keys: their tangents are replaced.
    static AnimationCurve Linear(std::vector<Key> keys);

    /// From (0, 0) to (1, 1).
    static AnimationCurve Linear() { return Linear({{0.0f, 0.0f}, {1.0f, 1.0f}}); }
    static AnimationCurve EaseInOut() { return {{0.0f, 0.0f}, {1.0f, 1.0f}}; }

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

private:
    std::vector<Key> keys_;
};

}  // namespace korvel
