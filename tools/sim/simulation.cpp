/*
 * Plays one match from loading to the last frame and describes it in one JSON object. `Simulate`
 * starts the match first, since the pad script and the recorders are built on it, then repeats the
 * same round: the pad acts, the game steps, the recorders sample, and the frame is drawn and timed
 * if asked for. The helpers above it measure time and memory, choose the fixture, and write parts
 * of the line that each begin with a comma, so they can follow fields already there.
 */
#include "sim/simulation.h"

#include <ctime>

#include <sys/resource.h>

#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "foundation/data/preference_keys.h"
#include "harness/defensive_actions.h"
#include "harness/game_driver.h"
#include "match/statistics/statistics_manager.h"
#include "sim/decision_trace.h"
#include "sim/match_recorder.h"
#include "sim/pad_script.h"

namespace korvel::sim {
namespace {

using match::TeamTally;

/// A match that has not ended after so many game seconds never will.
constexpr float kLongestMatch = 900.0f;

// The clock's starting point is arbitrary, so only the difference between two calls means
// anything.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// Processor time of the whole process, so it can grow faster than the wall clock when several
// threads are busy.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Linux gives `ru_maxrss` in kilobytes. It is the peak of the process and not of one match, so a
// later match in the same run reports at least as much as the ones before it.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void DrawAndWait() {
    Engine::Current().Draw();
    graphics::WaitUntilDrawn();
}

// Holds the time of each drawn frame and the highest draw call and triangle counts seen.
class FrameLog {
public:
    void Add(double seconds) {
        milliseconds_.push_back(seconds * 1000.0);
        drawCalls_ = std::max(drawCalls_, graphics::Stats().drawCalls);
        triangles_ = std::max(triangles_, graphics::Stats().triangles);
    }

    std::string Fields() {
        // `Percentile` picks by position, so the times have to be sorted before it is called.
        std::ranges::sort(milliseconds_);
        return fmt::format(R"(, "frame_ms_median": {:.2f}, "frame_ms_p99": {:.2f}, "draw_calls": {}, "triangles": {})",
                           Percentile(50), Percentile(99), drawCalls_, triangles_);
    }

private:
    // Needs at least one frame. With 200 frames the median is at index 100 and the 99th percentile
    // at index 198; below 100 percent the index stays inside the list.
    double Percentile(std::size_t percent) const { return milliseconds_[milliseconds_.size() * percent / 100]; }

