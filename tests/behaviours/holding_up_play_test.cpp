#include "behaviours/training_ground.h"
#include "engine/core/time.h"
#include "foundation/events/match_events.h"
#include "match/behaviours/goalkeeper/gk_settings.h"

namespace korvel {
namespace {

using namespace match;

/// The user plays the home side, and his player stands wherever he holds play up the most.
class UserInTheWay : public TrainingGround {
protected:
    void SetUp() override { Begin(UserTeam::Home); }

    /// The home striker, with the ball at his feet until somebody takes it.
    PlayerBase& UsersPlayer(Vec3 position, std::optional<Vec3> facing = std::nullopt) {
        PlayerBase& me = GiveBall(Place(Home(kStriker), position, facing));
        Step();
        EXPECT_TRUE(Match().HomeSide().IsPlayerInputControlled(me));
        return me;
    }

    /// Lets him put the ball out of play there, and steps until the restart waits for its taker.
    void PutBallOut(PlayerBase& toucher, Vec3 where) {
        const Vec3 outward = Normalized(where - pitch::KeepInside(where, 0.1f));
        LaunchBall(where + kUp * 4.0f, outward * 10.0f);
        Ball().lastTouchedPlayer = &toucher;
        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff, 6s));
    }
};

TEST_F(UserInTheWay, AKeeperLetsGoOfTheBallInTimeHoweverCloseTheUserStands) {
    const float limit = GKSettings::Current().ballHoldTimeLimit;
    const struct {
        const char* where;
        Vec3 standing;
        /// The user walks away this long before the keeper's time is up.
        std::optional<float> leavesEarly;
    } cases[] = {
        {"close behind him, where a shot that he has caught leaves the user", {84, 0, 30}, {}},
        {"in front of him, but too close", {76, 0, 30}, {}},
        {"in front of him until he has no time left to walk out", {76, 0, 30}, 2.0f},
    };
    for (const auto& [where, standing, leavesEarly] : cases) {
        SCOPED_TRACE(where);
        ClearThePitch();
        PlayerBase& keeper = Place(Away(kKeeper), {81, 0, 30});
        Place(Away(kStriker), {30, 0, 30});
        PlayerBase& me = UsersPlayer({70, 0, 30});
        Ball().Hold(keeper);
        const float caughtAt = Time::Now();
        Place(me, standing);
        const auto isPast = [&](float seconds) { return [&, seconds] { return Time::Now() - caughtAt >= seconds; }; };
        if (leavesEarly) {
            ASSERT_TRUE(StepUntil(isPast(limit - *leavesEarly), 10s));
            Place(me, {40, 0, 30});
        }

        // His own waits end within three seconds, so a ball still in his hands a second before his time is the
        // user's doing.
        ASSERT_TRUE(StepUntil(isPast(limit - 1.0f), 10s));
        EXPECT_TRUE(keeper.IsHoldingBall());
        const Heard<PlayerCrossEvent> punts;
        ASSERT_TRUE(StepUntil([&] { return !keeper.IsHoldingBall(); }, 2s));
        EXPECT_LT(Time::Now() - caughtAt, limit + 0.1f);
        EXPECT_TRUE(StepUntil([&] { return punts.Count() == 1; }, 2s)) << "the drop is volleyed up the pitch";
    }
}

TEST_F(UserInTheWay, APresserSlidesInFromBehindAtAUserWhoStandsOnTheBall) {
    // Shielding it, half turned toward his own goal, which leaves the presser standing at his back.
    const Vec3 facing = Normalized(Vec3{-0.6f, 0, -0.8f});
    PlayerBase& me = UsersPlayer({40, 0, 30}, facing);
    // Nor can he be bundled off the ball.
    me.Body().SetPhysicsEnabled(false);
    const Heard<PlayerSlideTackleEvent> slides;
    PlayerBase& presser = Place(Away(kCentreBack), Vec3{40, 0, 30} - facing * 1.5f);

    StepFor(0.5s);
    EXPECT_TRUE(slides.empty()) << "at a holder who has only stopped for a moment";
    ASSERT_TRUE(StepUntil([&] { return !slides.empty(); }, 2s));
    EXPECT_EQ(slides.back().player, &presser);
    EXPECT_TRUE(StepUntil([&] { return !me.IsHoldingBall(); }, 15s));
}

TEST_F(UserInTheWay, TheComputersRestartsGoAheadWithTheUsersPlayerOnTheBall) {
    PlayerBase& me = UsersPlayer(pitch::kCentreSpot);
    for (PlayerBase* player : Match().AllPlayers()) player->Body().SetPhysicsEnabled(true);
    const struct {
        const char* restart;
        std::function<void()> award;
    } cases[] = {
        {"throw-in",
         [&] {
             PutBallOut(me, {30, 0, 0});
         }},
        {"goal kick",
         [&] {
             PutBallOut(me, {85, 0, 45});
         }},
        {"corner",
         [&] {
             PutBallOut(me, {0, 0, 45});
         }},
        {"kick-off",
         [&] {
             ScoreGoal(Match().HomeSide().teamId);
             ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
         }},
    };
    for (const auto& [restart, award] : cases) {
        SCOPED_TRACE(restart);
        award();
        const PlayerBase& taker = *Ball().holderPlayer;
        ASSERT_EQ(taker.Team(), &Match().AwaySide());
        Place(me, Ball().Position() + Normalized(pitch::kCentreSpot - Ball().Position()));

        EXPECT_TRUE(StepUntilStatus(MatchStatus::Playing, 3s));
        EXPECT_NE(Ball().holderPlayer, &taker);
    }
}

}  // namespace
}  // namespace korvel
