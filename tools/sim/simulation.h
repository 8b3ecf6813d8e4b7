#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/quality.h"
#include "foundation/data/match_create_request.h"

namespace korvel::sim {

struct Settings {
    /// Drawn from the seed when not given.
    std::optional<int> home, away;
    AILevel homeLevel = AILevel::Legendary;
    AILevel awayLevel = AILevel::Legendary;
    int framesPerSecond = 60;
    /// The home side is the user's, played through a gamepad.
    bool usesPad = false;
    /// And the pad's player stands wherever he holds play up most.
    bool padStandsInTheWay = false;
    /// And the pad never takes its side's restarts.
    bool padLeavesRestarts = false;

    bool renders = false;
    int quality = quality::kDefaultLevel;
    Int2 size{1280, 720};
    /// Stops after so many game seconds, which is no failure.
    std::optional<float> seconds;
    /// Writes what that player decides to standard error; numbered as `DecisionTrace` says.
    std::optional<int> tracedPlayer;
};

struct Outcome {
    /// One JSON object.
    std::string line;
    bool hasFailed;
};

/// Plays one match in a run of the engine of its own, so it depends on nothing but its arguments.
Outcome Simulate(const Settings& settings, std::uint64_t seed);

}  // namespace korvel::sim
