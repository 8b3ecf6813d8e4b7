#pragma once

#include <gtest/gtest.h>

#include "harness/driver.h"

namespace korvel {

/// A real engine with an empty scene, a fresh data folder and a virtual clock.
class EngineTest : public testing::Test, protected harness::Driver {
protected:
    explicit EngineTest(EngineOptions engineOptions = {.display = Display::None}) : Driver(std::move(engineOptions)) {}
};

}  // namespace korvel
