#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/task.h"
#include "engine/platform/engine.h"
#include "engine/platform/temporary_folder.h"

namespace korvel {

/// A real engine with an empty scene, a fresh data folder and a virtual clock.
class EngineTest : public testing::Test {
protected:
    using Seconds = std::chrono::duration<double>;

    explicit EngineTest(EngineOptions options = {.display = Display::None});

    /// Ends this run and starts another on the same data folder, as quitting and starting the program would.
    void Restart();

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

    TemporaryFolder dataFolder;
    EngineOptions options;
    std::optional<Engine> engine;
    double frameSeconds = 1.0 / 60.0;
};

}  // namespace korvel
