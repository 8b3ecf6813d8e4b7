/*
 * Ends or disturbs matches at awkward moments and checks that nothing of them lives on, be it
 * event handlers, scene objects, references to players or the pause state. PlayUpTo brings a match
 * to one MatchMoment, and the parameterised tests pause, leave or shut down from there. The other
 * tests cover extreme frame lengths, many matches in a row, overlapping loads and a start that
 * fails. Log captures and Heard objects stand before the steps they watch, as they take in only
 * what follows.
 */
#include "engine/core/time.h"
#include "engine/input/virtual_devices.h"
#include "engine/render/graphics.h"
#include "foundation/input/game_input.h"
#include "frontend/setup/main_menu_panel.h"
#include "match/flow/match_engine_loader.h"
#include "match/flow/match_pause.h"
#include "match/flow/match_stage.h"
#include "match/match_test.h"
#include "match/team/tactics.h"
#include "presentation/graphics/input_pointer.h"
#include "presentation/match_panels/match_pause_panel.h"
#include "support/log_capture.h"
#include "ui/panels/status_panels.h"

namespace korvel::match {
namespace {

// The parameterised suite runs once for each value, so a new one needs its own case in PlayUpTo
// and is then tested without further changes.
KORVEL_ENUM(MatchMoment, KickOffCounter, KickInMidSwing, SlideTackle, ThrowInAwarded, GoalKickCut, CornerCut,
            Celebration, ScorersBoard, WalkOff);

class MatchLifetime : public MatchTest {
protected:
    static MatchEngineLoader& Loader() { return *MatchEngineLoader::Current(); }

    /// Leaves as the screens do, and waits for the default scene.
    void Leave() {
        Await(Loader().UnloadMatch());
        Step(2);
    }

    /// Starts a match in which the user has the side that does not kick off.
    void KickOffAgainstTheUser() {
        StartMatch();
        // This has to come between start and kick-off: the computer's side then kicks off, and
        // play begins without any key being pressed.
        Side(1 - Match().KickOffTeamId()).AddInputListener(0);
        AwaitPlay();
    }

