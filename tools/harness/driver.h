#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/task.h"
#include "engine/platform/engine.h"
#include "engine/platform/temporary_folder.h"

namespace korvel::harness {

/// A real engine with a fresh data folder, stepped by hand on the virtual clock.
class Driver {
public:
    using Seconds = std::chrono::duration<double>;

    explicit Driver(EngineOptions engineOptions = {.display = Display::None});
    virtual ~Driver() = default;

    /// Ends this run and starts another on the same data folder, as quitting and starting the program would.
    virtual void Restart();

    void Step(int frames = 1);
    void StepFor(Seconds realTime);
    /// Steps until the condition holds; false if it still does not after that much real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Seconds limit);

    /// Steps until the task is done and returns its result.
    template <class T>
    T Await(Task<T> task) {
        if (!StepUntil([&] { return task.IsDone(); }, 30s)) throw std::runtime_error("The task never finished");
        return task.Result();
    }

    /// Draws the game as it stands into a PNG file. Needs a display.
    static void SaveScreenshot(const std::string& path);

    TemporaryFolder dataFolder;
    EngineOptions options;
    std::optional<Engine> engine;
    double frameSeconds = 1.0 / 60.0;
};

}  // namespace korvel::harness
