/*
 * Offers image tools as subcommands of one program. The chosen one builds a Session, which runs
 * the game offscreen, opens the tool's scene and steps until the scene signals where it saved its
 * picture. That path goes to standard output, while errors go to standard error with exit code 1.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "content/stadium/tool_scenes.h"
#include "harness/game_driver.h"
#include "harness/size_option.h"

namespace {

using namespace korvel;

// The defaults hold for flags not given. Lighting and quality are positions in the dropdown lists,
// which the flags limit to 0 to 3.
struct Choices {
    std::string folder = ".";
    Int2 size{1280, 720};
    int lighting = 3;
    int quality = 3;
};

/// Runs one tool on the real game, with no window, and prints where it has written.
class Session : public Trackable {
public:
    explicit Session(const Choices& choices)
        : choices_(choices),
          game_({.display = Display::Offscreen, .size = choices.size, .seed = std::random_device()()}) {
        // The driver's constructor sets the data folder to a temporary one, so the chosen folder
        // can only be put in afterwards, and a restart is needed for the engine to take it up.
        game_.options.dataFolder = choices.folder;
        game_.Restart();
    }

    void RunBenchmark() {
        presentation::Benchmark& benchmark = *game_.Await(content::LoadBenchmarkScene());
        game_.Step();
        benchmark.benchmarkDropdown.SetValue(choices_.lighting);
        benchmark.qualityDropdown.SetValue(choices_.quality);
        // A frame runs with the chosen options before the picture is asked for.
        game_.Step();
        benchmark.saveScreen = true;
        // No frame runs between the request and the connection made in AwaitPicture, so the signal
        // finds its listener.
        AwaitPicture(benchmark.onSaved);
    }

    void BakeGrass() {
        presentation::StadiumGrassBaker& baker = *game_.Await(content::LoadGrassScene());
        // Puts the chosen folder in front of the baker's own relative path: "out" and "a.png" give
        // "out/a.png".
        baker.savePath = choices_.folder + "/" + baker.savePath;
        AwaitPicture(baker.onSaved);
    }

    void GenerateDirt() { AwaitPicture(content::BuildDirtScene().onSaved); }

private:
    void AwaitPicture(Signal<std::string>& onSaved) {
        onSaved.Connect(*this, [this](std::string path) { savedPath_ = std::move(path); });
        // An empty path means that nothing has been saved yet.
        if (!game_.StepUntil([this] { return !savedPath_.empty(); }, 5s))
            throw std::runtime_error("nothing was written");
        std::puts(savedPath_.c_str());
    }

    Choices choices_;
    harness::GameDriver game_;
    std::string savedPath_;
};

}  // namespace

// The try block spans the whole function. CLI11_PARSE handles parse errors itself and returns
// their exit code; what a tool throws reaches the handler below.
int main(int argc, char** argv) try {
    Choices choices;
    CLI::App command("Korvel's image tools. Each writes one PNG and prints its path.", "korvel-art");
    command.failure_message(CLI::FailureMessage::help);
    command.set_version_flag("--version", "korvel-art " KORVEL_VERSION);
    command.require_subcommand(1);
    // Lets the shared flags stand after the tool's name too, as in "grass --output out".
    command.fallthrough();
    // An empty name would leave the engine to its own data folder: the player's saved games.
    command.add_option("--output", choices.folder, "The folder to write under; the current one unless given")
        ->check(
            CLI::Validator([](const std::string& text) { return text.empty() ? "a folder is needed" : ""; }, "FOLDER"));
    harness::AddSizeOption(command, choices.size);

    const auto addTool = [&](const char* name, const char* description, void (Session::*run)()) {
        // Choices are held by reference and read when the callback runs, after the flags have been
        // stored. The method pointer is copied, because addTool has returned by then.
        return command.add_subcommand(name, description)->callback([&choices, run] { (Session(choices).*run)(); });
    };
    CLI::App* benchmark = addTool("benchmark", "A goal under the chosen lights and quality", &Session::RunBenchmark);
    benchmark->add_option("--lighting", choices.lighting, "Option of the lighting list")->check(CLI::Range(0, 3));
    benchmark->add_option("--quality", choices.quality, "Option of the quality list")->check(CLI::Range(0, 3));
    addTool("grass", "The lawn from above", &Session::BakeGrass);
    addTool("dirt", "Marks scattered over a pitch", &Session::GenerateDirt);

    CLI11_PARSE(command, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "korvel-art: %s\n", error.what());
    return 1;
}
