#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/input/virtual_devices.h"

namespace korvel {

/// Works every device at random. It has moods, since one that hit everything all the time would never let a match run
/// to its end. It must not outlive the engine.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}
    /// Lets go of everything.
    ~Monkey();

    /// Posts the input of one frame, and returns how many seconds that frame takes.
    double Act();

private:
    struct Mood {
        float actsPerFrame = 0.0f;
        /// Keeps to the controls that steer and kick.
        bool onlyPlays = false;
        double frameSeconds = 0.0;
        int framesLeft = 0;
    };

    bool Chance(float probability) { return random_.Range(0.0f, 1.0f) < probability; }
    auto Pick(const auto& items) { return items[random_.Range(0, static_cast<int>(std::size(items)))]; }

    void ChangeMood();
    void Play();
    void UseKeyboard();
    void UseMouse();
    void UseFingers();
    void UseGamepad();
    void UseWindow();
    /// On a control as often as not, whether or not something covers it.
    Vec2 SomePoint();

    RandomGenerator random_;
    Mood mood_;
    std::optional<VirtualGamepad> gamepad_;
};

}  // namespace korvel
