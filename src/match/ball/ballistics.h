#pragma once

#include "engine/core/math.h"

namespace korvel::match {

/// For a direction error that has no limit but the player's skill.
inline constexpr float kUnlimitedError = -1.0f;

/// A random turn by which a kick of that strength and skill (0 to 100) misses its line.
Quat GetDirectionError(float velocityMagnitude, float skill, float maxErrorAngle = kUnlimitedError);
Vec3 ApplyDirectionError(Vec3 direction, float skill, float maxErrorAngle = kUnlimitedError);

/// The velocity that, launched at that angle and without drag, carries a ball to the target.
/// Not a number when no such flight exists.
Vec3 BallisticVelocity(Vec3 source, Vec3 target, float degrees);

}  // namespace korvel::match
