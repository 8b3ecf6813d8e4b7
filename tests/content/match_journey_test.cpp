/*
 * Takes a user through the screens around a match: line-ups, play, pause menu, statistics and back
 * to the main menu. MatchJourney repeats its tests for each input method, working the buttons
 * through Hands, and ends them in ExpectBackAtTheMenu. The PauseMenu tests pause at awkward
 * moments, such as behind the loading screen or after the final whistle, and check that time runs
 * again and that settings hold.
 */
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "foundation/data/preference_keys.h"
#include "foundation/input/game_input.h"
#include "match/flow/match_pause.h"
#include "match/team/game_team.h"
#include "presentation/cameras/camera_system.h"
#include "presentation/match_panels/match_pause_panel.h"
#include "presentation/match_panels/match_statistics.h"
#include "presentation/overlays/scoreboards.h"
#include "support/heard.h"
#include "support/log_capture.h"
#include "support/match_screens_test.h"
#include "ui/panels/status_panels.h"

namespace korvel {
namespace {

using harness::FindShown;
using harness::Hands;
using harness::InputMethod;
using match::MatchStatus;
using namespace presentation;

// Checks the flag and the time scale separately, since a game that is no longer paused could still
// be left with its clock stopped.
void ExpectTimeRuns() {
    EXPECT_FALSE(match::match_pause::IsPaused());
    EXPECT_EQ(Time::Scale(), match::match_pause::kRunningTimeScale);
}

/// A user who has nothing but the one device, from the pre-match screen on.
class MatchJourney : public MatchScreensTest, public testing::WithParamInterface<InputMethod> {
protected:
    void SetUp() override { ShowFixture(); }

    // Passes until play is on, and does nothing if it already is. The limit keeps a kick-off that
    // never happens from looping for ever. Failed assertions leave only this function, so tests
    // call it within ASSERT_NO_FATAL_FAILURE.
    void KickOff() {
        for (int tries = 0; Status() != MatchStatus::Playing; ++tries) {
            ASSERT_LT(tries, 50);
            hands_.Pass();
        }
    }

    void StartPlaying() {
        hands_.Press("Start Match");
        ASSERT_TRUE(StepUntil([] { return match::MatchManager::Current() != nullptr; }, 1s));
        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
        KickOff();
    }

    void ExpectBackAtTheMenu() {
        // Exactly one, so a menu that is opened twice on the way out fails as well.
        EXPECT_EQ(menuOpenings_.Count(), 1);
        EXPECT_EQ(match::MatchManager::Current(), nullptr);
        EXPECT_EQ(FindShown("MatchUI"), nullptr);
        EXPECT_NE(FindShown("GeneralUI"), nullptr);
        EXPECT_EQ(game_input::ActiveMap(), game_input::kUIMap);
        ExpectTimeRuns();
        // Compared with an empty list rather than counted, so a failure prints the warnings
        // themselves.
        EXPECT_EQ(warnings_.lines, std::vector<std::string>{});
    }

    Hands hands_{*this, GetParam()};
    Heard<MainMenuEvent> menuOpenings_;
    LogCapture warnings_;
};

TEST_P(MatchJourney, FromTheLineUpsThroughAGoalAPauseAndTheWhistleBackToTheMenu) {
    // Set before the match is started, because the match details take the time of day from it.
    prefs::kDayTime.Set(DayTimes::Night);
    hands_.Press("Home Kit");
    hands_.Press("Away Kit");
    hands_.Press("Watch Ad");
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    const match::MatchDetails& details = Match().CurrentMatchDetails();
    EXPECT_TRUE(details.homeKitSelection && !details.awayKitSelection);
    EXPECT_EQ(details.matchEvent.details.dayTime, DayTimes::Night);

    ScoreGoal(0);
    ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff, 30s));
    EXPECT_EQ(The<LiveScoreboardPanel>().Wiring().board.scoreTexts[0].get().text, "1");
    ASSERT_NO_FATAL_FAILURE(KickOff());

