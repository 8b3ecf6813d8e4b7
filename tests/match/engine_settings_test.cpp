/*
 * Checks the arithmetic that turns stored player entries into match skills, and tuning curves into
 * speeds, shot chances and pass targets. No match is running; the inputs are set by hand so that
 * each result can be worked out on paper. The skill curves are shared through
 * `PlayerSkillCurves::Current()`, so a test sets them before it builds the player that depends on
 * them.
 */
#include "match/players/engine_settings.h"

#include "match/players/match_player.h"
#include "support/engine_test.h"

namespace korvel::match {
namespace {

using Tuning = EngineTest;

TEST_F(Tuning, SkillsRoundHalfToEven) {
    EXPECT_EQ(MatchPlayer::ModifySkill(73, AnimationCurve::Linear()), 73);
    // A curve with one key is constant, so the skill passed in does not matter. The values come to
    // 62.5, 87.5, 72.5 and 73.5, and each half goes to the even neighbour: 62, 88, 72 and 74.
    // Rounding halves up would give 63 and 73 for the first and third.
    EXPECT_EQ(MatchPlayer::ModifySkill(0, {{0.0f, 0.625f}}), 62);
    EXPECT_EQ(MatchPlayer::ModifySkill(0, {{0.0f, 0.875f}}), 88);
    EXPECT_EQ(MatchPlayer::ModifySkill(0, {{0.0f, 0.725f}}), 72);
    EXPECT_EQ(MatchPlayer::ModifySkill(0, {{0.0f, 0.735f}}), 74);
}

TEST_F(Tuning, WithTheBallAtHisFeetHeKeepsThreeQuartersToAllOfHisSpeed) {
    PlayerSkillCurves::Current().dribbleSpeedCurve = AnimationCurve::Linear();
    // The share is 0.75 plus a quarter of the skill: for 60 that is 0.75 + 0.25 * 0.6 = 0.9.
    for (const auto& [dribbleSpeed, share] : {std::pair{0, 0.75f}, {60, 0.9f}, {100, 1.0f}}) {
        PlayerEntry entry;
        entry.dribbleSpeed = dribbleSpeed;
        EXPECT_FLOAT_EQ(MatchPlayer(1, entry, Positions::CM).GetDribbleSpeedModifier(), share) << dribbleSpeed;
    }
}

TEST_F(Tuning, EachSkillFollowsItsOwnEntryThroughItsCurve) {
    using Curves = PlayerSkillCurves;
    // Each row ties a stored field to its match skill and the curve between them. Some curves
    // serve two skills, such as the speed curve for acceleration and top speed.
    const std::tuple<int PlayerEntry::*, int MatchPlayer::*, AnimationCurve Curves::*> skills[] = {
        {&PlayerEntry::strength, &MatchPlayer::actualStrength, &Curves::strengthCurve},
        {&PlayerEntry::acceleration, &MatchPlayer::actualAcceleration, &Curves::speedCurve},
        {&PlayerEntry::topSpeed, &MatchPlayer::actualTopSpeed, &Curves::speedCurve},
        {&PlayerEntry::dribbleSpeed, &MatchPlayer::actualDribbleSpeed, &Curves::dribbleSpeedCurve},
        {&PlayerEntry::passing, &MatchPlayer::actualPassing, &Curves::passingCurve},
        {&PlayerEntry::longBall, &MatchPlayer::actualLongBall, &Curves::passingCurve},
        {&PlayerEntry::agility, &MatchPlayer::actualAgility, &Curves::agilityCurve},
        {&PlayerEntry::shooting, &MatchPlayer::actualShooting, &Curves::shootingCurve},
        {&PlayerEntry::shootPower, &MatchPlayer::actualShootPower, &Curves::shootingCurve},
        {&PlayerEntry::positioning, &MatchPlayer::actualPositioning, &Curves::positioningCurve},
        {&PlayerEntry::reaction, &MatchPlayer::actualReaction, &Curves::reactionCurve},
        {&PlayerEntry::ballControl, &MatchPlayer::actualBallControl, &Curves::ballControlCurve},
        {&PlayerEntry::tackling, &MatchPlayer::actualTackling, &Curves::tacklingCurve},
        {&PlayerEntry::ballKeeping, &MatchPlayer::actualBallKeeping, &Curves::tacklingCurve},
        {&PlayerEntry::jump, &MatchPlayer::actualJump, &Curves::jumpingCurve},
    };
    for (const auto& [stored, actual, curve] : skills) {
        // All curves are reset and only the one under test is made linear, so a skill that read
        // another curve or another field would not come out as 91.
        Curves::Current() = {};
        Curves::Current().*curve = AnimationCurve::Linear();
        PlayerEntry entry;
        entry.*stored = 91;
        EXPECT_EQ(MatchPlayer(1, entry, Positions::ST).*actual, 91);
    }
}

TEST_F(Tuning, ALongBallBlendsInBetweenFifteenAndTwentyFiveMetres) {
    // The share is (distance - 15) / 10, held between 0 and 1, so 20 m gives 0.5.
    for (const auto& [distance, share] : {std::pair{3.0f, 0.0f}, {15.0f, 0.0f}, {20.0f, 0.5f}, {40.0f, 1.0f}}) {
        EXPECT_EQ(EngineSettings().LongBallSkillPercentageAtDistance(distance), share);
    }
}

TEST_F(Tuning, TheShotRollWeighsDistanceAngleAndTolerance) {
    EngineSettings settings;
    settings.aiShootToleranceDistanceCurveMod = {{10.0f, 2.0f}, {30.0f, 0.0f}};
    settings.aiDistanceToAngleCurveMod = {{10.0f, 0.5f}};
    settings.aiShootToleranceDividerAngleCurveMod = AnimationCurve::Linear({{0.0f, 1.0f}, {30.0f, 4.0f}});

    struct Case {
        float angle, distance, toleranceMod, percent;
    };
    // Straight on from 10 m the chance is 50 percent. The angle is halved first: 20 becomes 10,
    // where the divider is 2, giving 25. 60 becomes 30, where the divider is 4, and a tolerance of
    // 4 brings that back to 50. A tolerance of 3 would give 150, capped at 100. At 30 m the
    // distance curve is 0, and no multiplier helps.
    for (const Case& shot : {Case{0, 10, 1, 50}, {20, 10, 1, 25}, {60, 10, 4, 50}, {0, 10, 3, 100}, {0, 30, 99, 0}}) {
        int taken = 0;
        for (int roll = 0; roll < 10000; ++roll)
            taken += settings.ShootRoll(shot.angle, shot.distance, shot.toleranceMod);
        // Of 10000 rolls, each 100 taken make one percent. The spread at 50 percent is about half
        // a point, so a margin of 2 leaves chance little room.
        EXPECT_NEAR(taken / 100.0f, shot.percent, 2.0f);
    }

    settings.aiShootTolerance = 0.0f;
    // Zero tolerance must rule a shot out entirely, so even one success in the thousand rolls is a
    // failure.
    for (int roll = 0; roll < 1000; ++roll) ASSERT_FALSE(settings.ShootRoll(0, 10, 99));
}

TEST_F(Tuning, APassOptionLeadsItsReceiverAndPullsTowardGoal) {
    const auto point = [](const ThroughtPassOption& option) {
        // The receiver is at x = 40, z = 10, moving by (2, 1), and the goal is at x = 80, z = 30.
        return option.PointFor({40, 0, 10}, {2, 0, 1}, {80, 0, 30});
    };
    // The lead gives (44, 12). The pull on each axis is measured from where he stands, not from
    // the led point: 44 + 0.25 * 40 = 54 and 12 + 0.5 * 20 = 22.
    EXPECT_EQ(point({.takerVelocityMultiplier = 2, .toTargetGoalNetOnXAxis = 0.25f, .toTargetGoalNetOnZAxis = 0.5f}),
              Vec3(54, 0, 22));
    // The attack pull does start from the led point: halfway from (44, 12) to (80, 30) is (62,
    // 21).
    EXPECT_EQ(point({.takerVelocityMultiplier = 2, .toAttackMultiplier = 0.5f}), Vec3(62, 0, 21));
    // The factors are held between 0 and 1: -1 adds nothing on x, and 7 goes no further than the
    // goal's z of 30.
    EXPECT_EQ(point({.toTargetGoalNetOnXAxis = -1, .toTargetGoalNetOnZAxis = 7}), Vec3(40, 0, 30));
    EXPECT_EQ(point({.takerVelocityMultiplier = 3, .toTargetGoalNetOnZAxis = 0.5f, .toAttackMultiplier = 1}),
              Vec3(80, 0, 30));
    // An attack factor of 4 acts as 1, so the point stops at the goal instead of overshooting it.
    EXPECT_EQ(point({.takerVelocityMultiplier = 2, .toAttackMultiplier = 4}), Vec3(80, 0, 30));
}

}  // namespace
}  // namespace korvel::match
