// Random input over the whole program. For a long run:
//     KORVEL_SOAK_FRAMES=500000 KORVEL_SOAK_SEED=7 build/sanitize/app_tests --gtest_filter='Soak.*'
// KORVEL_SOAK_DRAW=N also draws every Nth frame.

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "foundation/events/match_events.h"
#include "foundation/input/game_input.h"
#include "harness/menu_driver.h"
#include "match/flow/match_pause.h"
#include "match/players/player_base.h"
#include "monkey.h"
#include "support/log_capture.h"
#include "ui/navigation/snap_manager.h"

namespace korvel {
namespace {

using harness::FindShown;
using harness::InputMethod;
using match::MatchManager;
using match::MatchStatus;

/// The game must be found in working order after each round of this many frames.
constexpr long kRoundFrames = 5000;
/// So that the splash screen, and start-up from whatever has been stored, get their share.
constexpr long kRoundsPerLaunch = 5;

// The fallback serves only a variable that is not set. One that is set but holds no number reads
// as 0, because that is what atol gives for it.
long Setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atol(text) : fallback;
}

/// Counts the events of a type, to show how far the random input gets.
template <class Event>
struct Tally : Trackable {
    // Relaunch calls this after every launch on the same tally, and the count is never put back to
    // zero, so the totals printed at the end cover all launches.
    void Listen() { event_manager::Subscribe(*this, &Tally::Count); }
    void Count(const Event&) { ++count; }

    int count = 0;
};

class Soak : public testing::Test, protected harness::MenuDriver {
protected:
    Soak()
        : MenuDriver({.display = Setting("KORVEL_SOAK_DRAW", 0) > 0 ? Display::Offscreen : Display::None,
                      .seed = static_cast<std::uint64_t>(Setting("KORVEL_SOAK_SEED", 1)),
                      .openLink = [](const std::string&) {},
                      .isNetworkReachable = true}) {}

    void Relaunch() {
        Restart();
        Launch();
        matches_.Listen();
        goals_.Listen();
        pauses_.Listen();
        finalWhistles_.Listen();
    }

    // Plays one round. The scripted hands are let go first, so the steps take their input from the
    // monkey alone; GoHome chooses an input method again before it touches them.
    void LetTheMonkeyPlay(std::uint64_t seed) {
        const long drawEvery = Setting("KORVEL_SOAK_DRAW", 0);
        hands.reset();
        Monkey monkey(seed);
        for (long frame = 0; frame < kRoundFrames; ++frame) {
            engine->Step(monkey.Act());
            if (drawEvery > 0 && frame % drawEvery == 0) engine->Draw();
            // A fatal failure inside CheckFrame returns only from CheckFrame. The wrapper ends the
            // round too, at the first bad frame, and names it.
            ASSERT_NO_FATAL_FAILURE(CheckFrame()) << "in frame " << frame;
        }
    }

    void CheckFrame() const {
        const bool isPaused = match::match_pause::IsPaused();
        ASSERT_EQ(Time::Scale(), isPaused ? 0.0f : match::match_pause::kRunningTimeScale);
        // The captured lines pile up for the whole test, so a line logged while GoHome ran is
        // caught by the first frame of the next round.
        ASSERT_THAT(log_.lines, testing::IsEmpty());
        if (isPaused) {
            ASSERT_NE(FindShown("Resume"), nullptr) << "paused without a way to resume";
        }
        // Between matches there is no ball and there are no players to look at, so the checks
        // below would have nothing to stand on.
        if (MatchManager::Current() == nullptr) return;

        ASSERT_TRUE(IsFinite(Ball().Position()));
        for (const match::PlayerBase* player : Match().AllPlayers()) ASSERT_TRUE(IsFinite(player->Position()));
    }

    // At home means that the pointed element lies somewhere under the home page, found by climbing
    // its parents. With nothing pointed, or no home page shown, the climb ends at null and the
    // answer is no.
    static bool IsAtHome() {
        const Object* home = FindShown("Home Page");
        const ui::ISnappable* pointed = ui::SnapManager::Current()->CurrentPointed();
        const Object* object = pointed != nullptr ? &pointed->Element().Owner() : nullptr;
        while (object != nullptr && object != home) object = object->Parent();
        return object != nullptr;
    }

    /// Backs out of wherever the game has been left.
    void GoHome(InputMethod method) {
        screen::Resize(EngineOptions{}.size);
        Use(method);
        // Each attempt takes one step back and then looks again, since one press may only uncover
        // the next screen. From a running match it pauses, and a later attempt can then press
        // "Leave Match".
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Longer than an ad's lead-in, or a loading screen.
            StepFor(3s);
            DismissAd();
            if (IsAtHome()) return;

            if (FindShown("Consent") != nullptr) {
                hands->Press("Accept");
            } else if (FindShown("Leave Match") != nullptr) {
                hands->Press("Leave Match");
            } else if (game_input::ActiveMap() == game_input::kMatchEngineMap) {
                hands->Pause();
            } else {
                hands->GoBack("");
            }
        }
        FAIL() << "The home screen cannot be reached";
    }

    LogCapture log_;
    Tally<MatchInitializationCompletedEvent> matches_;
    Tally<GoalScoredEvent> goals_;
    Tally<MatchPauseEvent> pauses_;
    Tally<FinalWhistleEvent> finalWhistles_;
};

TEST_F(Soak, AfterRandomInputTheHomeScreenCanBeReachedAndAMatchPlayed) {
    // Rounds up to whole rounds: 12000 frames become (12000 + 4999) / 5000 = 3 rounds, that is
    // 15000 frames.
    const long rounds = (Setting("KORVEL_SOAK_FRAMES", 3 * kRoundFrames) + kRoundFrames - 1) / kRoundFrames;
    for (long round = 0; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        if (round % kRoundsPerLaunch == 0) Relaunch();
        // Every round has its own seed, so it can be told apart and repeated: seed 7 in round 3
        // gives 7000003.
        ASSERT_NO_FATAL_FAILURE(LetTheMonkeyPlay(options.seed * 1'000'000 + round));
        ASSERT_NO_FATAL_FAILURE(GoHome(round % 2 == 0 ? InputMethod::Keyboard : InputMethod::Gamepad));
    }
    std::printf("%ld random frames: %d matches, %d goals, %d pauses, %d final whistles\n", rounds * kRoundFrames,
                matches_.count, goals_.count, pauses_.count, finalWhistles_.count);

    // From here on the input is scripted: a friendly from the menu to its statistics and home
    // again, started from whatever state the last round left behind.
    frameSeconds = 1.0 / 30.0;
    Press({"Friendly"});
    OpenFixture();
    KickOff();
    PlayUntil([] { return Status() == MatchStatus::Special; });
    WaitForStatistics();
    QuitToHome();
    // CheckFrame does not run during the last way home or the friendly, so their log lines are
    // looked at here.
    EXPECT_THAT(log_.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace korvel
