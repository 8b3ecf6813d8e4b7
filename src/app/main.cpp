/*
 * Starts the engine, then wires, checks and launches the game in that order, and gives the engine
 * away to the play loop. A standard exception on the way is reported and makes the exit code 1.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/asset_check.h"
#include "app/game.h"
#include "engine/platform/engine.h"
#include "engine/platform/play.h"

int main(int argc, char** argv) try {
    CLI::App command("Korvel, a football game.", "korvel");
    command.set_version_flag("--version", "Korvel " KORVEL_VERSION);
    // The macro returns from `main` by itself after `--version`, `--help` or a bad argument, so no
    // engine is started for those.
    CLI11_PARSE(command, argc, argv);

    auto engine = std::make_unique<korvel::Engine>(
        korvel::EngineOptions{.title = "Korvel", .icon = "Pictures/Icon.png", .seed = std::random_device()()});
    korvel::app::WireGame();
    korvel::app::CheckAssetsBeforeTheFirstPicture();
    korvel::app::LaunchGame();
    korvel::PlayUntilQuit(std::move(engine));
    return 0;
} catch (const std::exception& error) {
    korvel::ReportStartFailure(error.what());
    return 1;
}
