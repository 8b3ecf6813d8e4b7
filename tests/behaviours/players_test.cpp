/*
 * Checks what players can do and how they judge a situation: role lists, positioning, kicks,
 * slides, charges, passing choices, marking and the officials' movement. Most tests place a few
 * players, set the skills that matter and then either call a player's method directly or step the
 * match until the effect shows. Where chance decides, an action is repeated hundreds of times and
 * the share of successes is compared with a percentage, within a tolerance. Settings that assets
 * can tune are pinned first where a figure depends on them.
 */
#include "behaviours/training_ground.h"
#include "engine/core/time.h"
#include "match/ball/ball_options.h"
#include "match/behaviours/roles/roles.h"
#include "match/players/pass_search.h"
#include "match/players/referees.h"
#include "match/team/goal_net.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

using namespace match;

class Players : public TrainingGround {
protected:
    void SetUp() override { Begin(); }

    // Asks for the passer's best target among his own teammates. The result is empty when nobody
    // qualifies, so it must be tested before use.
    static std::optional<PassTarget> BestPass(const PlayerBase& passer, bool ignoreChecks = false) {
        return FindPassTarget(passer, passer.Context().teammates, ignoreChecks);
    }
};

TEST(Roles, EveryPositionPlaysItsRolesList) {
    using enum Positions;
    // The behaviours counted for every outfield role; each adds its own number, so full backs have
    // 31 + 18 = 49. The keeper's nine stand apart. Adding a behaviour to a list means changing the
    // figure here.
    constexpr std::size_t kShared = 31;
    const std::pair<std::vector<Positions>, std::size_t> roles[] = {
        {{GK}, 9},
        {{LB, RB}, kShared + 18},
        {{CB, CB_L, CB_R, DMF, DMF_L, DMF_R, ST, ST_L, ST_R}, kShared + 19},
        {{CM, CM_L, CM_R}, kShared + 17},
        {{AMF, AMF_L, AMF_R}, kShared + 20},
        {{LMF, RMF, LW, RW}, kShared + 21},
    };
    for (const auto& [positions, length] : roles) {
        for (const Positions position : positions) EXPECT_EQ(behaviours::BehavioursFor(position).size(), length);
    }
}

// Compares the ids in their order, so the same behaviours in another order count as a different
// list. This tells apart roles that the length alone cannot, such as centre backs and strikers
// with 50 each.
TEST(Roles, PositionsOfOneRoleShareItsListAndNoOtherRolePlaysIt) {
    using enum Positions;
    const auto ids = [](Positions position) {
        std::vector<BehaviourId> ids;
        for (const auto& behaviour : behaviours::BehavioursFor(position)) ids.push_back(behaviour->Id());
        return ids;
    };
    const std::vector<std::vector<Positions>> roles = {
        {GK},       {LB, RB}, {CB, CB_L, CB_R}, {DMF, DMF_L, DMF_R}, {CM, CM_L, CM_R}, {AMF, AMF_L, AMF_R},
        {LMF, RMF}, {LW, RW}, {ST, ST_L, ST_R},
    };
    for (const auto& role : roles) {
        for (const Positions position : role) EXPECT_EQ(ids(position), ids(role[0])) << ToString(position);
        for (const auto& other : roles) {
            // Compares addresses, to leave out only the role itself.
            if (&other == &role) continue;
            EXPECT_NE(ids(other[0]), ids(role[0])) << ToString(other[0]);
        }
    }
}

TEST_F(Players, WeakerLevelsDecideInFewerSteps) {
    PlayerBase& player = Place(Home(kCentreBack), {20, 0, 30});
    for (const auto& [level, percent] : {std::pair{AILevel::Amateur, 20},
                                         {AILevel::SemiPro, 55},
                                         {AILevel::Professional, 75},
                                         {AILevel::WorldClass, 95},
                                         {AILevel::Legendary, 100}}) {
        player.Team()->team.aiLevel = level;
        int decisions = 0;
        for (int step = 0; step < 1000; ++step) {
            // Clears what the step before chose, so that a behaviour found active afterwards was
            // decided in this very step.
            player.Decisions().ResetBehaviours();
            player.ProcessBehaviours();
            decisions += player.Decisions().ActiveBehaviour() != nullptr;
        }
        // Out of 1000 steps, a tenth of the decisions is the percentage: 553 decisions give 55.
        EXPECT_NEAR(decisions / 10, percent, 5);
    }
}

