#include "engine/animation/stride.h"

#include <utility>

#include "engine/scene/object.h"

namespace korvel {
namespace {

/// How quickly the pace and the lean follow the body (1/s). Higher shows every shove; lower lets the feet slide.
constexpr float kPaceResponse = 14.0f;
constexpr float kBankResponse = 6.0f;
/// Degrees of lean for each m/s² of sideways acceleration, and at most.
constexpr float kBankPerAcceleration = 2.2f;
constexpr float kLargestBank = 18.0f;
/// Turning on the spot is a side step: this far for each radian (m), and at most this fast (m/s).
constexpr float kTurningCircle = 0.25f;
constexpr float kFastestShuffle = 0.7f;

/// Easing never arrives by itself, and arithmetic on the tiny numbers that it ends in is very slow.
float Ease(float value, float target, float share) {
    return std::abs(target - value) < 1e-3f ? target : Lerp(value, target, share);
}

}  // namespace

void Stride::Follow(const Object& body, Vec2 wanted, float deltaTime) {
    if (deltaTime <= 0.0f) return;
    const Vec3 position = Flat(body.Position());
    const Vec3 forward = body.Forward();
    const Vec3 velocity = (position - std::exchange(position_, position)) / deltaTime;
    const float speed = std::min(Length(velocity) / body.Scale().z, Length(wanted));
    const float turnRate = Cross(std::exchange(forward_, forward), forward).y / deltaTime;
    const float shuffle = std::min(std::abs(turnRate) * kTurningCircle, kFastestShuffle);

    if (speed > 0.0f) {
        heading = Degrees(std::atan2(wanted.x, wanted.y));
    } else if (shuffle > pace) {
        heading = std::copysign(90.0f, turnRate);
    }
    pace = Ease(pace, std::max(speed, shuffle), kPaceResponse * deltaTime);

    const float bend = Cross(Normalized(std::exchange(velocity_, velocity)), Normalized(velocity)).y / deltaTime;
    const float lean = std::clamp(bend * speed * kBankPerAcceleration, -kLargestBank, kLargestBank);
    bank = Ease(bank, lean, kBankResponse * deltaTime);
}

}  // namespace korvel
