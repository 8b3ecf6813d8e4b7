#include "engine/animation/stride.h"

#include <utility>

namespace korvel {
namespace {

/// How quickly the pace and the lean follow the body (1/s). Higher shows every shove; lower lets the feet slide.
constexpr float kPaceResponse = 16.0f;
constexpr float kBankResponse = 6.0f;
/// Degrees of lean for each m/s² of sideways acceleration, and at most.
constexpr float kBankPerAcceleration = 2.2f;
constexpr float kLargestBank = 18.0f;
/// Below this pace (m/s) he leans less and less.
constexpr float kLeaningPace = 4.0f;
/// Turning on the spot is a side step: this far for each radian (m), and at most this fast (m/s).
constexpr float kTurningCircle = 0.25f;
constexpr float kFastestShuffle = 0.7f;
/// The widest heading of a forward run and the narrowest of a backpedal (degrees).
constexpr float kWidestRun = 90.0f;
constexpr float kNarrowestBackpedal = 135.0f;
/// How far past the middle of those he goes before he swivels (degrees), and how long that takes (s).
constexpr float kSwivelReluctance = 7.0f;
constexpr float kSwivelTime = 0.2f;
/// From this pace on (m/s) the gaits change their heading no faster than this (degrees a second).
constexpr float kSlowestStride = 0.3f;
constexpr float kFastestHeading = 420.0f;

float Wrapped(float degrees) { return degrees - (degrees > 180.0f ? 360.0f : degrees < -180.0f ? -360.0f : 0.0f); }

/// Easing never arrives by itself, and arithmetic on the tiny numbers that it ends in is very slow.
Vec3 Ease(Vec3 value, Vec3 target, float share) {
    return Distance(value, target) < 1e-3f ? target : Lerp(value, target, share);
}

}  // namespace

void Stride::Follow(Vec3 position, Vec3 forward, float scale, float speedLimit, float deltaTime) {
    if (deltaTime <= 0.0f) return;
    const Vec3 moved = Flat(position - std::exchange(position_, position)) / (scale * deltaTime);
    const Vec3 right = Cross(kUp, forward);
    const float turnRate = Cross(std::exchange(forward_, forward), forward).y / deltaTime;
    const float shuffle = std::clamp(turnRate * kTurningCircle, -kFastestShuffle, kFastestShuffle);
    const Vec3 measured = MoveTowards(Vec3(0.0f), moved, speedLimit);

    const Vec3 before = velocity_;
    velocity_ = Ease(velocity_, SqrLength(measured) < shuffle * shuffle ? right * shuffle : measured,
                     kPaceResponse * deltaTime);
    pace = Length(velocity_);
    if (pace > 0.0f) Head(Degrees(std::atan2(Dot(velocity_, right), Dot(velocity_, forward))), deltaTime);

    // The acceleration across his path, which a walker takes with his feet rather than by leaning.
    const Vec3 across = Cross(kUp, Normalized(velocity_));
    const float lean = Dot(velocity_ - before, across) / deltaTime * kBankPerAcceleration;
    const Vec3 wanted = across * std::clamp(lean, -kLargestBank, kLargestBank) * Clamp01(pace / kLeaningPace);
    bank = Ease(bank, wanted, kBankResponse * deltaTime);
}

/// Mixing a run with a backpedal cancels the swing of the legs. Between the two he keeps to one, turned as far as it
/// takes, and then swivels quickly to the other.
void Stride::Head(float course, float deltaTime) {
    const float angle = std::abs(course);
    const float middle = (kWidestRun + kNarrowestBackpedal) / 2.0f;
    isBackpedalling_ = angle > middle + (isBackpedalling_ ? -kSwivelReluctance : kSwivelReluctance);
    backpedal_ = Clamp01(backpedal_ + (isBackpedalling_ ? deltaTime : -deltaTime) / kSwivelTime);
    const float wanted =
        std::copysign(Lerp(std::min(angle, kWidestRun), std::max(angle, kNarrowestBackpedal), backpedal_), course);
    // When he doubles back his course flips in an instant, which legs in mid-stride cannot.
    const float largestTurn = pace < kSlowestStride ? 180.0f : kFastestHeading * deltaTime;
    heading = Wrapped(heading + std::clamp(Wrapped(wanted - heading), -largestTurn, largestTurn));

    const float largestTwist = (kNarrowestBackpedal - middle + kSwivelReluctance) * Clamp01(pace);
    const float wantedTwist = std::clamp(Wrapped(course - heading), -largestTwist, largestTwist);
    twist += std::clamp(wantedTwist - twist, -largestTurn / 2.0f, largestTurn / 2.0f);
}

}  // namespace korvel
