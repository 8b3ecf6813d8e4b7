/*
 * Tests the ball's flight, the kicks and holds that drive it, and the statistics drawn from them,
 * all in a match that has kicked off. The players are sat out first so that nobody interferes, and
 * each test brings back only those it needs. The ball tests launch or kick the ball and step until
 * something happens. Most of the statistics tests trigger match events by hand and read the
 * tallies, which makes the order of events exact.
 */
#include <functional>
#include <limits>

#include "engine/render/material.h"
#include "match/match_test.h"
#include "match/players/engine_settings.h"

namespace korvel::match {
namespace {

class BallInPlay : public MatchTest {
protected:
    void SetUp() override {
        KickOff();
        SitEverybodyOut();
    }
};

TEST_F(BallInPlay, BouncesLikeAFootballAndRollsToAStop) {
    LaunchBall({40, 2 + pitch::kBallRadius, 20}, Vec3(0.0f));
    // The ball starts at rest and falls, so an upward speed first appears at the bounce, and the
    // next downward speed just after the top of the rebound. The height measured there is the
    // rebound's: about 0.75 m from a drop of 2 m.
    ASSERT_TRUE(StepUntil([] { return Ball().Velocity().y > 0.0f; }, 2s));
    ASSERT_TRUE(StepUntil([] { return Ball().Velocity().y < 0.0f; }, 2s));
    EXPECT_NEAR(Ball().Position().y - pitch::kBallRadius, 0.75f, 0.1f);

    LaunchBall({20, pitch::kBallRadius, 20}, {12, 0, 0});
    EXPECT_TRUE(StepUntil([] { return Length(Ball().Velocity()) < 0.1f; }, 8s));
    // Released at 12 m/s from x = 20, the ball should come to rest after about 20 m of rolling,
    // give or take 8.
    EXPECT_THAT(Ball().Position(), IsNear(Vec3(40, 0, 20), 8.0f));
}

TEST_F(BallInPlay, IsInPlayUntilTheWholeOfItIsOverALine) {
    // The centre is 0.11 past a touchline or goal line each time, yet part of the ball is still
    // over the line. The last spot is at z = 10, well beside the goal.
    for (const Vec3& onTheLine : {Vec3(30, 0.13f, -0.11f), Vec3(-0.11f, 0.13f, 30), Vec3(85.11f, 0.13f, 10)}) {
        LaunchBall(onTheLine, Vec3(0.0f));
        Step(5);
        EXPECT_EQ(Status(), MatchStatus::Playing);
    }
}

TEST_F(BallInPlay, OnlyAShotThroughTheMouthIsAGoalAndTheFrameStopsTheHardest) {
    enum Outcome { kGoal, kOut, kWoodwork };
    // At height 1 a shot through z = 33.4 is in and one through 34.0 is wide. The third shot
    // crosses the mouth at a slant. The sixth comes from the side: it is 0.5 of its 1.1 m forward
    // when it reaches x = 85, so z = 39 - 5.3 * 0.45, about 36.6. That is outside the post, and
    // meeting the net from there is no goal.
    const struct {
        Vec3 from, through;
        Outcome outcome;
    } shots[] = {
        {{83, 1, 33.4f}, {85, 1, 33.4f}, kGoal},
        {{83, 2.2f, 30}, {85, 2.2f, 30}, kGoal},
        {{84, 1, 28}, {85, 1, 32}, kGoal},
        {{83, 1, 34.0f}, {85, 1, 34.0f}, kOut},
        {{83, 2.8f, 30}, {85, 2.8f, 30}, kOut},
        {{84.5f, 1, 39}, {85.6f, 1, 33.7f}, kOut},
        {{83, 1, 26.28f}, {85, 1, 26.28f}, kWoodwork},
        {{84, 2.5f, 30}, {85, 2.5f, 30}, kWoodwork},
    };
    for (const auto& [from, through, outcome] : shots) {
        SCOPED_TRACE(fmt::format("through {}", through));
        // The listeners live for one round of the loop, so each shot is judged by its own events.
        const Heard<GoalEvent> goals;
        const Heard<OutEvent> outs;
        const Heard<BallHitTheWoodWorkEvent> clangs;
        KickBall(kHome, from, Normalized(through - from) * 35.0f);
        Step(20);
        // The bool compares as 1 or 0, so a goal must be announced exactly once and no other
        // outcome may announce one. The ball may strike the frame repeatedly, so for woodwork only
        // the presence of an event counts.
        EXPECT_EQ(goals.size(), outcome == kGoal);
        EXPECT_EQ(outs.size(), outcome == kOut);
        EXPECT_EQ(!clangs.empty(), outcome == kWoodwork);
        if (outcome == kGoal) {
            // The net has to hold the ball close behind the line instead of letting it fly through
            // at 35 m/s.
            EXPECT_THAT(Ball().Position(), IsNear(Vec3(86, 1, through.z), 2.5f));
            EXPECT_GT(ShaderGlobals().GetFloat("_NetsFactor"), 0.3f);
        }
        // The players come back so that play can resume after a goal or an out, and sit out again
        // only once it has.
        SetEverybodyInPlay(true);
        AwaitPlay();
        SitEverybodyOut();
    }
}

TEST_F(BallInPlay, AKickThatIsNotANumberDoesNotHappen) {
    PlayerBase& kicker = GiveBallTo(kHome, 6, {40, 0, 20});
    const TeamTally before = Tally(kHome);
    // A NaN compares false with every number, so limits written as plain comparisons do not catch
    // it.
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // No flight comes down from this high to a point this near.
    Ball().Owner().SetPosition({40, 5, 20});

    EXPECT_FALSE(Ball().Pass({50, 0, 20}, kicker, notANumber, false));
    EXPECT_FALSE(Ball().Cross({40.5f, 0, 20}, kicker, false));
    EXPECT_FALSE(Ball().Shoot(Vec3(notANumber), kicker));

    // A refused kick must leave no trace: the kicker still holds the ball, nothing is counted and
    // no cross is marked.
    EXPECT_EQ(Ball().holderPlayer, &kicker);
    EXPECT_EQ(Tally(kHome).passes, before.passes);
    EXPECT_EQ(Tally(kHome).attempts, before.attempts);
    EXPECT_FALSE(Ball().crossIndicator->IsActiveSelf());
}

TEST_F(BallInPlay, AFeebleKickLeavesAtTheLeastSpeed) {
    // The vector has length 1, as 0.36 + 0.64 = 1. Multiplying it by the least speed therefore
    // gives the expected velocity, with the direction unchanged.
    Ball().Shoot({0.6f, 0, 0.8f}, GiveBallTo(kHome, 6, {40, 0, 20}));
    const float least = EngineSettings::Current().ballMinHitVelocity;
    EXPECT_THAT(Ball().Velocity(), IsNear(Vec3(0.6f, 0, 0.8f) * least, 0.2f));
}

TEST_F(BallInPlay, ACrossIsMarkedUntilItComesDownOrIsPutDead) {
    Ball().Cross({70, 0, 30}, GiveBallTo(kHome, 6, {50, 0, 10}), false);
    EXPECT_TRUE(Ball().crossIndicator->IsActiveSelf());
    ASSERT_TRUE(StepUntil([] { return !Ball().IsOnCrossMode(); }, 4s));
    EXPECT_FALSE(Ball().crossIndicator->IsActiveSelf());
    // The mark must go out where the cross comes down, not merely after some time.
    EXPECT_THAT(Ball().Position(), IsNear(Ball().crossTarget, 1.5f));

    Ball().Cross({70, 0, 30}, GiveBallTo(kHome, 6, {50, 0, 10}), false);
    // The second cross is cut short in the air, so here the reset and not the landing has to
    // remove the mark.
    Ball().ResetBall(pitch::kCentreSpot);
    EXPECT_FALSE(Ball().crossIndicator->IsActiveSelf());
}

TEST_F(BallInPlay, AKickFlagsTeammatesWhoStandOffsideUnlessItIsAThrow) {
    PlayerBase& poacher = Player(kHome, 10);
    poacher.Body().SetInstantPosition({83, 0, 10});
    // The throw comes second on purpose: the poacher enters that round flagged by the first pass,
    // so the check also shows that an old flag does not linger.
    for (const bool ignoreOffside : {false, true}) {
        PlayerBase& passer = GiveBallTo(kHome, 6, {40, 0, 20});
        Step(2);
        Ball().Pass({50, 0, 20}, passer, 1.0f, ignoreOffside);
        EXPECT_EQ(poacher.CaughtInOffside(), !ignoreOffside);
        EXPECT_FALSE(Player(kHome, 2).CaughtInOffside());
    }
}

TEST_F(BallInPlay, APlayerTakesAGentleBallUnlessHeIsOffsideOrItHasOnlyJustBeenReleased) {
    // The ball is released while the player is still sat out, so the time since release is settled
    // before he is put within 0.4 m of it. Only then is his physics switched on, and contact can
    // follow.
    const auto rollAt = [this](PlayerBase& player, bool isOffside, Seconds sinceRelease) {
        SitEverybodyOut();
        LaunchBall({30, pitch::kBallRadius, 20}, Vec3(0.0f));
        StepFor(sinceRelease);
        player.SetCaughtInOffside(isOffside);
        player.Body().SetInstantPosition({30.4f, 0, 20});
        player.Body().SetPhysicsEnabled(true);
        Step(3);
        // The touch is checked separately from the hold, so a false result means that he reached
        // the ball and did not take it, not that he missed it.
        EXPECT_EQ(Ball().lastTouchedPlayer, &player);
        return Ball().holderPlayer == &player;
    };
    EXPECT_FALSE(rollAt(Player(kHome, 2), false, 0s));
    EXPECT_FALSE(rollAt(Player(kHome, 3), true, 0.3s));
    EXPECT_TRUE(rollAt(Player(kHome, 4), false, 0.3s));
}

TEST_F(BallInPlay, EachSideKnowsWhoseBallItIs) {
    using enum TeamBehaviour;
    // The home side comes first in the pair, the away side second.
    const auto situations = [] {
        return std::pair(Match().GetTeamEvent(Side(kHome)), Match().GetTeamEvent(Side(kAway)));
    };
    PlayerBase& passer = GiveBallTo(kAway, 6, {40, 0, 20});
    EXPECT_EQ(situations(), std::pair(Defending, Attacking));
    Ball().Pass({30, 0, 20}, passer, 1.0f, false);
    // A pass on its way still belongs to the side that played it, though nobody holds the ball.
    EXPECT_EQ(situations(), std::pair(Defending, Attacking));
    Ball().Hold(Player(kHome, 0));
    EXPECT_EQ(situations(), std::pair(WaitingForTeamGK, WaitingForOpponentGK));
    Ball().Release();
    Ball().ResetBall(pitch::kCentreSpot);
    // With no holder and no pass under way, neither side owns the ball and both go after it.
    EXPECT_EQ(situations(), std::pair(BallChasing, BallChasing));
}

TEST_F(BallInPlay, ShootersPickTheOpenSideOfTheGoal) {
    const PlayerBase& shooter = GiveBallTo(kHome, 10, {77, 0, 30});
    PlayerBase* keeper = &Player(kAway, 0);
    keeper->Body().SetInstantPosition({83, 0, 32});
    // The keeper stands at z = 32, so the open side lies below z = 30. Twenty tries make it
    // unlikely that a choice ignoring him would pass by luck.
    for (int i = 0; i < 20; ++i) {
        const Vec3 point = Match().GoalOf(Side(kAway)).GetShootingVector(shooter, {&keeper, 1})->point;
        EXPECT_LT(point.z, 30.0f);
        EXPECT_GE(GoalNet::GetShootingVectorFromPoint(shooter, point).y, 1.0f);
    }
    // With no points to aim at, the result is empty, so callers must check it before using it.
    Match().GoalOf(Side(kAway)).goalPoints.clear();
    EXPECT_FALSE(Match().GoalOf(Side(kAway)).GetShootingVector(shooter, {}));
}

using Statistics = BallInPlay;

TEST_F(Statistics, APassIsCompletedOnlyByAnOutfieldTeammate) {
    const int side = 1 - Match().KickOffTeamId();  // the one that has not passed yet
    PlayerBase* passer = &Player(side, 4);
    // Each call opens a pass and then reports who got the ball, whatever the type of the receiving
    // event.
    const auto passTo = [&]<class Reception>(const Reception& reception) {
        event_manager::Trigger(PlayerPassEvent{{passer, 10.0f}});
        event_manager::Trigger(reception);
    };
    passTo(KeeperSavesTheBallEvent{{&Player(side, 0), 1.0f}});
    passTo(PlayerControlBallEvent{{&Player(1 - side, 5), 1.0f}});
    // This reception follows one by an opponent, which has already ended the pass, so it must not
    // complete it after all.
    event_manager::Trigger(PlayerControlBallEvent{{&Player(side, 5), 1.0f}});
    passTo(PlayerControlBallEvent{{&Player(side, 5), 1.0f}});
    event_manager::Trigger(PlayerCrossEvent{{passer, 10.0f}});

    // Three passes and the cross make 4. Only the pass taken by the outfield teammate was
    // completed, hence 1 of 4, or 25 percent.
    EXPECT_EQ(Tally(side).passes, 4);
    EXPECT_EQ(Tally(side).PassingPercentage(), 25);
    EXPECT_EQ(Match().Statistics()->Player(passer->GetMatchPlayer().player->id).succesfulPasses, 1);
}

TEST_F(Statistics, AShotIsOnTargetOnceIfTheOtherKeeperTouchesItOrItGoesIn) {
    PlayerBase& shooter = GiveBallTo(kHome, 10, {80, 0, 30});
    event_manager::Trigger(PlayerShootEvent{{&shooter, 20.0f}});
    // A touch by the shooter's own keeper says nothing about the target.
    event_manager::Trigger(KeeperSavesTheBallEvent{{&Player(kHome, 0), 1.0f}});
    EXPECT_EQ(Tally(kHome).attemptsOnTarget, 0);
    event_manager::Trigger(KeeperHitTheBallButCouldNotControlEvent{{&Player(kAway, 0), 1.0f}});
    // The parry has already put the shot on target and earned the save; gathering the same ball
    // must not count again.
    event_manager::Trigger(KeeperSavesTheBallEvent{{&Player(kAway, 0), 1.0f}});
    EXPECT_EQ(Tally(kHome).attemptsOnTarget, 1);
    EXPECT_EQ(Tally(kAway).ballSaves, 1);

    // A real shot this time: from x = 80 at 20 m/s the line at 85 is a quarter of a second away.
    // With the triggered shot it makes 2 attempts, both on target, and 1 goal.
    Ball().Shoot({20, 2, 0}, shooter);
    ASSERT_TRUE(StepUntil([] { return Match().Score(0) == 1; }, 1s));
    const match::Tally& his = Match().Statistics()->Player(10);
    EXPECT_EQ(std::tuple(his.attempts, his.attemptsOnTarget, his.goals), std::tuple(2, 2, 1));
}

// A save needs an open shot by the other side. The events that end a shot are a save, the ball
// going out or into touch, and another player taking it.
TEST_F(Statistics, AKeeperIsCreditedWithASaveOnlyForStoppingAShotOfTheOtherSide) {
    PlayerBase& shooter = GiveBallTo(kHome, 10, {80, 0, 30});
    PlayerBase& keeper = Player(kAway, 0);
    const auto shoot = [&] { event_manager::Trigger(PlayerShootEvent{{&shooter, 20.0f}}); };
    const auto catches = [&] { event_manager::Trigger(KeeperSavesTheBallEvent{{&keeper, 1.0f}}); };
    const auto parries = [&] { event_manager::Trigger(KeeperHitTheBallButCouldNotControlEvent{{&keeper, 1.0f}}); };
    const auto defenderClears = [&] { event_manager::Trigger(PlayerControlBallEvent{{&Player(kAway, 3), 1.0f}}); };
    const auto goesWide = [] { event_manager::Trigger(OutEvent{.part = 2}); };
    const auto goesIntoTouch = [] { event_manager::Trigger(ThrowInEvent{.position = {60, 0, 0}}); };
    const auto ownShot = [&] { event_manager::Trigger(PlayerShootEvent{{&Player(kAway, 9), 20.0f}}); };

    struct Case {
        std::string_view what;
        std::vector<std::function<void()>> happenings;
        int saves;
    };
    const std::vector<Case> cases = {
        {"a back pass taken in the hands", {catches}, 0},
        {"a shot caught", {shoot, catches}, 1},
        {"a shot parried and then gathered", {shoot, parries, catches}, 1},
        {"a shot wide, and the next ball taken", {shoot, goesWide, catches}, 0},
        {"a shot into touch, and the next ball taken", {shoot, goesIntoTouch, catches}, 0},
        {"a shot that a defender takes first", {shoot, defenderClears, catches}, 0},
        {"his own side's shot coming back", {ownShot, catches}, 0},
    };
    for (const auto& [what, happenings, saves] : cases) {
        // The cases share one match and its tallies, so each is judged by the difference it makes.
        const int before = Tally(kAway).ballSaves;
        for (const auto& happen : happenings) happen();
        EXPECT_EQ(Tally(kAway).ballSaves - before, saves) << what;
        // Ends any shot still open, so that the next case starts without one.
        defenderClears();
    }
}

TEST_F(Statistics, PossessionAndDribblingGoToWhoeverHasTheBall) {
    PlayerBase& dribbler = GiveBallTo(kAway, 6, {40, 0, 20});
    // Giving him the ball also moved him. Resetting the positions here keeps that jump out of the
    // distance, so only the 5 m from x = 40 to 35 count.
    Match().Statistics()->ResetPositions();
    dribbler.Body().SetInstantPosition({35, 0, 20});
    StepFor(3s);
    EXPECT_GE(Tally(kAway).possessionPercentage, 98);
    // The away player at index 6 has id 17, as the ids run on after the home side's eleven: 11 +
    // 6.
    EXPECT_NEAR(Match().Statistics()->Player(17).dribbling, 5.0f, 0.5f);
    EXPECT_EQ(Tally(kHome).dribbling, 0.0f);
}

}  // namespace
}  // namespace korvel::match
