#pragma once

#include "engine/core/math.h"

namespace korvel {

/// How a body moves over the ground. All of its gaits share it, so they stay in step through every blend.
class Stride {
public:
    /// Watches the body for one frame. The gait answers the ground that it really covers, or its feet would slide
    /// whenever it brakes, swerves or is shoved. `speedLimit` (m/s) keeps being put somewhere else from being a sprint.
    void Follow(Vec3 position, Vec3 forward, float scale, float speedLimit, float deltaTime);

    /// Which way the gaits go, in degrees clockwise from straight ahead, and the turn of the whole body that makes up
    /// the rest of the way he really goes.
    float heading = 0.0f;
    float twist = 0.0f;
    /// In the model's own metres per second.
    float pace = 0.0f;
    /// His lean into a bend: which way, in the world's axes, and by how many degrees.
    Vec3 bank{0.0f};
    /// How much of the current stride is done, 0 to 1.
    float phase = 0.0f;
    /// The idle's clock (s).
    double idleTime = 0.0;

private:
    void Head(float course, float deltaTime);

    Vec3 position_{0.0f}, forward_ = kForward;
    /// Smoothed, in the world's axes and the model's metres.
    Vec3 velocity_{0.0f};
    bool isBackpedalling_ = false;
    /// Follows `isBackpedalling_` from 0 to 1.
    float backpedal_ = 0.0f;
};

}  // namespace korvel
