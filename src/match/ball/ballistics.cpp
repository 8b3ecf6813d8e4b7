/*
 * Turns a kick's aim into a launch velocity and bends a direction by a random, skill-dependent
 * error. The two parts share no state. The error changes only the direction and leaves the speed
 * as it was.
 */
#include "match/ball/ballistics.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "match/players/engine_settings.h"

namespace korvel::match {
namespace {

float RandomSign() { return random::Range(0, 10) < 5 ? 1.0f : -1.0f; }

}  // namespace

Quat GetDirectionError(float velocityMagnitude, float skill, float maxErrorAngle) {
    const EngineSettings& settings = EngineSettings::Current();
    if (!settings.isDirectionErrorEnabled) return kNoRotation;

    const float worst = settings.directionErrorModByVelocityCurve(velocityMagnitude) *
                        settings.directionErrorSkillModCurve(skill / 100.0f);
    // The roll never drops below a quarter of the worst case: 8 gives 2 to 8 degrees, and a cap of
    // 3 then turns larger rolls into 3.
    const float rolled = random::Range(worst * 0.25f, worst);
    const float yawSign = RandomSign();
    const float pitchSign = RandomSign();
    const float error = maxErrorAngle > 0.0f ? std::min(maxErrorAngle, rolled) : rolled;
    return Euler({pitchSign * error, yawSign * error, 0.0f});
}

Vec3 ApplyDirectionError(Vec3 direction, float skill, float maxErrorAngle) {
    // The vector's length is read as the kick's strength, so pass a full velocity, not a unit
    // direction.
    return GetDirectionError(Length(direction), skill, maxErrorAngle) * direction;
}

Vec3 BallisticVelocity(Vec3 source, Vec3 target, float degrees) {
    const Vec3 offset = target - source;
    const float range = Length(Flat(offset));
    const float slope = std::tan(Radians(degrees));
    const float gravity = Length(physics::kGravity);
    // The angle must lie strictly between 0 and 90. A level target 20 m off at 45 degrees needs
    // about 14 m/s under gravity of 9.81.
    const float speed = std::sqrt((range + offset.y * 0.5f / slope) * gravity / std::sin(2.0f * Radians(degrees)));

    const Vec3 direction = Normalized(Vec3(offset.x, range * slope, offset.z));
    return direction == Vec3(0.0f) ? direction : direction * speed;
}

}  // namespace korvel::match
