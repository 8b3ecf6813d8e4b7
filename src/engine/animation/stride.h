#pragma once

#include "engine/core/math.h"

namespace korvel {

class Object;

/// How a body moves over the ground. All of its gaits share it, so they stay in step through every blend.
class Stride {
public:
    /// Watches the body for one frame. `wanted` is where it means to go, to its right and ahead (m/s).
    ///
    /// That gives the heading, but the pace is the ground that the body really covers, or its feet would slide whenever
    /// it brakes or is held up. `wanted` only caps the pace, so that being put somewhere else is not a sprint.
    void Follow(const Object& body, Vec2 wanted, float deltaTime);

    /// Degrees clockwise from straight ahead.
    float heading = 0.0f;
    /// In the model's own metres per second.
    float pace = 0.0f;
    /// Degrees by which he leans into a bend, positive to the right of his path.
    float bank = 0.0f;
    /// How much of the current stride is done, 0 to 1.
    float phase = 0.0f;
    /// The idle's clock (s).
    double idleTime = 0.0;

private:
    Vec3 position_{0.0f}, velocity_{0.0f}, forward_ = kForward;
};

}  // namespace korvel
