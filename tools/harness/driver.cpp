#include "harness/driver.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is gone, whatever its own globals held looks like a leak.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace korvel::harness {

Driver::Driver(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    options.dataFolder = dataFolder.Path();
    engine.emplace(options);
}

void Driver::Restart() { engine.emplace(options); }

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(frameSeconds);
}

void Driver::StepFor(Seconds realTime) { Step(static_cast<int>(std::lround(realTime.count() / frameSeconds))); }

bool Driver::StepUntil(const std::function<bool()>& condition, Seconds limit) {
    for (const double deadline = Time::Real() + limit.count(); !condition(); Step()) {
        if (Time::Real() >= deadline) return false;
    }
    return true;
}

void Driver::SaveScreenshot(const std::string& path) { Graphics::CaptureScreen().SavePng(path); }

}  // namespace korvel::harness
