/*
 * Reads the output folder and the picture size, makes the folder and sends a `Tour` through the
 * game. An exception on the way, including the list of phone fit shortfalls that `Walk` throws at
 * its end, is printed to standard error and gives exit code 1.
 */
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/platform/window.h"
#include "harness/size_option.h"
#include "tour/tour.h"

int main(int argc, char** argv) try {
    std::string folder;
    korvel::Int2 size{1280, 720};

    CLI::App command("Walks through the real game with a new profile and saves a picture of every screen.",
                     "korvel-tour");
    command.failure_message(CLI::FailureMessage::help);
    command.set_version_flag("--version", "korvel-tour " KORVEL_VERSION);
    command.add_option("OUT_DIR", folder, "Where the pictures go")->required();
    korvel::harness::AddSizeOption(command, size, korvel::Window::kSmallestSize);
    bool checksPhoneFit = false;
    command.add_flag("--check-phone-fit", checksPhoneFit,
                     "Fail if a text is under 10 points or cut, or a control is hit over less than 44 points");
    CLI11_PARSE(command, argc, argv);

    std::filesystem::create_directories(folder);
    korvel::tour::Tour tour(folder, size);
    // Has to come before `Walk`, because each picture is measured as it is taken.
    if (checksPhoneFit) tour.CheckFitsAPhone();
    tour.Walk();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "korvel-tour: %s\n", error.what());
    return 1;
}