TEST_F(Players, AnActivatedBehaviourOutlastsTheTimeOutAndAnUnknownOneChangesNothing) {
    PlayerBase& player = Place(Home(kMidfielder), {10, 0, 30});
    player.Decisions().ActivateBehaviour(BehaviourId::BallChasingWithoutCondition);
    // Listens from the Info level up, and only after the first activation, so that it hears just
    // the second request.
    const LogCapture log(log::Level::Info);
    // A midfielder does not have this behaviour in his list. The request must be reported and must
    // leave the running behaviour alone.
    player.Decisions().ActivateBehaviour(BehaviourId::GKDegage);
    EXPECT_EQ(log.Count("Activate behaviour GKDegage but not found in behaviour list."), 1);

    StepFor(1s);
    EXPECT_TRUE(player.Decisions().IsRunning(BehaviourId::BallChasingWithoutCondition));
}

TEST_F(Players, APlaceInTheShapeIsPulledBackOnside) {
    PlayerBase& striker = Place(Home(kStriker), {40, 0, 30});
    const Vec3 place = striker.GetFieldPosition(TeamBehaviour::Attacking, {60, 0, 30}, nullptr, 45.0f);
    // The random positioning error is part of the returned place, so it is taken out before
    // comparing. What is left is 44, one metre short of the line at 45.
    EXPECT_FLOAT_EQ(place.x - striker.PositioningMistake().x, 44.0f);
}

TEST_F(Players, APlayerStraysFromHisPlaceByNoMoreThanHisPositioningAllowsAndNotWithTheBall) {
    PlayerBase& player = Home(kMidfielder);
    // Rolls twenty errors and returns the largest on either axis. The axes are measured
    // separately, so the limit holds for each of them and not for the diagonal.
    const auto widestError = [&] {
        float widest = 0.0f;
        for (int roll = 0; roll < 20; ++roll) {
            StepFor(2.1s);  // a fresh error every three seconds of match time
            const Vec3 error = player.PositioningMistake();
            EXPECT_EQ(error.y, 0.0f);
            widest = std::max({widest, std::abs(error.x), std::abs(error.z)});
        }
        return widest;
    };
    // Both limits fit (101 - positioning) / 10: 99 gives 0.2 m and 60 gives 4.1 m.
    for (const auto& [positioning, limit] : {std::pair{99, 0.2f}, {60, 4.1f}}) {
        Skills(player).actualPositioning = positioning;
        const float widest = widestError();
        EXPECT_LE(widest, limit + 1e-4f) << positioning;
        // The lower bound keeps the test from passing with errors that are always zero or far too
        // small.
        EXPECT_GT(widest, limit / 2) << positioning;
    }

    GiveBall(Place(player, {30, 0, 30})).Body().SetPhysicsEnabled(false);
    const Vec3 error = player.PositioningMistake();
    // Longer than an error lasts otherwise, so an unchanged one shows that it is not rolled again
    // while he has the ball.
    StepFor(4s);
    EXPECT_EQ(player.PositioningMistake(), error);
}

TEST_F(Players, AKickLeavesAtItsContactFrameAndLosingTheBallCancelsIt) {
    PlayerBase& player = GiveBall(Place(Home(kMidfielder), {30, 0, 30}));
    player.Pass({45, 0, 30}, 1.0f);
    // Pass only prepares the kick. The ball stays with him until the contact frame, which must
    // come within a quarter of a second.
    EXPECT_TRUE(player.HasPendingHit() && player.IsHoldingBall());
    ASSERT_TRUE(StepUntilHolder(nullptr, 0.25s));
    EXPECT_GT(Ball().Velocity().x, 5.0f);

    GiveBall(player).Shoot({20, 2, 0});
    ASSERT_TRUE(player.HasPendingHit());
    // Takes the ball away between the order to shoot and the contact, which must drop the waiting
    // kick.
    Ball().ResetBall({10, 0, 10});
    EXPECT_FALSE(player.HasPendingHit());
}

