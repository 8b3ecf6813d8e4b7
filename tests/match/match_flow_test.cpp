/*
 * Plays matches frame by frame and checks the rules of play, from the opening whistle through
 * goals, marking and set pieces to the end of the match. A test brings the match to a known state
 * with the fixture's helpers, places ball or players by hand, steps on to a status or for a time,
 * and compares. A Heard object collects events from its declaration on, so its place among the
 * steps decides what it counts. The length runs along x from 0 to 85, the width along z from 0 to
 * 60, and the home side defends x = 0.
 */
#include "engine/core/time.h"
#include "match/flow/match_stage.h"
#include "match/match_test.h"
#include "support/log_capture.h"

namespace korvel::match {
namespace {

using MatchFlow = MatchTest;
using SetPieces = MatchTest;

TEST_F(MatchFlow, NobodyPlaysBeforeTheWhistleAndTheClockStartsWithTheFirstKick) {
    const Heard<RefereeShortWhistleEvent> whistles;
    const Heard<FirstWhistleEvent> firstWhistles;
    StartMatch();
    StepFor(1.5s);
    EXPECT_EQ(whistles.size(), 1u);
    EXPECT_EQ(Status(), MatchStatus::NotPlaying);
    EXPECT_THAT(Ball().Position(), IsNear(pitch::kCentreSpot, 0.2f));

    AwaitPlay();
    EXPECT_EQ(firstWhistles.size(), 1u);
    EXPECT_LT(Match().Minutes(), 0.02f);
    EXPECT_LT(Tally(kHome).distance + Tally(kAway).distance, 1.0f);
    SitEverybodyOut();
    StepFor(1s);
    // One second of play is worth about 0.75 match minutes, so ninety minutes take some 120
    // seconds of play. The tolerance also covers the 0.02 minutes that may already be on the
    // clock.
    EXPECT_NEAR(Match().Minutes(), 0.75f, 0.03f);
}

TEST_F(MatchFlow, TheConcedingSideKicksOffWithEverybodyElseInHisHalfAndOutOfTheCircle) {
    KickOff();
    const Heard<FirstWhistleEvent> firstWhistles;
    for (const int scorers : {kHome, kAway}) {
        ScoreGoal(scorers);
        const float minutes = Match().Minutes();
        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
        EXPECT_EQ(Match().Minutes(), minutes);
        EXPECT_EQ(Ball().HolderTeam(), &Side(1 - scorers));
        for (const PlayerBase* player : Match().AllPlayers()) {
            if (player->IsHoldingBall()) continue;
            EXPECT_GT(Distance(player->Position(), pitch::kCentreSpot), pitch::kCircleRadius);
            // Progress is measured from each player's own goal, so under 0.5 means his own half
            // for both sides.
            EXPECT_LT(player->PlayerFieldProgress(), 0.5f);
        }
        AwaitPlay();
    }
    EXPECT_EQ(std::pair(Match().Score(0), Match().Score(1)), std::pair(1, 1));
    // Listening began after the opening kick-off, so the two restarts must not count as another
    // first whistle.
    EXPECT_TRUE(firstWhistles.empty());
}

TEST_F(MatchFlow, AGoalGoesToTheKickerElseTheLastToucherElseTheNearest) {
    KickOff();
    // The ball hangs right above home player 3, which makes him the nearest. Each later assignment
    // of an away player removes one better claim, first holder 9 and then toucher 7, until only
    // nearness is left.
    LaunchBall(Player(kHome, 3).Position() + kUp, Vec3(0.0f));
    Ball().lastHolder = &Player(kHome, 9);
    Ball().lastTouchedPlayer = &Player(kHome, 7);
    EXPECT_EQ(Match().GoalScorer(kHome), &Player(kHome, 9));
    Ball().lastHolder = &Player(kAway, 2);
    EXPECT_EQ(Match().GoalScorer(kHome), &Player(kHome, 7));
    Ball().lastTouchedPlayer = &Player(kAway, 2);
    EXPECT_EQ(Match().GoalScorer(kHome), &Player(kHome, 3));
}

TEST_F(MatchFlow, TheFinalWhistleWaitsForTheBallToReachMidfield) {
    KickOff();
    SitEverybodyOut();
    const Heard<FinalWhistleEvent> whistles;
    Match().SetMatchSpeed(1000.0f);
    // The limit lies between 37.7 and 37.9, a little short of the halfway line at 42.5. Until the
    // ball is past it, the clock stays at exactly 90 however fast it runs.
    LaunchBall({37.7f, pitch::kBallRadius, 20}, Vec3(0.0f));
    StepFor(0.5s);
    EXPECT_EQ(Match().Minutes(), 90.0f);
    EXPECT_TRUE(whistles.empty());

    LaunchBall({37.9f, pitch::kBallRadius, 20}, Vec3(0.0f));
    Step(10);
    EXPECT_EQ(whistles.size(), 1u);
    EXPECT_EQ(Status(), MatchStatus::Special);
    EXPECT_EQ(Match().Minutes(), 0.0f);
}

TEST_F(MatchFlow, AKickInMidSwingAtTheFinalWhistleDoesNotRestartPlay) {
    KickOff();
    SitEverybodyOut();
    PlayerBase& passer = GiveBallTo(kHome, 6, pitch::kCentreSpot);
    passer.Pass({60, 0, 30}, 1.0f);
    ASSERT_TRUE(passer.HasPendingHit());

    Match().SetMatchSpeed(1e5f);
    ASSERT_TRUE(StepUntilStatus(MatchStatus::Special, 0.1s));
    // The hit of the unfinished swing is delivered by hand after the final whistle, and it must
    // not bring the status back to play.
    passer.BallHitEvent();
    EXPECT_EQ(Status(), MatchStatus::Special);
}

TEST_F(MatchFlow, TheUsersSideKeepsItsPresetWhileTheComputersManagerChooses) {
    StartMatch({.user = UserTeam::Away});
    EXPECT_EQ(Match().UserTeam(), &Side(kAway));
    EXPECT_EQ(Side(kAway).team.tacticPresetType, TacticPresetTypes::Balanced);
    EXPECT_EQ(Side(kHome).team.tacticPresetType, std::nullopt);

    const Heard<TeamChangedTactic> changes;
    for (int goal = 0; goal < 9; ++goal) Match().AwardGoal(kAway);
    ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].team, &Side(kHome));
    // The comparison relies on the presets being declared from the most cautious to the most
    // attacking.
    EXPECT_GE(changes[0].tacticPreset, TacticPresetTypes::HighPressure);

