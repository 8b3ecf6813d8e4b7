#pragma once

namespace korvel {

/// The engine's clock, the only time that game code may read. It advances once a frame; all values are seconds.
class Time {
public:
    /// Length of one physics step in scaled time.
    static constexpr float kFixedDelta = 0.02f;
    /// A longer frame counts as this long, so that a hitch slows the game instead of making it leap.
    static constexpr float kLongestFrame = 0.1f;

    /// Scaled time since start-up. Inside a fixed step, the time of that step.
    static float Now() { return static_cast<float>(state_.inFixedStep ? state_.fixed : state_.scaled); }
    /// Scaled length of this frame. Inside a fixed step, the length of that step.
    static float Delta() { return state_.inFixedStep ? kFixedDelta : state_.scaledDelta; }

    /// Capped like the scaled clock, so that what the match waits for keeps step with the match through a hitch.
    static float UnscaledNow() { return static_cast<float>(state_.unscaled); }
    static float UnscaledDelta() { return state_.unscaledDelta; }
    /// The length of this frame on the wall (or on the virtual clock), long frames counted in full: fades and timers
    /// that keep to the clock, not to the match, follow it.
    static float RealDelta() { return state_.realDelta; }

    /// Time on the wall (or on the virtual clock that stands in for it), long frames counted in full.
    static double Real() { return state_.real; }
    static long Frame() { return state_.frame; }

    static float Scale() { return state_.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { state_.scale = scale; }

    /// How far this frame lies between the latest fixed step and the next one, from 0 to 1.
    static float FixedStepShare() { return static_cast<float>((state_.scaled - state_.fixed) / kFixedDelta); }

private:
    friend class Engine;

    struct State {
        double scaled, fixed, unscaled, real;
        float scaledDelta, unscaledDelta, realDelta, scale;
        long frame;
        bool inFixedStep;
    };

    static void Reset() { state_ = {.scale = 1.0f}; }
    static void BeginFrame(double realSeconds);
    /// Enters the next fixed step if this frame still owes one, and otherwise returns to frame time.
    static bool NextFixedStep();

    static inline State state_{.scale = 1.0f};
};

}  // namespace korvel