TEST_F(Players, AThrowCarriesNoFurtherThanFifteenMetres) {
    EngineSettings::Current().isDirectionErrorEnabled = false;
    const auto throwSpeed = [&](float distance) {
        PlayerBase& thrower = GiveBall(Place(Home(kWinger), {30, 0, 1}, kForward));
        // Marks him as the taker of a throw-in, which makes the pass below a throw. The hit clears
        // the mark, so it has to be set for each throw.
        thrower.SetPiece().isThrowHolder = true;
        thrower.Pass({30, 0, 1 + distance}, 1.0f);
        // Plays the contact at once instead of stepping to it, so the speed is read just as the
        // ball leaves.
        thrower.BallHitEvent();
        EXPECT_FALSE(thrower.SetPiece().isThrowHolder);
        return Length(Ball().Velocity());
    };
    // 25 m is cut to 15 m, so both leave at the same speed, while 10 m stays under the limit and
    // leaves slower.
    EXPECT_NEAR(throwSpeed(25.0f), throwSpeed(15.0f), 0.01f);
    EXPECT_LT(throwSpeed(10.0f), throwSpeed(15.0f));
}

TEST_F(Players, ASlideWinsTheBallOnlyFromAnOutfieldOpponentInReachAndAlwaysCostsTime) {
    struct Case {
        int holder;
        float distance;
        int ballKeeping;
        bool wins;
    };
    // Only the first holder can lose the ball. Each of the others differs in one thing that saves
    // him: a keeping skill out of reach, a distance of 2.5 m, or being the keeper.
    for (const Case& slide : {Case{kStriker, 1.5f, 0, true},
                              {kWinger, 1.5f, 999, false},
                              {kMidfielder, 2.5f, 0, false},
                              {kKeeper, 1.5f, 0, false}}) {
        ClearThePitch();
        // Without physics he stays where he is put.
        PlayerBase& holder = GiveBall(Place(Away(slide.holder), {40, 0, 30}));
        holder.Body().SetPhysicsEnabled(false);
        Skills(holder).actualBallKeeping = slide.ballKeeping;
        PlayerBase& tackler = Place(Home(kCentreBack), {40 - slide.distance, 0, 30});
        const Heard<PlayerWinTheBallEvent> won;

        tackler.Tackle();
        StepFor(1.4s);
        // The flag counts as 0 or 1 here, so a win must be reported exactly once.
        EXPECT_EQ(won.Count(), slide.wins);
        EXPECT_EQ(holder.IsHoldingBall(), !slide.wins);
        // After 1.4 s he is still out of play, and within another 0.1 s he is back, whether the
        // slide won the ball or not.
        EXPECT_FALSE(tackler.IsPhysicsEnabled());
        EXPECT_TRUE(StepUntil([&] { return tackler.IsPhysicsEnabled(); }, 0.1s));
        tackler.Body().SetPhysicsEnabled(false);
        StepFor(1.5s);
    }
}

TEST_F(Players, ASlideWinsAsOftenAsTheTacklersRollBeatsTheHoldersKeepingRoll) {
    PlayerBase& holder = Away(kStriker);
    PlayerBase& tackler = Home(kCentreBack);
    EngineSettings::Current().tacklingDifficulty = 2.0f;  // the default, which the assets tune
    // Frozen, nobody but the tackler does anything, and he only what he is told.
    Match().StopPlay();
    struct Case {
        int tackling, ballKeeping;
        float percent;
    };
    // Tackling rolls from half the skill up to it, keeping likewise: [40, 80] against [50, 100] overlap on [50, 80].
    for (const Case& duel : {Case{80, 100, 22.5f}, {80, 80, 50}, {40, 100, 0}}) {
        Skills(tackler).actualTackling = duel.tackling;
        Skills(holder).actualBallKeeping = duel.ballKeeping;
        // Made anew for each duel, so its count starts from zero.
        const Heard<PlayerWinTheBallEvent> won;
        for (int slide = 0; slide < 400; ++slide) {
            GiveBall(Place(holder, {40, 0, 30}));
            Place(tackler, {38.5f, 0, 30}).Tackle();
            StepFor(0.3s);
        }
        // A quarter of the wins in 400 slides is the percentage: 90 wins give 22.5.
        EXPECT_NEAR(won.Count() / 4.0f, duel.percent, 6.0f) << duel.tackling << " against " << duel.ballKeeping;
    }
}

