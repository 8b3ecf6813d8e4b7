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
    LaunchBall({40, 2 + Pitch::kBallRadius, 20}, Vec3(0.0f));
    ASSERT_TRUE(StepUntil([] { return Ball().Velocity().y > 0.0f; }, 2s));
    ASSERT_TRUE(StepUntil([] { return Ball().Velocity().y < 0.0f; }, 2s));
    EXPECT_NEAR(Ball().Position().y - Pitch::kBallRadius, 0.75f, 0.1f);

    LaunchBall({20, Pitch::kBallRadius, 20}, {12, 0, 0});
    EXPECT_TRUE(StepUntil([] { return Length(Ball().Velocity()) < 0.1f; }, 8s));
    EXPECT_THAT(Ball().Position(), IsNear(Vec3(40, 0, 20), 8.0f));
}

TEST_F(BallInPlay, IsInPlayUntilTheWholeOfItIsOverALine) {
    for (const Vec3& onTheLine : {Vec3(30, 0.13f, -0.11f), Vec3(-0.11f, 0.13f, 30), Vec3(85.11f, 0.13f, 10)}) {
        LaunchBall(onTheLine, Vec3(0.0f));
        Step(5);
        EXPECT_EQ(Status(), MatchStatus::Playing);
    }
}

TEST_F(BallInPlay, OnlyAShotThroughTheMouthIsAGoalAndTheFrameStopsTheHardest) {
    enum Outcome { Goal, Out, Woodwork };
    const struct {
        Vec3 from, through;
        Outcome outcome;
    } shots[] = {
        {{83, 1, 33.4f}, {85, 1, 33.4f}, Goal},
        {{83, 2.2f, 30}, {85, 2.2f, 30}, Goal},
        {{84, 1, 28}, {85, 1, 32}, Goal},
        {{83, 1, 34.0f}, {85, 1, 34.0f}, Out},
        {{83, 2.8f, 30}, {85, 2.8f, 30}, Out},
        {{84.5f, 1, 39}, {85.6f, 1, 33.7f}, Out},
        {{83, 1, 26.28f}, {85, 1, 26.28f}, Woodwork},
        {{84, 2.5f, 30}, {85, 2.5f, 30}, Woodwork},
    };
    for (const auto& [from, through, outcome] : shots) {
        SCOPED_TRACE(fmt::format("through {}", through));
        const Heard<GoalEvent> goals;
        const Heard<OutEvent> outs;
        const Heard<BallHitTheWoodWorkEvent> clangs;
        KickBall(kHome, from, Normalized(through - from) * 35.0f);
        Step(20);
        EXPECT_EQ(goals.size(), outcome == Goal);
        EXPECT_EQ(outs.size(), outcome == Out);
        EXPECT_EQ(!clangs.empty(), outcome == Woodwork);
        if (outcome == Goal) {
            EXPECT_THAT(Ball().Position(), IsNear(Vec3(86, 1, through.z), 2.5f));
            EXPECT_GT(ShaderGlobals().GetFloat("_NetsFactor"), 0.3f);
        }
        SetEverybodyInPlay(true);
        AwaitPlay();
        SitEverybodyOut();
    }
}

TEST_F(BallInPlay, AKickThatIsNotANumberDoesNotHappen) {
    PlayerBase& kicker = GiveBallTo(kHome, 6, {40, 0, 20});
    const TeamTally before = Tally(kHome);
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // No flight comes down from this high to a point this near.
    Ball().Owner().SetPosition({40, 5, 20});

    EXPECT_FALSE(Ball().Pass({50, 0, 20}, kicker, notANumber, false));
    EXPECT_FALSE(Ball().Cross({40.5f, 0, 20}, kicker, false));
    EXPECT_FALSE(Ball().Shoot(Vec3(notANumber), kicker));

    EXPECT_EQ(Ball().HolderPlayer, &kicker);
    EXPECT_EQ(Tally(kHome).Passes, before.Passes);
    EXPECT_EQ(Tally(kHome).Attempts, before.Attempts);
    EXPECT_FALSE(Ball().crossIndicator->IsActiveSelf());
}

TEST_F(BallInPlay, AFeebleKickLeavesAtTheLeastSpeed) {
    Ball().Shoot({0.6f, 0, 0.8f}, GiveBallTo(kHome, 6, {40, 0, 20}));
    const float least = EngineSettings::Current().Ball_MinHitVelocity;
    EXPECT_THAT(Ball().Velocity(), IsNear(Vec3(0.6f, 0, 0.8f) * least, 0.2f));
}

