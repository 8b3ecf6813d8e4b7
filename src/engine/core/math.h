#pragma once

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is measured in metres and is left-handed: y is up, and facing +z, +x is to the right.
// Angles are in degrees; a positive turn about the vertical is clockwise seen from above.
namespace korvel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

constexpr float Radians(float degrees) { return degrees * (kPi / 180.0f); }
constexpr float Degrees(float radians) { return radians * (180.0f / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The nearest whole number, halves going to the even neighbour. Zero for a value that no int can hold.
inline int RoundToInt(float value) { return std::abs(value) < 2e9f ? static_cast<int>(std::nearbyint(value)) : 0; }

/// `from` moved toward `to` by the share `t`, which is held within 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), held within that range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The vector dropped onto the ground plane.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0.0f);
}

/// `from` moved toward `to` by at most `maxStep`; lands on it exactly.
template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
    const float distance = glm::length(to - from);
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

/// The unsigned angle between two vectors, 0 to 180; 0 when either has no length.
float Angle(Vec3 a, Vec3 b);
/// The angle from one vector to another, negative when the turn about `axis` is counter-clockwise.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);
/// The angle that turns one rotation into the other, 0 to 180.
float Angle(Quat a, Quat b);

Quat AngleAxis(float degrees, Vec3 axis);
inline Quat YawRotation(float degrees) { return AngleAxis(degrees, kUp); }
/// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat Euler(Vec3 degrees);
/// The (pitch, yaw, roll) that `Euler` turns back into the rotation, each within -180 to 180.
Vec3 EulerAngles(Quat rotation);
/// The rotation that faces along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Both take the short way round and hold `t` within 0 to 1.
Quat Slerp(Quat from, Quat to, float t);
Quat Nlerp(Quat from, Quat to, float t);

/// The matrix that scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An axis-aligned rectangle; the maximum edges lie outside it.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace korvel