TEST_F(Players, AHeaderIsStruckSofterThanAVolleyAndKeepsTheLessAgileOutLonger) {
    const auto& hits = EngineOptions_BallHitAnimations::Current();
    struct Case {
        float ballHeight;
        int agility;
        float power, secondsOut;
    };
    // The ball at 1.8 m is headed and at 1.2 m volleyed. Half the agility doubles the time out but
    // leaves the power as it was. The power starts from 20, the length of the vector passed to
    // Shoot.
    for (const Case& hit : {Case{1.8f, 100, 20 * hits.headerVelMulti, hits.blockForHeader},
                            {1.8f, 50, 20 * hits.headerVelMulti, 2 * hits.blockForHeader},
                            {1.2f, 100, 20, hits.blockForVolley}}) {
        PlayerBase& striker = Place(Home(kStriker), {40, 0, 30});
        Skills(striker).actualAgility = hit.agility;
        // The height decides between header and volley, so the ball is put in the air half a metre
        // in front of him before he takes hold of it.
        Ball().Owner().SetPosition(striker.Position() + striker.Forward() * 0.5f + kUp * hit.ballHeight);
        Ball().Hold(striker);
        // Has to listen before the shot is ordered, because the event may come while the time out
        // is still being measured.
        const Heard<PlayerShootEvent> shots;
        const float start = Time::Now();

        striker.Shoot({20, 0, 0});
        ASSERT_FALSE(striker.IsPhysicsEnabled());
        ASSERT_TRUE(StepUntil([&] { return striker.IsPhysicsEnabled(); }, 3s));
        EXPECT_NEAR(Time::Now() - start, hit.secondsOut, 0.05f) << hit.ballHeight << ", agility " << hit.agility;
        ASSERT_TRUE(StepUntil([&] { return shots.Count() == 1; }, 1s));
        EXPECT_FLOAT_EQ(shots[0].power, hit.power) << hit.ballHeight;
        ClearThePitch();
    }
}

TEST_F(Players, TheStrongerManWinsAShoulderChargeAndEqualsFourInTen) {
    PlayerBase& holder = Home(kStriker);
    PlayerBase& challenger = Place(Away(kCentreBack), {41, 0, 30});
    // With no keeping skill on the holder's side, the difference in strength is what the two cases
    // vary.
    Skills(holder).actualBallKeeping = 0;
    for (const auto& [advantage, percent] : {std::pair{0, 40}, {31, 100}}) {
        Skills(challenger).actualStrength = Skills(holder).actualStrength + advantage;
        const Heard<PlayerWinTheBallEvent> won;
        for (int charge = 0; charge < 500; ++charge) {
            GiveBall(Place(holder, {40, 0, 30}));
            // Reports the contact directly instead of letting the bodies meet, so that each round
            // is exactly one charge.
            holder.OnCollision({.other = challenger.Body().BodyCollider()});
        }
        // A fifth of the wins in 500 charges is the percentage: 200 wins give 40.
        EXPECT_NEAR(won.Count() / 5, percent, 6);
    }
}

TEST_F(Players, APassGoesToTheMostAdvancedTeammateWhoIsOpen) {
    const PlayerBase& passer = Place(Home(kMidfielder), {40, 0, 30});
    EXPECT_FALSE(BestPass(passer));

    // 25 m behind the passer. He is refused by the normal checks but found once they are ignored,
    // so it is the checks that rule him out and not his absence.
    Place(Home(kCentreBack), {15, 0, 30});
    EXPECT_FALSE(BestPass(passer)) << "too far behind";
    EXPECT_TRUE(BestPass(passer, true));

    PlayerBase& square = Place(Home(kWinger), {40, 0, 42});
    PlayerBase& ahead = Place(Home(kStriker), {52, 0, 30});
    EXPECT_EQ(BestPass(passer)->receiver, &ahead);

    // Stands between the passer and the man ahead, 3 m short of him. That closes the better
    // option, and the choice falls back on the man level with the passer.
    Place(Away(kCentreBack), {49, 0, 30});
    EXPECT_EQ(BestPass(passer)->receiver, &square);
}

TEST_F(Players, ASixteenthPassOptionIsReportedInsteadOfOverflowing) {
    const PlayerBase& passer = Place(Home(kMidfielder), {40, 0, 30});
    const PlayerBase& receiver = Place(Home(kStriker), {52, 0, 30});
    auto& options = EngineSettings::Current().throughtPassOptions;
    // Replaces whatever options were set with exactly fifteen, each of which yields one position.
    options.assign(15, {.isEnabled = true});
    EXPECT_EQ(FindPassPositions(passer, receiver).size(), 15u);

    options.push_back({.isEnabled = true});
    const LogCapture log;
    // One option too many gives no positions at all, rather than the first fifteen, and says so in
    // the log.
    EXPECT_TRUE(FindPassPositions(passer, receiver).empty());
    EXPECT_EQ(log.Count("Pass points has 16"), 1);
}