    const LogCapture log;
    Side(kAway).AddInputListener(4);
    EXPECT_EQ(log.Count("cannot be bigger than 3, but given is 4"), 1);
}

TEST_F(MatchFlow, TheMostAdvancedOpponentIsMarkedFirstAndOnlyByOneMan) {
    KickOff();
    const PlayerBase& threat = Player(kAway, 10);
    threat.Body().SetInstantPosition({14, 0, 30});
    const auto marksHim = [&](const PlayerBase* player) { return player->Marks().markingTarget == &threat; };
    ASSERT_TRUE(StepUntil([&] { return std::ranges::any_of(Side(kHome).gamePlayers, marksHim); }, 1s));
    EXPECT_EQ(std::ranges::count_if(Side(kHome).gamePlayers, marksHim), 1);
    EXPECT_EQ(std::ranges::count(threat.Marks().Markers(), &Player(kHome, 0)), 1);
}

TEST_F(MatchFlow, NobodyRunsThroughTheBoardsOrAwayFromTheBallHeHolds) {
    KickOff();
    SitEverybodyOut();
    PlayerBase& holder = GiveBallTo(kHome, 6, {30, 0, 1});
    PlayerBase& runner = Player(kHome, 7);
    runner.Body().SetInstantPosition({50, 0, 1});
    for (int frame = 0; frame < 120; ++frame) {
        // The target moves on with each man every frame, so he never arrives, and only the boards
        // or the ball can hold him back.
        for (PlayerBase* player : {&holder, &runner})
            player->MoveTo(Time::Delta(), player->Position() - kForward * 5.0f);
        Step();
    }
    EXPECT_THAT(Ball().Position(), IsNear(holder.Position(), 1.2f));
    // The runner may cross the touch line at z = 0 and comes to rest about half a metre short of
    // the boards behind it.
    EXPECT_NEAR(runner.Position().z, -pitch::kBoardsBeyondTouchLine + 0.5f, 0.4f);
}