    void PlayUpTo(MatchMoment moment) {
        using enum MatchMoment;
        // Here the match must still be waiting for its kick-off, so the method returns before play
        // begins and before the switch.
        if (moment == KickOffCounter) return StartMatch({.user = UserTeam::Home});
        KickOffAgainstTheUser();
        switch (moment) {
            case KickOffCounter: break;
            case KickInMidSwing: GiveBallTo(kHome, 6, {40, 0, 20}).Shoot({20, 2, 0}); break;
            case SlideTackle:
                GiveBallTo(kHome, 6, Player(kAway, 6).Position() - kRight);
                Player(kAway, 6).Tackle();
                break;
            case ThrowInAwarded: PutBallOut(kHome, {30, 0, 0}); break;
            case GoalKickCut:
            case CornerCut:
                // The same point gives either set piece: the home side defends x = 0, so its own
                // touch yields a corner and an away touch a goal kick.
                PutBallOut(moment == CornerCut ? kHome : kAway, {0, 0, 10});
                StepFor(1.1s);
                break;
            case Celebration: ScoreGoal(kHome); break;
            case ScorersBoard:
                ScoreGoal(kAway);
                ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
                break;
            case WalkOff: PlayToTheFinalWhistle(); break;
        }
        Step();
    }
};

class AtEachMoment : public MatchLifetime, public testing::WithParamInterface<MatchMoment> {};

TEST_P(AtEachMoment, PausingAndLeavingLeavesNothingToFireIntoTheNextMatch) {
    const LogCapture log;
    PlayUpTo(GetParam());
    match_pause::Pause();
    Step(2);
    const Heard<MainMenuEvent> menus;
    presentation::MatchPausePanel::LeaveMatch();
    ASSERT_TRUE(StepUntil([&] { return !menus.empty(); }, 1s));
    // Pause state, time scale and input map outlive a match, so leaving has to put them back.
    EXPECT_FALSE(match_pause::IsPaused());
    EXPECT_EQ(Time::Scale(), match_pause::kRunningTimeScale);
    EXPECT_EQ(game_input::ActiveMap(), game_input::kUIMap);

    const Heard<KickOffEvent> kickOffs;
    const Heard<RefereeShortWhistleEvent> whistles;
    const Heard<InfoboardEvent> boards;
    const Heard<MatchStatisticsEvent> results;
    KickOff();
    SitEverybodyOut();
    // A still ball over the centre spot, with everybody sitting out, gives the new match no reason
    // to change status. A change within three seconds, a second whistle or a board would come from
    // the match that was left.
    LaunchBall(pitch::kCentreSpot + kUp, Vec3(0.0f));
    EXPECT_FALSE(StepUntil([] { return Status() != MatchStatus::Playing; }, 3s));
    EXPECT_NE(Stage().CurrentCameraType(), "Corner");
    EXPECT_EQ(kickOffs.size(), 1u);
    EXPECT_EQ(whistles.size(), 1u);
    EXPECT_TRUE(boards.empty() && results.empty());
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_P(AtEachMoment, ALongPauseHoldsTheClockAndPlayGoesOnAfterItUnlessItWasOver) {
    PlayUpTo(GetParam());
    // Without a user both sides are played by the computer, so play cannot stall waiting for
    // input.
    for (const int side : {kHome, kAway}) Side(side).ClearAllInputListeners();
    match_pause::Pause();
    const float minutes = Match().Minutes();
    StepFor(5s);
    EXPECT_EQ(Match().Minutes(), minutes);

    // Pause() toggles, so this second call resumes. A match minute takes about 1.3 seconds of
    // play, and the rest of the 15 leaves time for set pieces and celebrations.
    match_pause::Pause();
    const bool playsOn = StepUntil([&] { return Match().Minutes() > minutes + 1.0f; }, 15s);
    EXPECT_EQ(playsOn, GetParam() != MatchMoment::WalkOff);
    EXPECT_TRUE(IsFinite(Ball().Position()));
}

TEST_P(AtEachMoment, TheWindowCanBeClosed) {
    const LogCapture log;
    PlayUpTo(GetParam());
    virtual_devices::CloseWindow();
    Step();
    EXPECT_TRUE(engine->IsQuitRequested());
    // The engine is torn down inside the test, so that whatever shutting down logs is still
    // captured.
    engine.reset();
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, AtEachMoment, testing::ValuesIn(kEnumValues<MatchMoment>),
                         [](const auto& each) { return std::string(ToString(each.param)); });

TEST_F(MatchLifetime, PlayGoesOnWithFramesOfAMillisecondAndOfTwoSeconds) {
    KickOff();
    for (const double seconds : {0.001, 2.0}) {
        frameSeconds = seconds;
        // With frames of a millisecond, 10 seconds are 10,000 steps, while with frames of two
        // seconds 600 are just 300.
        const Seconds patience(seconds < 1.0 ? 10.0 : 600.0);
        KickBall(kHome, {30, 4, -1}, Vec3(0.0f));
        ASSERT_TRUE(StepUntilStatus(MatchStatus::Freeze, patience));
        const float minutes = Match().Minutes();
        EXPECT_TRUE(StepUntil([&] { return Match().Minutes() > minutes + 1.0f; }, patience));
    }
    Match().SetMatchSpeed(5.0f);
    EXPECT_TRUE(StepUntilStatus(MatchStatus::Special, 6000s));
}

TEST_F(MatchLifetime, TwentyMatchesLeaveNoMoreBehindThanTwo) {
    const auto leftOver = [] {
        return std::vector{scene::ObjectCount(),
                           static_cast<int>(scene::AllComponents().size()),
                           graphics::Stats().liveTextures,
                           event_manager::HandlerCount<GoalEvent>(),
                           event_manager::HandlerCount<OutEvent>(),
                           event_manager::HandlerCount<PlayerPassEvent>(),
                           event_manager::HandlerCount<FinalWhistleEvent>(),
                           event_manager::HandlerCount<CloseAllPanelsEvent>()};
    };
    std::vector<int> afterTwo;
    for (int played = 1; played <= 20; ++played) {
        // Every match brings two teams not used before, 1 and 21, then 2 and 22, so data kept per
        // team would show up as growth.
        StartMatch({.home = played, .away = played + 20, .user = UserTeam::Home});
        Step(5);
        Leave();
        // The baseline is taken after two matches, so that things loaded once and then kept do not
        // count as left behind.
        if (played == 2) afterTwo = leftOver();
    }
    EXPECT_EQ(leftOver(), afterTwo);
}

TEST_F(MatchLifetime, ClearingAMatchLeavesNoReferenceToItsPlayersNorAnyoneListeningForTheUser) {
    const auto pointers = [] {
        return std::ranges::count_if(scene::AllComponents(), [](const Component* component) {
            return dynamic_cast<const presentation::InputPointer*>(component) != nullptr;
        });
    };
    StartMatch({.user = UserTeam::Home});
    // The handle turns false when its object is destroyed, which shows below that the body is gone
    // and not just unlinked.
    const Handle<Object> body = &Ball().holderPlayer->Body().BodyObject();
    ASSERT_EQ(pointers(), 1);
    Match().ClearMatch();
    Step(2);

    EXPECT_FALSE(body);
    EXPECT_THAT((std::vector{Ball().holderPlayer, Ball().lastHolder, Ball().lastTouchedPlayer}),
                testing::Each(testing::IsNull()));
    EXPECT_TRUE(Match().AllPlayers().empty() && Match().Referees().empty());
    EXPECT_TRUE(Side(kHome).Context().opponents.empty());
    EXPECT_EQ(Match().UserTeam(), nullptr);
    EXPECT_EQ(Match().Statistics(), nullptr);

    EXPECT_EQ(pointers(), 0);
    // The match map is still active, so Escape would reach a pause listener if one were left.
    ASSERT_EQ(game_input::ActiveMap(), game_input::kMatchEngineMap);
    virtual_devices::TapKey(Key::Escape);
    Step(2);
    EXPECT_FALSE(match_pause::IsPaused());
}

TEST_F(MatchLifetime, ASecondStartWhileLoadingIsIgnoredAndAnUnloadWaitsForTheStart) {
    const UpcomingMatchEvent fixture{.details = ShowFixture()};
    const Heard<MatchInitializationCompletedEvent> created;
    // Run starts loading without waiting for it. The second call finds the load under way and
    // returns a task that is already done. Leave then lets the first start finish before
    // unloading, which is why one creation is still heard.
    Loader().Run(Loader().StartMatchEngine(fixture, false, false));
    EXPECT_TRUE(Loader().StartMatchEngine(fixture, false, false).IsDone());
    Leave();
    EXPECT_EQ(created.size(), 1u);
    EXPECT_EQ(MatchManager::Current(), nullptr);

    const LogCapture log;
    Leave();
    EXPECT_EQ(log.Count("Match is not loaded to unload."), 1);
}

TEST_F(MatchLifetime, AFailedStartReturnsToTheMenuWithAnErrorAndTheNextOneWorks) {
    auto& tactics = PlayableFormations::Current().formations.entries;
    // This is a copy, while tactics refers to the shared settings. It has to be put back before
    // the last KickOff, which is the check that a start works again.
    const auto sound = tactics;
    for (auto& entry : tactics) entry.val = "Tactics/Lost.json";
    const Heard<MainMenuEvent> menus;
    const Heard<ErrorEvent> errors;
    const LogCapture log;

    EXPECT_THROW(StartMatch(), std::runtime_error);
    Step(2);
    EXPECT_EQ(log.Count("Tactics/Lost.json"), 1);
    EXPECT_EQ(menus.size(), 1u);
    const frontend::MainMenuPanel* menu = scene::FindActive<frontend::MainMenuPanel>();
    EXPECT_TRUE(menu != nullptr && menu->IsActive());
    ASSERT_EQ(errors.size(), 1u);
    const ui::ErrorPanel* panel = scene::FindActive<ui::ErrorPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->Wiring().errorMessageText.text, errors[0].error);
    EXPECT_THAT(panel->Wiring().errorMessageText.text, testing::HasSubstr("Tactics/Lost.json"));
    EXPECT_EQ(MatchManager::Current(), nullptr);
    EXPECT_EQ(scene::ActiveName(), scene_loader::kDefaultSceneName);

    tactics = sound;
    KickOff();
}

}  // namespace
}  // namespace korvel::match