    hands_.Pause();
    const float pausedAt = Match().Minutes();
    EXPECT_TRUE(AdsShown().isBannerUp);
    hands_.Press("Camera/Next");
    // Quality stands at 1 when nothing is stored, so one step back makes it 0.
    hands_.Press("Quality/Back");
    EXPECT_EQ(Match().Minutes(), pausedAt);
    hands_.GoBack("Resume");
    ExpectTimeRuns();
    EXPECT_FALSE(AdsShown().isBannerUp);
    EXPECT_EQ(game_input::ActiveMap(), game_input::kMatchEngineMap);
    EXPECT_EQ(prefs::kCamera.Get(), 2);
    EXPECT_EQ(quality::Level(), 0);

    // Returns at once if play is still on after the pause.
    ASSERT_NO_FATAL_FAILURE(KickOff());
    ASSERT_NO_FATAL_FAILURE(PlayToTheFinalWhistle());
    StepFor(3.5s);
    EXPECT_EQ(The<MatchStatistics>().Wiring().teams[0].get().Wiring().scoreText.text, "1");
    EXPECT_EQ(AdsShown().interstitials, 3);
    hands_.Press("Quit Match");
    ExpectBackAtTheMenu();
}

TEST_P(MatchJourney, LeavingInMidMatchStoresNoResult) {
    prefs::kGameMode.Set(GameMode::International);
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    hands_.Pause();
    hands_.Press("Leave Match");
    ExpectBackAtTheMenu();
    EXPECT_EQ(prefs::kMatchesLost.Get(), 0);
}

TEST_P(MatchJourney, TheLineUpsCanBeLeftOnceAnErrorOverThemIsClosed) {
    // The error lies over the line-ups, so the first step back may close only the error and must
    // not open the menu; the second one leaves.
    event_manager::Trigger(ErrorEvent{.error = "No luck"});
    StepFor(300ms);
    hands_.GoBack("Error/Close");
    EXPECT_FALSE(The<ui::ErrorPanel>().IsActive());
    EXPECT_EQ(menuOpenings_.Count(), 0);
    hands_.GoBack("Back");
    ExpectBackAtTheMenu();
}

INSTANTIATE_TEST_SUITE_P(By, MatchJourney, testing::ValuesIn(kEnumValues<InputMethod>),
                         [](const auto& each) { return std::string(ToString(each.param)); });

using PauseMenu = MatchScreensTest;

TEST_F(PauseMenu, EveryWayOfClosingItResumesOnce) {
    StartMatch();
    // Pausing a second time is itself a way to resume, as Pause switches between the two states.
    const std::function<void()> ways[] = {match::match_pause::Pause, [] { The<MatchPausePanel>().MygameResume(); },
                                          [] { event_manager::Trigger(CloseAllPanelsEvent{}); }};
    for (const auto& close : ways) {
        match::match_pause::Pause();
        Step(3);
        close();
        // Waiting half a second before the checks catches a late reaction that would pause the
        // game again.
        StepFor(500ms);
        ExpectTimeRuns();
        EXPECT_FALSE(The<MatchPausePanel>().IsActive());
    }
}

TEST_F(PauseMenu, AMatchPutAsideWaitsInItUntilThePlayerResumes) {
    StartMatch({.user = UserTeam::Home});
    Hands hands(*this, InputMethod::Touch);
    hands.Pass();
    ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing));
    StepFor(3s);
    const float minutes = Match().Minutes();
    // A phone held upright puts the game aside before every frame, and must not toggle the pause back off.
    for (int frame = 0; frame < 20; ++frame) {
        // PutAside returns the event, and the second pair of parentheses raises it.
        device::PutAside()();
        StepFor(500ms);
    }
    EXPECT_EQ(Match().Minutes(), minutes);
    EXPECT_TRUE(The<MatchPausePanel>().IsActive());

    StepFor(3s);
    hands.Press("Resume");
    ExpectTimeRuns();
    EXPECT_TRUE(StepUntil([&] { return Match().Minutes() > minutes; }, 5s));

    event_manager::Trigger(FinalWhistleEvent{});
    device::PutAside()();
    Step();
    EXPECT_FALSE(match::match_pause::IsPaused()) << "Nothing is left to pause once the whistle has gone.";
}

