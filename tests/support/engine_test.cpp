/*
 * Runs an engine over a private data folder and advances it in fixed-length frames, by count, by
 * duration or until a condition holds.
 */
#include "support/engine_test.h"

#include "engine/core/time.h"

namespace korvel {

EngineTest::EngineTest(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    options.dataFolder = dataFolder.Path();
    Restart();
}

void EngineTest::Restart() { engine.emplace(options); }

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(frameSeconds);
}

void EngineTest::StepFor(Seconds realTime) { Step(static_cast<int>(std::lround(realTime.count() / frameSeconds))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero limit.
    for (const double deadline = Time::Real() + limit.count(); !condition(); Step()) {
        if (Time::Real() >= deadline) return false;
    }
    return true;
}

}  // namespace korvel
