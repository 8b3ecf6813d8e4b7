/*
 * Checks the tallies of dives, slides and interceptions that DefensiveActions keeps for each side
 * while a match is stepped. The fixture creates the counter once the match exists, and
 * StepCountingUntil lets it sample the match as the steps go by. Tallies add up over a whole test,
 * so the expected figures in a loop include the cases before. The slide test steps without
 * sampling, as slides are counted without it.
 */
#include "harness/defensive_actions.h"

#include "behaviours/training_ground.h"
#include "match/players/engine_settings.h"

namespace korvel {
namespace {

using namespace match;

/// The figures that the simulator prints beside the match's own statistics, counted as it counts them.
class DefensiveActionsCounted : public TrainingGround {
protected:
    void SetUp() override {
        Begin();
        counted_.emplace(Match());
    }

    // Samples before it asks the condition, so the moment that ends the wait is counted as well. A
    // condition that is never true samples for the whole limit and makes this return false.
    bool StepCountingUntil(const std::function<bool()>& condition, Seconds limit) {
        return StepUntil(
            [&] {
                counted_->Sample();
                return condition();
            },
            limit);
    }

    /// The count of both sides, home first.
    std::pair<int, int> Count(int (harness::DefensiveActions::*count)(int) const) const {
        // The dereference binds before the member pointer, so this calls the chosen count on the
        // counter itself, for side 0 and then side 1.
        return {(*counted_.*count)(0), (*counted_.*count)(1)};
    }

    // Empty until SetUp has begun the match, because the counter is built from it.
    std::optional<harness::DefensiveActions> counted_;
};

using Counts = std::pair<int, int>;

TEST_F(DefensiveActionsCounted, ADiveOnceForTheKeepersSideHoweverLongHeIsInTheAir) {
    PlayerBase& keeper = Place(Home(kKeeper), {1, 0, 30});
    Skills(keeper).actualReaction = 100;
    GiveBall(Away(kStriker));
    LaunchBall({12, 0.5f, 30}, {-20, 2, 5});
    ASSERT_TRUE(StepCountingUntil([&] { return keeper.IsOnJump(); }, 0.5s));
    // Keeps sampling for another second, through the rest of the dive, where counting per sample
    // would push the figure above one.
    ASSERT_FALSE(StepCountingUntil([] { return false; }, 1s));

    EXPECT_EQ(Count(&harness::DefensiveActions::Dives), Counts(1, 0));
}

TEST_F(DefensiveActionsCounted, EverySlideForTheTacklersSideWhetherItWinsTheBallOrNot) {
    // Frozen, nobody but the tacklers does anything, and they only what they are told.
    Match().StopPlay();
    struct Slide {
        PlayerBase& tackler;
        PlayerBase& holder;
        int tackling;
    };
    // The second slide cannot win with a skill of 0 but must count all the same: two for home and
    // one for away.
    for (const Slide& slide : {Slide{Home(kCentreBack), Away(kStriker), 100},
                               {Home(kCentreBack), Away(kStriker), 0},
                               {Away(kCentreBack), Home(kStriker), 100}}) {
        Skills(slide.tackler).actualTackling = slide.tackling;
        GiveBall(Place(slide.holder, {40, 0, 30}));
        Place(slide.tackler, {38.5f, 0, 30}).Tackle();
        // Long enough for the tackler to be back on his feet before the next slide.
        StepFor(1.6s);
    }
    EXPECT_EQ(Count(&harness::DefensiveActions::Tackles), Counts(2, 1));
}

TEST_F(DefensiveActionsCounted, APassThatAnOpponentTakesFirstForHisSideAndNoOtherPass) {
    EngineSettings::Current().isDirectionErrorEnabled = false;
    // The undisturbed pass must come first: it leaves both counts at zero, so the one interception
    // after it belongs to the second case.
    for (const auto& [isCutOut, expected] : {std::pair{false, Counts(0, 0)}, {true, Counts(0, 1)}}) {
        ClearThePitch();
        PlayerBase& passer = GiveBall(Place(Home(kMidfielder), {40, 0, 30}));
        PlayerBase& receiver = Place(Home(kStriker), {56, 0, 30});
        PlayerBase* taker = &receiver;
        // Stands him on the straight line from the passer at 40 to the target at 55, ahead of the
        // receiver.
        if (isCutOut) taker = &Place(Away(kCentreBack), {47, 0, 30});
        ASSERT_TRUE(Ball().Pass({55, 0, 30}, passer, 1.0f, false));
        ASSERT_TRUE(StepCountingUntil([&] { return Ball().holderPlayer == taker; }, 4s)) << isCutOut;

        EXPECT_EQ(Count(&harness::DefensiveActions::Interceptions), expected) << isCutOut;
    }
}

TEST_F(DefensiveActionsCounted, NoPassThatWentOutOfPlayBeforeTheOtherSideTookTheBall) {
    PlayerBase& passer = GiveBall(Place(Home(kWinger), {40, 0, 2}));
    const Heard<ThrowInEvent> throwIns;
    // Aimed from 2 m inside the touchline to 10 m beyond it, so the ball goes out before anyone
    // can take it.
    ASSERT_TRUE(Ball().Pass({42, 0, -10}, passer, 1.0f, false));
    ASSERT_TRUE(StepCountingUntil([&] { return Ball().holderPlayer != nullptr; }, 4s));
    ASSERT_EQ(throwIns.Count(), 1);

    PlayerBase& thrower = *Ball().holderPlayer;
    ASSERT_EQ(thrower.Team(), &Match().AwaySide());
    PlayerBase& teammate = Place(Away(kMidfielder), thrower.Position() + Vec3(0, 0, 8));
    Match().PlayOn();
    ASSERT_TRUE(Ball().Pass(teammate.Position(), thrower, 1.0f, true));
    ASSERT_TRUE(StepCountingUntil([&] { return Ball().holderPlayer == &teammate; }, 3s));
    // The ball went from a home player to an away player, yet the throw-in between them breaks the
    // chain, and the throw to a teammate adds nothing.
    EXPECT_EQ(Count(&harness::DefensiveActions::Interceptions), Counts(0, 0));
}

}  // namespace
}  // namespace korvel
