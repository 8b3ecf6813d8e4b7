#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace korvel {

/// Steps until the condition holds, for up to ten seconds on the wall clock: what another thread does takes the wall's
/// time, not the game's. False if it still does not hold.
inline bool StepUntilOnTheWallClock(const std::function<void()>& step, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace korvel
