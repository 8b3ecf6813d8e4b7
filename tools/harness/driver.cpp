/*
 * Advances the engine in frames of frameSeconds and replaces it on a restart. The waits for a
 * duration and for a condition both come down to Step.
 */
#include "harness/driver.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace korvel::harness {

Driver::Driver(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    options.dataFolder = dataFolder.Path();
    engine.emplace(options);
}

void Driver::Restart() { engine.emplace(options); }

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(frameSeconds);
}

// Rounds to the nearest whole frame. At the default 1/60 s, 350 ms is 21 frames, and a wait under
// half a frame steps none.
void Driver::StepFor(Seconds realTime) { Step(static_cast<int>(std::lround(realTime.count() / frameSeconds))); }

bool Driver::StepUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // step, even with a limit of zero.
    for (const double deadline = Time::Real() + limit.count(); !condition(); Step()) {
        if (Time::Real() >= deadline) return false;
    }
    return true;
}

void Driver::SaveScreenshot(const std::string& path) { graphics::CaptureScreen().SavePng(path); }

}  // namespace korvel::harness