TEST_F(BallInPlay, ACrossIsMarkedUntilItComesDownOrIsPutDead) {
    Ball().Cross({70, 0, 30}, GiveBallTo(kHome, 6, {50, 0, 10}), false);
    EXPECT_TRUE(Ball().crossIndicator->IsActiveSelf());
    ASSERT_TRUE(StepUntil([] { return !Ball().IsOnCrossMode(); }, 4s));
    EXPECT_FALSE(Ball().crossIndicator->IsActiveSelf());
    EXPECT_THAT(Ball().Position(), IsNear(Ball().CrossTarget, 1.5f));

    Ball().Cross({70, 0, 30}, GiveBallTo(kHome, 6, {50, 0, 10}), false);
    Ball().ResetBall(Pitch::kCentreSpot);
    EXPECT_FALSE(Ball().crossIndicator->IsActiveSelf());
}

TEST_F(BallInPlay, AKickFlagsTeammatesWhoStandOffsideUnlessItIsAThrow) {
    PlayerBase& poacher = Player(kHome, 10);
    poacher.Body().SetInstantPosition({83, 0, 10});
    for (const bool ignoreOffside : {false, true}) {
        PlayerBase& passer = GiveBallTo(kHome, 6, {40, 0, 20});
        Step(2);
        Ball().Pass({50, 0, 20}, passer, 1.0f, ignoreOffside);
        EXPECT_EQ(poacher.CaughtInOffside(), !ignoreOffside);
        EXPECT_FALSE(Player(kHome, 2).CaughtInOffside());
    }
}

TEST_F(BallInPlay, APlayerTakesAGentleBallUnlessHeIsOffsideOrItHasOnlyJustBeenReleased) {
    const auto rollAt = [this](PlayerBase& player, bool isOffside, Seconds sinceRelease) {
        SitEverybodyOut();
        LaunchBall({30, Pitch::kBallRadius, 20}, Vec3(0.0f));
        StepFor(sinceRelease);
        player.SetCaughtInOffside(isOffside);
        player.Body().SetInstantPosition({30.4f, 0, 20});
        player.Body().SetPhysicsEnabled(true);
        Step(3);
        EXPECT_EQ(Ball().LastTouchedPlayer, &player);
        return Ball().HolderPlayer == &player;
    };
    EXPECT_FALSE(rollAt(Player(kHome, 2), false, 0s));
    EXPECT_FALSE(rollAt(Player(kHome, 3), true, 0.3s));
    EXPECT_TRUE(rollAt(Player(kHome, 4), false, 0.3s));
}

TEST_F(BallInPlay, EachSideKnowsWhoseBallItIs) {
    using enum TeamBehaviour;
    const auto situations = [] {
        return std::pair(Match().GetTeamEvent(Side(kHome)), Match().GetTeamEvent(Side(kAway)));
    };
    PlayerBase& passer = GiveBallTo(kAway, 6, {40, 0, 20});
    EXPECT_EQ(situations(), std::pair(Defending, Attacking));
    Ball().Pass({30, 0, 20}, passer, 1.0f, false);
    EXPECT_EQ(situations(), std::pair(Defending, Attacking));
    Ball().Hold(Player(kHome, 0));
    EXPECT_EQ(situations(), std::pair(WaitingForTeamGK, WaitingForOpponentGK));
    Ball().Release();
    Ball().ResetBall(Pitch::kCentreSpot);
    EXPECT_EQ(situations(), std::pair(BallChasing, BallChasing));
}

TEST_F(BallInPlay, ShootersPickTheOpenSideOfTheGoal) {
    const PlayerBase& shooter = GiveBallTo(kHome, 10, {77, 0, 30});
    PlayerBase* keeper = &Player(kAway, 0);
    keeper->Body().SetInstantPosition({83, 0, 32});
    for (int i = 0; i < 20; ++i) {
        const Vec3 point = Match().goalNet2->GetShootingVector(shooter, {&keeper, 1})->point;
        EXPECT_LT(point.z, 30.0f);
        EXPECT_GE(GoalNet::GetShootingVectorFromPoint(shooter, point).y, 1.0f);
    }
    Match().goalNet2->goalPoints.clear();
    EXPECT_FALSE(Match().goalNet2->GetShootingVector(shooter, {}));
}

using Statistics = BallInPlay;