TEST_F(Players, AKeeperIsRankedForAChallengeAsIfTenMetresNearer) {
    EngineSettings::Current().bestOptionToTargetGkAddition = -10.0f;  // the default, which the assets tune
    const PlayerBase& target = Place(Home(kStriker), {70, 0, 30});
    PlayerBase& keeper = Place(Away(kKeeper), {84, 0, 30});
    PlayerBase& back = Away(kCentreBack);
    // Gives the back the keeper's pace, so that the distance alone decides between them.
    Skills(back).actualAcceleration = Skills(keeper).actualAcceleration;
    Skills(back).actualTopSpeed = Skills(keeper).actualTopSpeed;
    // The keeper is 14 m away and ranks as if at 4 m. That beats a back at 5 m but not one at 3 m.
    for (const auto& [backDistance, first] : {std::pair{5.0f, &keeper}, {3.0f, &back}}) {
        Place(back, {70 - backDistance, 0, 30});
        const PlayerList ranked = PlayerBase::BestOptionsToTargetPlayer(target, target.Context().opponents, 0.5f, 2);
        ASSERT_EQ(ranked.size(), 2u);
        EXPECT_EQ(ranked[0], first) << backDistance;
    }
}

TEST_F(Players, ARunnerSteersAroundOthersButNotAroundHimself) {
    const PlayerBase& runner = Place(Home(kMidfielder), {40, 0, 30});
    const Vec3 target{50, 0, 30};
    // The runner is in his own list of teammates and is nearest to himself. If he were not
    // skipped, the target would come back changed.
    EXPECT_EQ(runner.AvoidMarkers(runner.Context().teammates, target, 3.0f), target);

    // Puts a teammate a metre ahead and just beside the straight path. The runner is then given a
    // nearer point, 2 m away and turned 50 degrees from the target.
    Place(Home(kStriker), {41, 0, 30.1f});
    const Vec3 step = runner.AvoidMarkers(runner.Context().teammates, target, 3.0f) - runner.Position();
    EXPECT_NEAR(Length(step), 2.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle(kRight, step), 50.0f, 0.1f);
}

TEST_F(Players, AMarkerInTheWayIsMoreOfAThreatThanOneBehind) {
    PlayerBase& runner = Place(Home(kStriker), {40, 0, 30});
    runner.Marks().AddMarker(Away(kCentreBack));
    // The marker is 4 m away both times. Ahead of the runner he is a threat from a reach of 1.5,
    // behind him only from 4.5, and the checks 0.01 to either side pin that limit.
    for (const auto& [x, reach] : {std::pair{44.0f, 1.5f}, {36.0f, 4.5f}}) {
        Place(Away(kCentreBack), {x, 0, 30});
        EXPECT_FALSE(runner.CanMyMarkersChaseMe(reach - 0.01f));
        EXPECT_TRUE(runner.CanMyMarkersChaseMe(reach + 0.01f));
    }
}

TEST_F(Players, TheOfficialsFollowTheBallAndTheOffsideLines) {
    const RefereeContext play{85, 60, MatchStatus::Playing, 0.025f, 10.0f, 10.0f, Ball()};
    Ball().ResetBall({12, 0, 30});
    Ball().Owner().SetPosition({12, 0, 30});
    // The first and last official keep half a metre outside the touchlines, at z = -0.5 and 60.5,
    // while the one between them stays on the pitch, 20 m up the field from the ball.
    const Vec3 expected[] = {{42, 0, -0.5f}, {32, 0, 40}, {10, 0, 60.5f}};
    for (int i = 0; i < 3; ++i) {
        // Moves the officials alone, without stepping the match, so the ball stays where it was
        // put while they walk to their places.
        for (int step = 0; step < 600; ++step) Match().Referees()[i]->RefereeBehave(play);
        EXPECT_LT(Distance(Match().Referees()[i]->Position(), expected[i]), 1.0f) << i;
    }
}

}  // namespace
}  // namespace korvel