TEST_F(PauseMenu, BehindTheLoadingScreenItCannotBeWorkedBlindButResumesOnceThatLifts) {
    StartMatch({.user = UserTeam::Home});
    Hands hands(*this, InputMethod::Gamepad);
    hands.Pause();
    // The pause comes so early that the loading screen still covers the menu; the rest of the test
    // depends on that.
    ASSERT_TRUE(match::match_pause::IsPaused() && The<ui::BigLoadingPanel>().IsActive());
    // Hands refuses to press a button that the user cannot get at, and throws.
    EXPECT_THROW(hands.Press("Leave Match"), std::runtime_error);
    StepFor(3s);
    EXPECT_EQ(FindShown("Big Loading/Body"), nullptr);
    hands.Press("Resume");
    ExpectTimeRuns();
    hands.Pass();
    EXPECT_TRUE(StepUntilStatus(MatchStatus::Playing));
}

TEST_F(PauseMenu, ItNeverComesBetweenTheUserAndTheStatistics) {
    StartMatch({.user = UserTeam::Home});
    Hands hands(*this, InputMethod::Keyboard);
    match::match_pause::Pause();
    event_manager::Trigger(FinalWhistleEvent{});
    // The whistle itself has to lift the pause, or the statistics would come up in a stopped game.
    ExpectTimeRuns();
    hands.Pause();
    EXPECT_FALSE(The<MatchPausePanel>().IsActive());

    StepFor(3s);
    // Called directly, Pause still opens the menu here, unlike the user's own pause button above.
    // Resume has to clear it away before Quit Match can be pressed.
    match::match_pause::Pause();
    StepFor(300ms);
    hands.Press("Resume");
    hands.Press("Quit Match");
    EXPECT_EQ(match::MatchManager::Current(), nullptr);
    ExpectTimeRuns();
}

TEST_F(PauseMenu, ACameraChosenWhileACornerIsArrangedIsKept) {
    StartMatch();
    ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing));
    Ball().Release();
    // With a home player as the last to touch it, the ball going out over the home goal line gives
    // the away side a corner.
    Ball().lastTouchedPlayer = Match().HomeSide().gamePlayers[2];
    LaunchBall({0.5f, 3.0f, 8.0f}, {-15.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([] { return CameraSystem::Current()->CurrentCameraType() == "Corner"; }, 5s));

    match::match_pause::Pause();
    // The corner camera is showing at this moment, so the choice must be remembered and applied
    // once the corner has been arranged.
    The<MatchPausePanel>().Wiring().matchCameraSelector.Next();
    ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
    Step(5);
    EXPECT_EQ(CameraSystem::Current()->CurrentCameraType(), "Tele");
}

TEST_F(PauseMenu, TheStoredCameraAndQualityHoldFromTheFirstFrameOrFallBack) {
    struct Case {
        std::optional<int> stored;
        int level;
        std::string camera;
    };
    // The same number is stored for both settings. With nothing stored the level is 1; 5 and -2
    // are out of range and fall back to level 0 and the Broadcast camera.
    for (const auto& [stored, level, camera] : {Case{{}, 1, "Stadium"},
                                                {3, 3, "StadiumHigh"},
                                                {4, 4, "Broadcast"},
                                                {5, 0, "Broadcast"},
                                                {-2, 0, "Broadcast"}}) {
        // Each case needs a fresh start, with its values stored before the match begins. No step
        // follows StartMatch, so the checks see the state of the very first frame.
        Restart();
        if (stored) {
            prefs::kQuality.Set(*stored);
            prefs::kCamera.Set(*stored);
        }
        StartMatch();
        EXPECT_EQ(CameraSystem::Current()->CurrentCameraType(), camera);
        EXPECT_EQ(quality::Level(), level);
        // The level in use is also written back, so a stored 5 reads 0 afterwards; -1 would show
        // that the key is missing.
        EXPECT_EQ(preferences::GetInt("SETTING_QUALITY", -1), level);
        // Level 1 gives 6 layers and level 4 gives 18.
        EXPECT_EQ(ShaderGlobals().GetFloat("_SHADER_LAYER_COUNT"), 4 * level + 2);
    }
}

}  // namespace
}  // namespace korvel