TEST_F(MatchFlow, TheSameSeedPlaysTheSameMatch) {
    const auto play = [this](std::uint64_t seed) {
        options.seed = seed;
        Restart();
        KickOff();
        StepFor(15s);
        std::vector<Vec3> positions{Ball().Position()};
        for (const PlayerBase* player : Match().AllPlayers()) positions.push_back(player->Position());
        return positions;
    };
    const std::vector<Vec3> first = play(7);
    EXPECT_NE(play(8), first);
    // Seed 7 is played again after seed 8, so a result that depended on what the previous match
    // left behind would differ here. Positions are compared exactly.
    EXPECT_EQ(play(7), first);
}

TEST_F(SetPieces, ABallOutOfPlayGoesAgainstWhoeverTouchedItLast) {
    // Throws are taken where the ball went out. A goal kick is placed 4.7 m from the goal line and
    // 3 m off the middle (z = 30), on the side where the ball left: 10 gives 27 and 45 gives 33. A
    // corner goes to the nearer flag, so z = 45 gives 60 and z = 10 gives 0.
    const struct {
        int toucher;
        Vec3 out;
        bool SetPieceRole::*takerFlag;
        Vec3 spot;
    } cases[] = {
        {kHome, {30, 0, 0}, &SetPieceRole::isThrowHolder, {30, 0, 0}},
        {kAway, {70, 0, 60}, &SetPieceRole::isThrowHolder, {70, 0, 60}},
        {kAway, {0, 0, 10}, &SetPieceRole::isGoalKickHolder, {4.7f, 0, 27}},
        {kHome, {85, 0, 45}, &SetPieceRole::isGoalKickHolder, {80.3f, 0, 33}},
        {kHome, {0, 0, 45}, &SetPieceRole::isCornerHolder, {0, 0, 60}},
        {kAway, {85, 0, 10}, &SetPieceRole::isCornerHolder, {85, 0, 0}},
    };
    KickOff();
    for (const auto& [toucher, out, takerFlag, spot] : cases) {
        SCOPED_TRACE(fmt::format("out at {}", out));
        PutBallOut(toucher, out);
        const float distance = Tally(kHome).distance;
        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff, 5s));

        const PlayerBase& taker = *Ball().holderPlayer;
        EXPECT_EQ(taker.Team(), &Side(1 - toucher));
        EXPECT_TRUE(taker.SetPiece().*takerFlag);
        EXPECT_EQ(taker.IsGK(), taker.SetPiece().isGoalKickHolder);
        EXPECT_THAT(Flat(Ball().Position()), IsNear(spot, 1.0f));
        for (const PlayerBase* opponent : Side(toucher).gamePlayers) {
            EXPECT_GT(Distance(opponent->Position(), spot),
                      taker.SetPiece().isThrowHolder ? 2.0f : pitch::kCircleRadius);
        }
        for (const PlayerBase* player : Match().AllPlayers()) {
            // KeepInside returns a point unchanged when it already lies at least 2 m inside the
            // lines. The taker may stand on a line himself, and corners are left out altogether.
            if (player == &taker || taker.SetPiece().isCornerHolder) continue;
            EXPECT_EQ(pitch::KeepInside(player->Position(), 2.0f), player->Position()) << "placed off the pitch";
        }

        ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing, 4s));
        // Play has to last: a ball restarted from the line must not count as out again at once.
        StepFor(0.2s);
        EXPECT_EQ(Status(), MatchStatus::Playing);
        EXPECT_FALSE(taker.SetPiece().*takerFlag);
        EXPECT_LT(Tally(kHome).distance - distance, 25.0f) << "being placed counted as running";
    }
    EXPECT_EQ(std::pair(Tally(kHome).cornerCount, Tally(kAway).cornerCount), std::pair(1, 1));
}

TEST_F(SetPieces, TheBestOutfieldCrosserTakesACornerUnderItsOwnCamera) {
    KickOff();
    const std::string usualCamera = Stage().CurrentCameraType();
    PutBallOut(kAway, {85, 0, 50});
    ASSERT_TRUE(StepUntil([] { return Stage().CurrentCameraType() == "Corner"; }, 2s));
    for (const PlayerBase* player : std::span(Side(kHome).gamePlayers).subspan(1)) {
        EXPECT_GE(Ball().holderPlayer->GetMatchPlayer().GetLongBall(), player->GetMatchPlayer().GetLongBall());
    }
    AwaitPlay();
    EXPECT_EQ(Stage().CurrentCameraType(), usualCamera);
}

}  // namespace
}  // namespace korvel::match
