/*
 * Builds angles, rotations and transform matrices on top of glm, taking and returning degrees.
 * Directions are normalized on the way in, and one too short to normalize becomes zero, which the
 * rotation builders test for to fall back on no rotation.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace korvel {

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives no number.
    return Degrees(std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    // Opposite vectors have a zero cross product and so give +180.
    return Dot(axis, Cross(from, to)) >= 0.0f ? angle : -angle;
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle: 0.5 gives 60, doubled to 120.
    const float alignment = std::abs(glm::dot(a, b));
    return alignment > 0.999999f ? 0.0f : Degrees(2.0f * std::acos(alignment));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& forward = axes[2];
    // A pitch of 30 tips the forward axis to y = -0.5, and asin(0.5) gives the 30 back.
    const float pitch = Degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));

    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (std::abs(forward.y) > 0.999999f) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0.0f)) return kNoRotation;

    const Vec3 right = Normalized(Cross(up, forward));
    // Looking along `up` leaves no sideways axis, so `up` is ignored here.
    if (right == Vec3(0.0f)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3(0.0f) || to == Vec3(0.0f)) return kNoRotation;
    return Quat(from, to);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Negating the target's weight when the two lie in opposite halves keeps the blend on the
    // short way.
    return glm::normalize(from * (1.0f - t) + to * (glm::dot(from, to) < 0.0f ? -t : t));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

}  // namespace korvel