    std::vector<double> milliseconds_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

harness::MatchSetup ChooseFixture(const Settings& settings, std::uint64_t seed) {
    const int teamCount = static_cast<int>(database_service::LoadTeamsInternationl().size());
    // The driver is seeded with `seed` itself, so the complement gives this draw a different one.
    RandomGenerator draw(~seed);
    // The argument of `value_or` is worked out even when an id is given, so the second draw stays
    // the same with or without `--home`.
    const int home = settings.home.value_or(draw.Range(0, teamCount));
    // The offset starts at 1, at the team after the home side, and the remainder wraps it round:
    // with 8 teams, home 6 and offset 3 give 9 % 8 = 1.
    const int away = settings.away.value_or((home + draw.Range(1, teamCount)) % teamCount);
    if (std::max(home, away) >= teamCount)
        throw std::runtime_error(fmt::format("team ids run from 0 to {}", teamCount - 1));
    // Without a pad no side belongs to a user. The time of day follows the seed, so consecutive
    // seeds go through the times in turn.
    return {.home = home,
            .away = away,
            .user = settings.usesPad ? std::optional(UserTeam::Home) : std::nullopt,
            .homeLevel = settings.homeLevel,
            .awayLevel = settings.awayLevel,
            .dayTime = kEnumValues<DayTimes>[seed % kEnumCount<DayTimes>]};
}

std::string SideFields(const match::MatchManager& match, const MatchRecorder& recorder) {
    std::string fields;
    const auto add = [&](std::string_view name, int home, int away) {
        fields += fmt::format(R"(, "{}": [{}, {}])", name, home, away);
    };
    // The pointer to a member chooses the count, so one lambda reads the same field from both
    // teams.
    const auto addTally = [&](std::string_view name, int TeamTally::*count) {
        add(name, match.Statistics()->Team(0).*count, match.Statistics()->Team(1).*count);
    };
    add("goals", match.Score(0), match.Score(1));
    addTally("shots", &TeamTally::attempts);
    addTally("on_target", &TeamTally::attemptsOnTarget);
    addTally("saves", &TeamTally::ballSaves);
    addTally("passes", &TeamTally::passes);
    addTally("passes_completed", &TeamTally::succesfulPasses);
    addTally("possession", &TeamTally::possessionPercentage);
    addTally("balls_won", &TeamTally::winnings);
    addTally("corners", &TeamTally::cornerCount);
    add("throw_ins", recorder.ThrowIns(0), recorder.ThrowIns(1));
    add("goal_kicks", recorder.GoalKicks(0), recorder.GoalKicks(1));
    return fields;
}

std::string DefendingFields(const harness::DefensiveActions& defending) {
    return fmt::format(R"(, "dives": [{}, {}], "tackles": [{}, {}], "interceptions": [{}, {}])", defending.Dives(0),
                       defending.Dives(1), defending.Tackles(0), defending.Tackles(1), defending.Interceptions(0),
                       defending.Interceptions(1));
}

}  // namespace

Outcome Simulate(const Settings& settings, std::uint64_t seed) {
    harness::GameDriver game(
        {.display = settings.renders ? Display::Offscreen : Display::None, .size = settings.size, .seed = seed});
    game.frameSeconds = 1.0 / settings.framesPerSecond;
    prefs::kQuality.Set(settings.quality);
    const harness::MatchSetup fixture = ChooseFixture(settings, seed);

    // The first picture is part of loading: that is when textures are decoded and shaders compiled.
    const double loadStart = WallSeconds();
    game.StartMatch(fixture);
    if (settings.renders) DrawAndWait();
    const double loadSeconds = WallSeconds() - loadStart;

    std::optional<PadScript> pad;
    if (settings.usesPad) {
        using enum PadScript::Manners;
        pad.emplace(game.Match().HomeSide(), settings.padStandsInTheWay ? InTheWay : Fair, !settings.padLeavesRestarts);
    }
    MatchRecorder recorder(game.Match());
    harness::DefensiveActions defending(game.Match());
    std::optional<DecisionTrace> trace;
    if (settings.tracedPlayer) trace.emplace(game.Match(), *settings.tracedPlayer, seed);
    FrameLog frames;
    // Taken after loading, so `cpu_seconds` leaves loading out but includes any drawing in the
    // loop.
    const double cpuStart = CpuSeconds();
    // The body runs once before the condition is tested, so a rendered match has at least one
    // frame time for `Percentile`.
    do {
        const double frameStart = WallSeconds();
        if (pad) pad->Play();
        game.Step();
        recorder.Sample();
        defending.Sample();
        if (trace) trace->Sample();
        // In a do-while loop `continue` goes to the condition, so an undrawn match still ends.
        if (!settings.renders) continue;
        DrawAndWait();
        frames.Add(WallSeconds() - frameStart);
    } while (!recorder.IsFinished() && recorder.GameSeconds() < settings.seconds.value_or(kLongestMatch));

    // Leaves the object open; the closing brace is added on return. The hash is written as text
    // because many JSON readers keep numbers as doubles, which are exact only up to 2^53.
    std::string line = fmt::format(
        R"({{"seed": {}, "home": {}, "away": {}, "finished": {}, "game_seconds": {:.2f}, "cpu_seconds": {:.3f}, )"
        R"("longest_stall_seconds": {:.2f}, "hash": "{:016x}")",
        seed, fixture.home, fixture.away, recorder.IsFinished(), recorder.GameSeconds(), CpuSeconds() - cpuStart,
        recorder.LongestStall(), recorder.Hash());
    line += SideFields(game.Match(), recorder);
    line += DefendingFields(defending);
    if (settings.renders) {
        line += frames.Fields();
        line += fmt::format(R"(, "load_seconds": {:.2f}, "peak_rss_mb": {:.0f})", loadSeconds, PeakResidentMegabytes());
    }
    // Stopping early through `--seconds 60` is no failure. A match without a final whistle fails
    // once 900 game seconds have passed, even if `--seconds` allowed more.
    return {line + "}", !recorder.IsFinished() && recorder.GameSeconds() >= kLongestMatch};
}

}  // namespace korvel::sim
