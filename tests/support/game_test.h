#pragma once

#include <gtest/gtest.h>

#include "harness/game_driver.h"

namespace korvel {

/// The whole game, wired but not launched, with a fresh data folder and a virtual clock.
class GameTest : public testing::Test, protected harness::GameDriver {
protected:
    explicit GameTest(EngineOptions engineOptions = {.display = Display::None})
        : GameDriver(std::move(engineOptions)) {}
};

}  // namespace korvel