TEST_F(Statistics, APassIsCompletedOnlyByAnOutfieldTeammate) {
    const int side = 2 - Match().whichTeamStarted;  // the one that has not passed yet
    PlayerBase* passer = &Player(side, 4);
    const auto passTo = [&]<class Reception>(const Reception& reception) {
        EventManager::Trigger(PlayerPassEvent{{passer, 10.0f}});
        EventManager::Trigger(reception);
    };
    passTo(KeeperSavesTheBallEvent{{&Player(side, 0), 1.0f}});
    passTo(PlayerControlBallEvent{{&Player(1 - side, 5), 1.0f}});
    EventManager::Trigger(PlayerControlBallEvent{{&Player(side, 5), 1.0f}});
    passTo(PlayerControlBallEvent{{&Player(side, 5), 1.0f}});
    EventManager::Trigger(PlayerCrossEvent{{passer, 10.0f}});

    EXPECT_EQ(Tally(side).Passes, 4);
    EXPECT_EQ(Tally(side).PassingPercentage(), 25);
    EXPECT_EQ(Match().Statistics()->Player(passer->GetMatchPlayer().Player->id).SuccesfulPasses, 1);
}

TEST_F(Statistics, AShotIsOnTargetOnceIfTheOtherKeeperTouchesItOrItGoesIn) {
    PlayerBase& shooter = GiveBallTo(kHome, 10, {80, 0, 30});
    EventManager::Trigger(PlayerShootEvent{{&shooter, 20.0f}});
    EventManager::Trigger(KeeperSavesTheBallEvent{{&Player(kHome, 0), 1.0f}});
    EXPECT_EQ(Tally(kHome).AttemptsOnTarget, 0);
    EventManager::Trigger(KeeperHitTheBallButCouldNotControlEvent{{&Player(kAway, 0), 1.0f}});
    EventManager::Trigger(KeeperSavesTheBallEvent{{&Player(kAway, 0), 1.0f}});
    EXPECT_EQ(Tally(kHome).AttemptsOnTarget, 1);
    EXPECT_EQ(Tally(kAway).BallSaves, 1);

    Ball().Shoot({20, 2, 0}, shooter);
    ASSERT_TRUE(StepUntil([] { return Match().homeTeamScore == 1; }, 1s));
    const match::Tally& his = Match().Statistics()->Player(10);
    EXPECT_EQ(std::tuple(his.Attempts, his.AttemptsOnTarget, his.Goals), std::tuple(2, 2, 1));
}

TEST_F(Statistics, AKeeperIsCreditedWithASaveOnlyForStoppingAShotOfTheOtherSide) {
    PlayerBase& shooter = GiveBallTo(kHome, 10, {80, 0, 30});
    PlayerBase& keeper = Player(kAway, 0);
    const auto shoot = [&] { EventManager::Trigger(PlayerShootEvent{{&shooter, 20.0f}}); };
    const auto catches = [&] { EventManager::Trigger(KeeperSavesTheBallEvent{{&keeper, 1.0f}}); };
    const auto parries = [&] { EventManager::Trigger(KeeperHitTheBallButCouldNotControlEvent{{&keeper, 1.0f}}); };
    const auto defenderClears = [&] { EventManager::Trigger(PlayerControlBallEvent{{&Player(kAway, 3), 1.0f}}); };
    const auto goesWide = [] { EventManager::Trigger(OutEvent{.Part = 2}); };
    const auto goesIntoTouch = [] { EventManager::Trigger(ThrowInEvent{.Position = {60, 0, 0}}); };
    const auto ownShot = [&] { EventManager::Trigger(PlayerShootEvent{{&Player(kAway, 9), 20.0f}}); };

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
        const int before = Tally(kAway).BallSaves;
        for (const auto& happen : happenings) happen();
        EXPECT_EQ(Tally(kAway).BallSaves - before, saves) << what;
        defenderClears();
    }
}

TEST_F(Statistics, PossessionAndDribblingGoToWhoeverHasTheBall) {
    PlayerBase& dribbler = GiveBallTo(kAway, 6, {40, 0, 20});
    Match().Statistics()->ResetPositions();
    dribbler.Body().SetInstantPosition({35, 0, 20});
    StepFor(3s);
    EXPECT_GE(Tally(kAway).PossessionPercentage, 98);
    EXPECT_NEAR(Match().Statistics()->Player(17).Dribbling, 5.0f, 0.5f);
    EXPECT_EQ(Tally(kHome).Dribbling, 0.0f);
}

}  // namespace
}  // namespace korvel::match
