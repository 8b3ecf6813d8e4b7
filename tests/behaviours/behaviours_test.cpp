/*
 * Sets up small scenes on the pitch and checks what single behaviours of outfield players and
 * keepers decide in them. A test places players, gives or launches the ball, and then either asks
 * one behaviour directly through Starts or steps the match until something happens. Events are
 * collected by Heard objects, which have to exist before the action they listen for. Keepers is
 * the same fixture under another name, so both groups share its set-up and helpers.
 */
#include <algorithm>
#include <ranges>

#include "behaviours/training_ground.h"
#include "foundation/events/match_events.h"
#include "match/players/engine_settings.h"

namespace korvel {
namespace {

using namespace match;

class Behaviours : public TrainingGround {
protected:
    void SetUp() override { Begin(); }

    /// Whether the behaviour would start for him now.
    static bool Starts(PlayerBase& player, BehaviourId id) {
        // This is no dry run: the behaviour acts when it is asked, so a slide or a chip really
        // happens and its event can be heard. The player must have the behaviour in his list,
        // because the result of the search is used unchecked.
        return player.Decisions().FindBehaviour(id)->Behave(false);
    }

    /// Sends the ball on its way as if that player had just played it.
    void PlayFrom(PlayerBase& player, Vec3 from, Vec3 velocity) {
        // LaunchBall is not told of any player, so only this earlier touch ties the ball to him.
        // It has to come first.
        GiveBall(player);
        LaunchBall(from, velocity);
    }
};

using Keepers = Behaviours;

TEST_F(Behaviours, OnlyTheBestPlacedPlayerWhoIsOnsideGoesForALooseBall) {
    PlayerBase& near = Place(Home(kMidfielder), {36, 0, 30});
    PlayerBase& far = Place(Home(kWinger), {42, 0, 55});
    EXPECT_TRUE(Starts(near, BehaviourId::BallChasingBehaviour));
    EXPECT_FALSE(Starts(far, BehaviourId::BallChasingBehaviour));

    // Nothing has moved since the checks above; the flag alone rules the nearer man out, and the
    // farther one, refused before, now gets the ball.
    near.SetCaughtInOffside(true);
    EXPECT_FALSE(Starts(near, BehaviourId::BallChasingBehaviour));
    EXPECT_TRUE(StepUntilHolder(&far, 6s));
}

TEST_F(Behaviours, APresserSlidesAtAHolderWhoComesAtHimAndFollowsOneWhoRunsAway) {
    // The presser stands 1.2 m to the left of the holder, so a holder facing right runs away from
    // him and one facing left comes at him.
    for (const auto& [facing, slides] : {std::pair{kRight, 0}, {-kRight, 1}}) {
        GiveBall(Place(Away(kStriker), {30, 0, 30}, facing));
        PlayerBase& presser = Place(Home(kCentreBack), {28.8f, 0, 30});
        const Heard<PlayerSlideTackleEvent> slid;
        // The two results are opposites: when the behaviour slides it returns false, and only when
        // it follows the holder does it return true. The event is what proves the slide.
        EXPECT_EQ(Starts(presser, BehaviourId::TryToTackleBehaviour), slides == 0);
        EXPECT_EQ(slid.Count(), slides);
    }
}

TEST_F(Behaviours, APlayerThroughOnAnEmptyGoalRunsInAndScores) {
    // With random direction errors on, the finish could miss, and the test would fail now and
    // then.
    EngineSettings::Current().isDirectionErrorEnabled = false;
    GiveBall(Place(Home(kStriker), {55, 0, 24}));
    EXPECT_TRUE(StepUntil([] { return Match().Score(0) == 1; }, 8s));
}

TEST_F(Behaviours, OnlyAKeeperWellOffHisLineIsChipped) {
    PlayerBase& striker = GiveBall(Place(Home(kStriker), {60, 0, 30}));
    // Puts every opponent behind the striker, so that the keeper placed next is the only one
    // between him and the goal.
    for (PlayerBase* opponent : Match().AwaySide().gamePlayers) Place(*opponent, {30, 0, 5});
    Place(Away(kKeeper), {80, 0, 30});
    EXPECT_FALSE(Starts(striker, BehaviourId::ChipShootingBehaviour));

    // The pitch is 85 m long, so the keeper is now 15 m off his line, where before it was 5.
    Place(Away(kKeeper), {70, 0, 30});
    const Heard<PlayerChipShootEvent> chips;
    EXPECT_TRUE(Starts(striker, BehaviourId::ChipShootingBehaviour));
    EXPECT_EQ(chips.Count(), 1);
}

TEST_F(Behaviours, AWingerOnTheBylineCrossesToTheMiddle) {
    PlayerBase& winger = GiveBall(Place(Home(kWinger), {84, 0, 8}, kForward));
    PlayerBase& striker = Place(Home(kStriker), {77, 0, 30});
    const Heard<PlayerCrossEvent> crosses;
    ASSERT_TRUE(StepUntilHolder(nullptr));
    EXPECT_EQ(crosses.Count(), 1);
    EXPECT_EQ(Ball().lastHolder, &winger);
    // The cross also sets its target running: the striker chases the ball without waiting to be
    // judged the best placed.
    EXPECT_TRUE(striker.Decisions().IsRunning(BehaviourId::BallChasingWithoutCondition));
}

TEST_F(Behaviours, AStrikerRunsInBehindOnlyFromFiveToTenMetresShortOfTheLine) {
    // Measured from the end of the 85 m pitch, 74 is 11 m short, 78 is 7 m and 81 is 4 m, so only
    // the middle one lies in the range.
    for (const auto& [x, runs] : {std::pair{74.0f, false}, {78.0f, true}, {81.0f, false}}) {
        GiveBall(Place(Home(kMidfielder), {60, 0, 30}));
        PlayerBase& striker = Place(Home(kStriker), {x, 0, 30});
        EXPECT_EQ(Starts(striker, BehaviourId::RunBehindDefenseLineBehaviour), runs) << x;
    }
}

TEST_F(Behaviours, ATeammateShowsForTheHolderInTheNearestSpaceThatNobodyStandsIn) {
    const auto shows = [](int slot) {
        return Home(slot).Decisions().FindBehaviour(BehaviourId::BecomeAPassOptionBehaviour);
    };
    // Takes the first of slots 1 to 10 whose role has the behaviour. One of them must have it,
    // since the iterator is dereferenced without a check.
    const int slot = *std::ranges::find_if(std::views::iota(1, 11), shows);
    const Vec3 start{26, 0, 33};
    // The spots are 10 m around the holder; the nearest to the teammate is (30, 30), the next (30, 40).
    for (const auto& [isMarked, spot] : {std::pair{false, Vec3{30, 0, 30}}, {true, Vec3{30, 0, 40}}}) {
        ClearThePitch();
        // He shows for the ball at most once in ten seconds.
        StepFor(10s);
        // The holder keeps the ball where he stands.
        GiveBall(Place(Home(kStriker), {40, 0, 30})).Body().SetPhysicsEnabled(false);
        if (isMarked) Place(Away(kCentreBack), {30, 0, 30});
        PlayerBase& teammate = Place(Home(slot), start);
        ASSERT_TRUE(
            StepUntil([&] { return teammate.Decisions().IsRunning(BehaviourId::BecomeAPassOptionBehaviour); }, 0.1s));
        ASSERT_TRUE(StepUntil([&] { return Distance(teammate.Position(), start) > 0.2f; }, 0.2s));
        // Above 0.8 means within about 37 degrees of the way to the spot. Seen from the start the
        // two spots are about 97 degrees apart, so a run to the wrong one cannot pass.
        EXPECT_GT(Dot(Normalized(teammate.Position() - start), Normalized(spot - start)), 0.8f) << isMarked;
    }
}

TEST_F(Keepers, TakeOnlyAnOpponentsBallInsideTheAreaInTheirHands) {
    struct Case {
        PlayerBase& playedBy;
        Vec3 position;
        bool inHands;
    };
    // The last case is the only one that an opponent played and that lies inside on both axes. The
    // others each break one condition: a teammate's ball, 14.5 against 13.5 m out, and 48 against
    // 47 across.
    for (const Case& ball : {Case{Home(kCentreBack), {5, 0, 30}, false},
                             {Away(kStriker), {14.5f, 0, 30}, false},
                             {Away(kStriker), {5, 0, 48}, false},
                             {Away(kStriker), {13.5f, 0, 47}, true}}) {
        // The keeper's hold is judged by who had the ball before him, so the giving must come
        // before the holding.
        GiveBall(ball.playedBy);
        Ball().Hold(Place(Home(kKeeper), ball.position));
        EXPECT_EQ(Home(kKeeper).IsGKUntouchable(), ball.inHands);
    }
}

TEST_F(Keepers, IgnoreASecondTouchWithinASecond) {
    PlayerBase& keeper = Place(Home(kKeeper), {1, 0, 30});
    EXPECT_TRUE(keeper.OnBallTouch(0.2f, 1.0f));
    EXPECT_FALSE(keeper.OnBallTouch(0.2f, 1.0f));
    EXPECT_TRUE(keeper.IsPhysicsEnabled());
}

TEST_F(Keepers, DiveTowardAShotOnEitherSideButNotAtOneGoingWellWide) {
    // The shot covers the 11 m to the keeper at 20 m/s, in 0.55 s, and drifts sideways at twice
    // this figure: about 2.75 m for 2.5, and 8.8 m for 8.
    for (const auto& [across, dives] : {std::pair{2.5f, true}, {-2.5f, true}, {8.0f, false}}) {
        ClearThePitch();
        PlayerBase& keeper = Place(Home(kKeeper), {1, 0, 30});
        // Waits until a dive left over from the case before has ended, then places him again, as
        // he may have moved meanwhile.
        ASSERT_TRUE(StepUntil([&] { return !keeper.IsOnJump(); }, 3s));
        Place(keeper, {1, 0, 30});
        PlayFrom(Away(kStriker), {12, 0.5f, 30}, {-20, 2, 2 * across});
        StepFor(0.3s);
        EXPECT_EQ(keeper.IsOnJump(), dives);
        // The product is positive when he has moved to the ball's side, whichever side that is. It
        // holds for the wide shot too, at which he does not dive.
        EXPECT_GT((keeper.Position().z - 30) * across, 0.0f);
    }
}

TEST_F(Keepers, WhoWereRunningDoNotSlidePastTheBallInADive) {
    PlayerBase& keeper = Place(Home(kKeeper), {1, 0, 30}, kForward);
    Skills(keeper).actualReaction = 100;
    // Gives him speed toward z = 40 before the shot, which is what could carry him past the ball
    // at 30.5.
    keeper.MoveTo(0.0f, {1, 0, 40});
    PlayFrom(Away(kStriker), {12, 4, 30.5f}, {-20, 5, 0});
    ASSERT_TRUE(Starts(keeper, BehaviourId::GKShieldBehaviour) && keeper.IsOnJump());
    // Moves only the keeper, 40 steps of 0.025 s or one second, without stepping the match.
    for (int step = 0; step < 40; ++step) {
        keeper.ProcessMovement(0.025f);
        keeper.ProcessBehaviours();
    }
    EXPECT_NEAR(keeper.Position().z, 30.5f, 0.1f);
}

TEST_F(Keepers, HoldTheBallWhilePressedAndThenKickItUpThePitch) {
    PlayerBase& keeper = Place(Home(kKeeper), {3, 0, 30});
    Place(Home(kStriker), {45, 0, 30});
    PlayerBase& lurker = GiveBall(Place(Away(kStriker), {8, 0, 30}));
    // Keeps the opponent standing close by, so that the pressure does not let up during the four
    // seconds.
    lurker.Body().SetPhysicsEnabled(false);
    Ball().Hold(keeper);
    StepFor(4s);
    EXPECT_EQ(keeper.Position().x, 3.0f);

    Place(lurker, {50, 0, 50});
    // A keeper's punt is reported as a cross, so that is the event to listen for.
    const Heard<PlayerCrossEvent> punts;
    ASSERT_TRUE(StepUntil([&] { return punts.Count() == 1; }, 6s));
    EXPECT_FALSE(keeper.IsGKUntouchable());
}

TEST_F(Keepers, DoNotSnatchBackADroppedBallThatSomebodyElseHasTaken) {
    PlayerBase& keeper = Place(Home(kKeeper), {9, 0, 30});
    GiveBall(Away(kStriker));
    Ball().Hold(keeper);
    ASSERT_TRUE(StepUntilHolder(nullptr, 5s));

    PlayerBase& thief = GiveBall(Place(Away(kStriker), {60, 0, 30}));
    // Time enough for a keeper who still meant to pick up his dropped ball to take it from the new
    // holder.
    StepFor(0.5s);
    EXPECT_TRUE(thief.IsHoldingBall());
    EXPECT_FALSE(keeper.IsGKUntouchable());
}

}  // namespace
}  // namespace korvel
