/*
 * Turns the command line into one `sim::Settings`, checks the assets, then plays the matches one
 * after another, each from its own seed, and prints a line of JSON for each. The validators run
 * while the options are parsed, so a bad value ends the program before the engine starts. The exit
 * code is 1 when a match failed or an exception reached `main`.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/asset_check.h"
#include "harness/game_driver.h"
#include "harness/size_option.h"
#include "sim/simulation.h"

namespace {

using namespace korvel;

// `store` keeps a reference to `level`, so the variable has to live until parsing is over.
// `IsMember` refuses unknown names before `store` runs, which is why the parsed value is
// dereferenced without a test.
void AddLevelOption(CLI::App& command, const std::string& name, AILevel& level) {
    const auto store = [&level](const std::string& member) { level = *ParseEnum<AILevel>(member); };
    const std::vector<std::string> members(kEnumNames<AILevel>.begin(), kEnumNames<AILevel>.end());
    command.add_option_function<std::string>(name, store, "Level of that side; Legendary unless given")
        ->check(CLI::IsMember(members));
}

/// CLI11's own check takes "nan" for positive, since nothing compares below zero with it.
const CLI::Validator kFinitePositive(
    [](const std::string& text) {
        double number = 0.0;
        // CLI11 takes an empty string from a validator as a pass and any other text as the error
        // to show. `isfinite` turns away both "nan" and "inf".
        const bool isNumber = CLI::detail::lexical_cast(text, number);
        return isNumber && std::isfinite(number) && number > 0.0 ? std::string() : "a positive number is needed";
    },
    "POSITIVE");

/// A whole number from `lowest` up to the largest `T`, read without the clamping or the rounding of a conversion
/// through a double.
template <class T>
CLI::Validator WholeNumber(T lowest) {
    return {[lowest](const std::string& text) {
                T number{};
                // `from_chars` stops at the first character that doesn't fit, so `end` must be the
                // end of the text: "12x" and "3.5" both yield a number but leave a rest. A value
                // too large for `T` comes back as an error, and so does a minus sign when `T` is
                // unsigned.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
                const bool isWhole = error == std::errc() && end == text.data() + text.size() && number >= lowest;
                return isWhole ? std::string()
                               : fmt::format("a whole number from {} to {} is needed", lowest,
                                             std::numeric_limits<T>::max());
            },
            "WHOLE"};
}

// The driver lives only for this call, so it is gone before `Simulate` makes one for the first
// match.
void CheckAssetsInARunOfTheirOwn() {
    const harness::GameDriver game;
    app::CheckAssets();
}

}  // namespace

int main(int argc, char** argv) try {
    sim::Settings settings;
    int matches = 1;
    std::uint64_t seed = 1;

    CLI::App command("Plays matches of the real game on a virtual clock and prints a line of JSON for each.",
                     "korvel-sim");
    command.failure_message(CLI::FailureMessage::help);
    command.set_version_flag("--version", "korvel-sim " KORVEL_VERSION);
    command.add_option("--matches", matches, "How many matches to play")->check(WholeNumber(1));
    command.add_option("--seed", seed, "Seed of the first match; each next one adds 1")
        ->check(WholeNumber<std::uint64_t>(0));
    // Only negative ids are refused here. The upper bound depends on the loaded teams, so
    // `ChooseFixture` tests it and throws.
    command.add_option("--home", settings.home, "Team id; drawn unless given")->check(WholeNumber(0));
    command.add_option("--away", settings.away, "Team id; drawn unless given")->check(WholeNumber(0));
    AddLevelOption(command, "--home-level", settings.homeLevel);
    AddLevelOption(command, "--away-level", settings.awayLevel);
    command.add_option("--fps", settings.framesPerSecond, "Frames per second of real time")->check(CLI::Range(1, 1000));
    command.add_flag("--pad", settings.usesPad, "A script plays the home side through a gamepad");
    command.add_flag("--pad-worst-place", settings.padStandsInTheWay,
                     "As --pad, but its player stands close behind a keeper who holds the ball, and on the ball at "
                     "restarts");
    command.add_flag("--pad-idle", settings.padLeavesRestarts,
                     "As --pad, but it never takes its side's kick-offs, throw-ins and corners");
    command.add_flag("--render", settings.renders, "Draw and time every frame");
    command.add_option("--quality", settings.quality, "Quality level")->check(CLI::Range(0, quality::kLevelCount - 1));
    command.add_option("--seconds", settings.seconds, "Stop after so many game seconds")->check(kFinitePositive);
    harness::AddSizeOption(command, settings.size);
    command
        .add_option("--trace", settings.tracedPlayer,
                    "Write to standard error, frame by frame, what player N decides and why. 0 to 10 are the home "
                    "side's eleven and 11 to 21 the away side's, each in formation order: 0 and 11 are the keepers")
        ->type_name("N")
        ->check(CLI::Range(0, 2 * kSquadSize - 1));
    command.footer(
        "Besides goals, shots and the match's own statistics, each line counts for [home, away]: dives, the times "
        "the keeper left the ground for the ball; tackles, the slides begun, won or not; interceptions, the other "
        "side's passes and crosses that one of its outfield players took first, before the ball went dead.");
    // Returns from `main` after `--help`, `--version` or a bad option, so nothing below runs then.
    CLI11_PARSE(command, argc, argv);
    // `Simulate` makes a pad script only when `usesPad` is set, so the two variants have to switch
    // it on themselves.
    settings.usesPad |= settings.padStandsInTheWay || settings.padLeavesRestarts;

    CheckAssetsInARunOfTheirOwn();
    bool hasFailed = false;
    for (int k = 0; k < matches; ++k) {
        // With `--seed 5 --matches 3` the seeds are 5, 6 and 7.
        const sim::Outcome outcome = sim::Simulate(settings, seed + k);
        std::puts(outcome.line.c_str());
        // Output to a pipe or a file is buffered, so without the flush a reader would get the
        // lines late and a crash could lose them.
        std::fflush(stdout);
        hasFailed |= outcome.hasFailed;
    }
    return hasFailed ? 1 : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "korvel-sim: %s\n", error.what());
    return 1;
}
