/*
 * Runs the built programs as child processes through a shell and checks their exit codes and what
 * they print. Each run works in the fixture's temporary folder, which also serves as its data
 * folder. The simulator prints a line of JSON figures for each match, and the tests compare hashes
 * or limits taken from it. The tests of damaged assets copy the asset folder, spoil one file and
 * expect the game to end with code 1 and a single line.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/assets/data.h"
#include "engine/platform/temporary_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The folder of the test's own executable, so the programs and `assets` beside it are found from
// any working folder. It relies on Linux's `/proc`.
const fs::path kBuildFolder = fs::read_symlink("/proc/self/exe").parent_path();

struct Finished {
    int status;
    /// Standard output and standard error together.
    std::vector<std::string> lines;
};

/// Runs the built programs as a user would, in a folder and with a profile of their own.
class Programs : public testing::Test {
protected:
    // `environment` is passed to `env` as it stands, so it can hold settings such as `NAME=value`
    // as well as `-u NAME`, which removes a variable.
    Finished Start(std::string_view programAndFlags, std::string_view environment = "") const {
        // A program that hangs is ended after 240 seconds, and `timeout` then exits with 124,
        // which is neither the 0 nor the 1 that tests ask for. The folders stand in single quotes,
        // so their paths must not contain one; the program and its flags stay unquoted, so that
        // the shell splits them.
        const std::string command = fmt::format("cd '{0}' && env {1} XDG_DATA_HOME='{0}' timeout 240 '{2}'/{3} 2>&1",
                                                scratch_.Path(), environment, kBuildFolder.string(), programAndFlags);
        std::FILE* output = popen(command.c_str(), "r");
        std::vector<std::string> lines;
        // `fgets` keeps the newline and reads at most 2,047 characters at a time, so a longer line
        // would arrive as several entries and upset the tests that count lines.
        for (std::array<char, 2048> line; std::fgets(line.data(), line.size(), output) != nullptr;) {
            lines.emplace_back(line.data());
        }
        const int status = pclose(output);
        // `pclose` returns a wait status, not the exit code: an exit with 1 arrives as 256.
        return {WEXITSTATUS(status), lines};
    }

    /// Starts the game on assets in which one file has other contents, or is missing.
    Finished StartWithChanged(const std::string& path, std::optional<std::string> contents) const {
        const fs::path assets = fs::path(scratch_.Path()) / "assets";
        // A test may call this several times. What an earlier call left must go, both to undo its
        // damage and because the copy fails on files that already exist.
        fs::remove_all(assets);
        fs::copy(kBuildFolder / "assets", assets, fs::copy_options::recursive);
        // `remove` returns false if there was no such file, which catches a path that is misspelt
        // or out of date.
        EXPECT_TRUE(fs::remove(assets / path)) << path << " is no asset";
        if (contents) std::ofstream(assets / path) << *contents;
        // The relative `assets` resolves to the copy because `Start` changes into the scratch
        // folder first. The two drivers spare the game a real display and sound device.
        return Start("korvel", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KORVEL_ASSETS=assets");
    }

    /// The same, with one file edited.
    Finished StartWithEdited(const std::string& path, const std::function<std::string(std::string)>& edit) const {
        // Read from the build folder and not from the copy, so edits do not pile up from call to
        // call.
        std::ifstream original(kBuildFolder / "assets" / path, std::ios::binary);
        return StartWithChanged(path, edit({std::istreambuf_iterator<char>(original), {}}));
    }

    // GoogleTest makes a new fixture for each test, so no test sees another's files or profile.
    TemporaryFolder scratch_;
};

/// The text with its first `from` made `to`.
std::function<std::string(std::string)> Replacing(std::string from, std::string to) {
    // Captured by value, since the returned function outlives the parameters.
    return [from, to](std::string text) {
        // If `from` is absent, this reports it and the `replace` below throws, so the game is not
        // started on an unchanged file.
        EXPECT_NE(text.find(from), std::string::npos) << from;
        return text.replace(text.find(from), from.size(), to);
    };
}

std::string CutInHalf(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

/// A PNG whose header claims a picture of 23,200 pixels square: 2 GB once decoded, which overflowed the decoder.
std::string ClaimingAHugeSize(std::string png) {
    // The length is given because the text starts with a zero byte, at which it would otherwise
    // end. The bytes are big-endian: 0x5AA0 is 23,200.
    constexpr std::string_view kHugeSide("\x00\x00\x5a\xa0", 4);
    // A PNG starts with 8 bytes of signature, then the header chunk's length and type at 4 bytes
    // each, so the width is at 16 and the height at 20.
    png.replace(16, 4, kHugeSide).replace(20, 4, kHugeSide);
    // The header's checksum, which the decoder checks.
    std::uint32_t crc = 0xFFFFFFFFu;
    // The checksum covers the chunk's type and its 13 bytes of data, bytes 12 to 28, but not its
    // length.
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<std::uint8_t>(png[i]);
        // The subtraction gives all ones if the lowest bit is set and zero if not, so the constant
        // is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    // Highest byte first, as PNG stores numbers: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

TEST_F(Programs, AnswerForThemselvesAndTurnDownBadFlags) {
    EXPECT_THAT(Start("korvel --version").lines, ElementsAre(testing::StartsWith("Korvel 1.")));
    for (const std::string tool : {"korvel-sim", "korvel-tour", "korvel-art"}) {
        EXPECT_THAT(Start(tool + " --version").lines, ElementsAre(testing::StartsWith(tool + " 1."))) << tool;
    }
    EXPECT_EQ(Start("korvel --help").status, 0);
    // `nan` and `inf` are here because the usual number parsers accept them, and `nan` also slips
    // through a plain check such as `x < 0`.
    for (const std::string flags : {"--matches 0", "--home-level Godlike", "--size 12", "--fps -1", "--nonsense",
                                    "--seconds nan", "--seconds inf", "--seconds -1", "--trace 22", "--trace -1"}) {
        const Finished sim = Start("korvel-sim " + flags);
        EXPECT_NE(sim.status, 0) << flags;
        EXPECT_THAT(sim.lines, testing::Contains(HasSubstr("Usage"))) << flags;
    }
}

TEST_F(Programs, TheGameSaysInOneLineThatThereIsNoDisplay) {
    // All three are removed so that the result is the same on a desktop, or where the caller has
    // chosen a video driver.
    const Finished game = Start("korvel", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(game.status, 1);
    EXPECT_THAT(game.lines, ElementsAre(HasSubstr("no usable display")));
}

TEST_F(Programs, WholeMatchesFinishAndEachDependsOnItsSeedAlone) {
    // These are seeds 40, 41 and 42, so the third match must equal the lone run below. It would
    // not if anything carried over from the two before it.
    const Finished three = Start("korvel-sim --matches 3 --seed 40");
    const Finished last = Start("korvel-sim --seed 42");
    ASSERT_EQ(three.status, 0);
    // Fatal, because `hashes[2]` below needs three entries.
    ASSERT_EQ(three.lines.size(), 3u) << "a line for each match, and no warning";

    std::vector<std::string> hashes;
    for (const std::string& line : three.lines) {
        const Data match = Data::Parse(line, "korvel-sim");
        EXPECT_TRUE(match["finished"].As<bool>());
        EXPECT_LT(match["longest_stall_seconds"].As<float>(), 15.0f);
        hashes.push_back(match["hash"].As<std::string>());
    }
    EXPECT_NE(hashes[0], hashes[1]);
    EXPECT_THAT(last.lines, ElementsAre(HasSubstr(hashes[2])));
}

TEST_F(Programs, AMatchIsPlayedToItsEndThroughAGamepad) {
    const Finished sim = Start("korvel-sim --pad --away-level SemiPro");
    ASSERT_EQ(sim.status, 0);
    // A match that received no input could also end with code 0, so the passes are counted too.
    EXPECT_GT(Data::Parse(sim.lines.at(0), "korvel-sim")["passes"].Items()[0].As<int>(), 10);
}

TEST_F(Programs, APadPlayerWhoHoldsPlayUpDoesSoForSecondsAtMost) {
    // The seeds were picked for what happens in their matches. After a change to how matches play
    // out, the test may still pass without these situations arising.
    const std::pair<const char*, const char*> players[] = {
        // In this match the keeper makes catches with the pad's player close behind him.
        {"stands in the keeper's way", "--pad-worst-place --seed 10003"},
        // And in this one the pad's side has four kick-offs and a throw-in to take.
        {"leaves his restarts standing", "--pad-idle --seed 10001"},
    };
    for (const auto& [who, flags] : players) {
        const Finished sim = Start(std::string("korvel-sim ") + flags);
        ASSERT_EQ(sim.status, 0) << who;
        const Data match = Data::Parse(sim.lines.at(0), "korvel-sim");
        EXPECT_TRUE(match["finished"].As<bool>()) << who;
        EXPECT_LT(match["longest_stall_seconds"].As<float>(), 15.0f) << who;
    }
}

TEST_F(Programs, DrawingAMatchDoesNotChangeIt) {
    const auto hashOf = [&](const std::string& flags) {
        // Both runs share the seed, frame rate, size and length, which leaves the drawing as the
        // only difference.
        const Finished sim = Start("korvel-sim --seed 7 --fps 20 --size 320x180 --seconds 8 " + flags);
        EXPECT_EQ(sim.status, 0);
        return Data::Parse(sim.lines.at(0), "korvel-sim")["hash"].As<std::string>();
    };
    EXPECT_EQ(hashOf("--render"), hashOf(""));
}

TEST_F(Programs, TheSimulatorFollowsOnePlayersDecisionsWithoutChangingTheMatch) {
    const std::string flags = "korvel-sim --seed 10001 --seconds 40";
    const Finished plain = Start(flags);
    const Finished traced = Start(flags + " --trace 11");
    ASSERT_EQ(traced.status, 0);
    ASSERT_EQ(plain.lines.size(), 1u);
    const Data match = Data::Parse(plain.lines[0], "korvel-sim");
    for (const char* count : {"dives", "tackles", "interceptions"}) EXPECT_EQ(match[count].Items().size(), 2u) << count;

    // The processor time differs between runs of the same match, so it is taken out before
    // comparing. The pattern needs the comma after it, so the field must not become the last one.
    const auto withoutTiming = [](const std::string& line) {
        return std::regex_replace(line, std::regex(R"("cpu_seconds": [0-9.]+, )"), "");
    };
    // The trace surrounds the figures with other lines; theirs is the first that opens with a
    // brace. `line[0]` exists, as an entry holds at least its newline.
    const auto figures = std::ranges::find_if(traced.lines, [](const std::string& line) { return line[0] == '{'; });
    ASSERT_NE(figures, traced.lines.end());
    EXPECT_EQ(withoutTiming(*figures), withoutTiming(plain.lines[0])) << "the same match, and the same figures";

    // The away keeper, by his number; each frame's decisions under a heading with the time and what he is doing.
    EXPECT_THAT(traced.lines.at(0), testing::MatchesRegex("seed 10001: player 11, .+, away GK, number 1\n"));
    // `MatchesRegex` must match the whole entry, hence the newline at the end of the patterns.
    EXPECT_THAT(traced.lines,
                testing::Contains(testing::MatchesRegex(" +[0-9]+\\.[0-9]{2} s  [A-Za-z_]+  at \\(.+\\), ball .+\n")));
    EXPECT_THAT(traced.lines,
                testing::Contains(testing::MatchesRegex(" +\\[ProcessBehaviours\\] .+ => GKShieldBehaviour\n")));
    EXPECT_THAT(traced.lines, testing::Contains(HasSubstr("[GKShieldBehaviour] -> Diving from (")));
    EXPECT_THAT(traced.lines, testing::Contains(HasSubstr("no decision: play is stopped")));
    EXPECT_THAT(traced.lines, testing::Not(testing::Contains(HasSubstr("[TryToTackleBehaviour]"))))
        << "nobody else's decisions";
}

TEST_F(Programs, DamageThatOnceGotPastTheCheckEndsTheGameWithOneLineThatNamesIt) {
    // `named` views the `path` of its own object, so it must stay declared after it, and a copy
    // would still view the original's path. The loop below therefore takes each entry by
    // reference.
    struct Damage {
        std::string path;
        std::function<std::string(std::string)> edit;
        std::string_view complaint;
        /// A shader names itself, not the file that it includes.
        std::string_view named = path;
    };
    // Several edits leave the file well-formed, so that only a check of the values can object. A 2
    // put before a weight of 70 makes 270, and the added `"x"` takes over the old height, so the
    // JSON still parses.
    const Damage damages[] = {
        {"Flags/br.png", ClaimingAHugeSize, "23200"},
        {"Pictures/Icons/apps.svg", CutInHalf, "cut short"},
        {"Pictures/Icons/apps.svg",
         Replacing(R"(width="24" height="24" viewBox="0 0 24 24")", R"(viewBox="0 0 30000 30000")"), "30000"},
        {"Fonts/RobotoCondensed-Medium.ttf", CutInHalf, "cut short"},
        {"Input/engine.json", Replacing(R"("name": "MatchEngine")", R"("name": "Match")"), "MatchEngine"},
        {"Input/engine.json", Replacing("<Keyboard>/s", "<Keyboard>/ss"), "path"},
        {"Input/engine.json", Replacing("<Gamepad>/start", "<Gamepod>/start"), "path"},
        {"Match/Ball.json", Replacing("0.43", "1e12"), "mass"},
        {"Database/03-Brazil.json", Replacing(R"("weight": )", R"("weight": 2)"), "weight"},
        {"Database/03-Brazil.json", Replacing(R"("height": )", R"("height": 2147483647, "x": )"), "height"},
        {"Models/Footballer.glb", Replacing(R"("name":"Body")", R"("name":"Ydob")"), "Body"},
        {"Shaders/Include/Lighting.glsl", Replacing("return 0.25 *", "return 0.25 * nonsense *"), "nonsense",
         "Shaders/"},
    };
    for (const Damage& damage : damages) {
        const Finished game = StartWithEdited(damage.path, damage.edit);
        EXPECT_EQ(game.status, 1) << damage.path << ", " << damage.complaint;
        // `ElementsAre` with one matcher also demands that there is exactly one line.
        EXPECT_THAT(game.lines, ElementsAre(AllOf(HasSubstr(damage.named), HasSubstr(damage.complaint))));
    }
}

class BrokenAsset : public Programs, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenAsset, EndsTheGameWithOneLineThatNamesIt) {
    // No contents means that the file is missing. The text is broken as JSON and is no valid
    // picture, font, model or sound either.
    std::vector<std::optional<std::string>> ruins{std::nullopt, "{ not what it should be"};
    // A bare 7 is valid JSON, so it gets through the parser and must be refused because it is no
    // object.
    if (std::string_view(GetParam()).ends_with(".json")) ruins.emplace_back("7");
    for (const auto& contents : ruins) {
        const Finished game = StartWithChanged(GetParam(), contents);
        EXPECT_EQ(game.status, 1) << contents.value_or("missing");
        EXPECT_THAT(game.lines, ElementsAre(HasSubstr(GetParam())));
    }
}

// Paths are relative to the asset folder, and the game must print them just as they stand here. A
// new kind of asset is covered only once one of its files is added.
INSTANTIATE_TEST_SUITE_P(OfEachKind, BrokenAsset,
                         testing::Values("Animation/Footballer.json", "Cameras/Corner.json", "Database/03-Brazil.json",
                                         "Flags/br.png", "Fonts/RobotoCondensed-Bold.ttf", "Input/engine.json",
                                         "Lighting/Night.json", "Match/Ball.json", "Materials/Referee.json",
                                         "Models/Footballer.glb", "Pictures/Icons/apps.svg",
                                         "Pictures/Menu/Stadium.jpg", "Shaders/Include/Common.glsl",
                                         "Singletons/EngineSettings.json", "Sounds/Frontend/click.ogg",
                                         "Sounds/MatchSounds.json", "Tactics/ManagerTactics.json"));

}  // namespace
}  // namespace korvel
