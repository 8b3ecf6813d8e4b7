/*
 * Checks the match formulas, mostly against numbers that can be worked out by hand: offside line,
 * the computer manager's choice, ratings, ball flight, placement and aiming error. The first tests
 * call plain functions, while those on Formulas and Shape need an engine because they read shared
 * settings or create a goal in the scene. Shape puts in round values of its own, and the last two
 * tests go through all formations and check distances instead of exact places.
 */
#include "engine/core/random.h"
#include "match/ball/ballistics.h"
#include "match/behaviours/goalkeeper/gk_settings.h"
#include "match/flow/offside.h"
#include "match/manager_ai/tactic_manager.h"
#include "match/match_test.h"
#include "match/players/engine_settings.h"
#include "match/team/tactics.h"
#include "support/engine_test.h"

namespace korvel::match {
namespace {

using enum TacticPresetTypes;

TEST(OffsideLine, IsTheDeepestOfSecondLastDefenderBallAndHalfwayLine) {
    // With the goal line at 0 the smallest of second-deepest defender, ball and halfway line wins,
    // and at 85 the largest. Defenders at 30, 2, 25 and 18 give 18, and a ball at 10 pulls the
    // line to 10. A ball behind the goal line, at -0.2, gives 0, and a lone defender gives no
    // line.
    const struct {
        float goalLine, ball;
        std::vector<float> defenders;
        std::optional<float> line;
    } cases[] = {
        {0, 40, {30, 2, 25, 18}, 18}, {0, 10, {2, 18, 25}, 10},   {0, 70, {50, 60, 3}, 42.5f},
        {85, 40, {83, 60, 67}, 67},   {85, 80, {67, 60, 83}, 80}, {85, 10, {80, 20, 30}, 42.5f},
        {0, 40, {20, 9, 5}, 9},       {0, -0.2f, {2, 18}, 0},     {0, 40, {5}, std::nullopt},
    };
    for (const auto& [goalLine, ball, defenders, line] : cases) {
        EXPECT_EQ(CalculateOffsideLine(goalLine, ball, defenders), line) << "ball at " << ball;
    }
}

TEST(AIManager, WeighsPossessionQualityAndScore) {
    // From an even standing, 25 points of possession or three goals move the choice by one preset,
    // and being behind pushes it forward. The last two rows push in one direction with all three
    // inputs.
    const std::pair<AIManagerHandler::Standing, TacticPresetTypes> cases[] = {
        {{50, 0, 0}, Balanced},      {{50, 0, -3}, HighPressure},
        {{50, 0, 3}, CounterAttack}, {{25, 0, 0}, CounterAttack},  // 2.5 and 3.5 go to the even neighbour
        {{75, 0, 0}, HighPressure},  {{10, 10, 0}, Balanced},      // counted as 20 %
        {{90, 40, -12}, Offensive},  {{10, -60, 12}, ParkTheBus},
    };
    for (const auto& [standing, preset] : cases) {
        EXPECT_EQ(AIManagerHandler::ChoosePreset(standing), preset) << standing.possessionPercentage;
    }
}

TEST(PlayerRating, WeighsEverythingHeDid) {
    Tally tally{.distance = 1200,
                .dribbling = 100,
                .passes = 10,
                .succesfulPasses = 8,
                .attempts = 2,
                .attemptsOnTarget = 2,
                .winnings = 3,
                .losing = 2};
    EXPECT_FLOAT_EQ(tally.Rating(), 33.1f);
    tally.goals = 1;
    tally.ballSaves = 2;
    EXPECT_FLOAT_EQ(tally.Rating(), 39.1f);
}

TEST(Ballistics, ReachesALevelTargetAndAllowsForAHigherStart) {
    // Over level ground, speed squared is distance times 9.81 divided by the sine of twice the
    // angle: 20 m at 45 degrees gives 196.2, so 14.01 m/s, or 9.905 along and 9.905 up.
    EXPECT_THAT(BallisticVelocity({}, {0, 0, 20}, 45), IsNear(Vec3(0, 9.905f, 9.905f), 0.01f));
    EXPECT_THAT(BallisticVelocity({}, {-12, 0, 16}, 15), IsNear(Vec3(-11.480f, 5.127f, 15.307f), 0.01f));
    // Starting 2 m higher shortens the reckoned distance from 11 m to 10 m at this angle: the root
    // of 98.1 is 9.905, and each component is 7.004.
    EXPECT_THAT(BallisticVelocity({0, 2, 0}, {11, 0, 0}, 45), IsNear(Vec3(7.004f, 7.004f, 0), 0.01f));
    EXPECT_FALSE(IsFinite(BallisticVelocity({}, {10, 0, 0}, 0)));
    // The allowance for height outweighs the single metre of distance, so no speed fits. A caller
    // has to test the result for being finite.
    EXPECT_FALSE(IsFinite(BallisticVelocity({0, 2, 0}, {1, 0, 0}, 10)));
}

TEST(CornerIndex, CountsEndsByTwoAndSidesByOne) {
    // The end at x = 85 adds 2 and the far half of the width adds 1, with z = 30 still in the near
    // half. A point beyond a touch line only gives -1.
    const std::pair<Vec3, int> cases[] = {
        {{-0.3f, 0, 10}, 0}, {{-0.3f, 0, 50}, 1}, {{85.3f, 0, 30}, 2}, {{85.3f, 0, 31}, 3}, {{85, 0, -1}, -1}};
    for (const auto& [point, index] : cases) EXPECT_EQ(Ball::GetCornerIndex(point), index);
}

TEST(KeeperPlacement, FollowsTheBallAcrossAndUpThePitch) {
    GKSettings settings;
    // Straight curves let each row be worked out. A ball at z = 45 is 0.75 across, so the side
    // curve gives 2, and progress 0.2 scales that by 0.8 to 1.6. The forward curve gives 1 + 10 *
    // 0.2 = 3. At progress 1 the scale is 0, which leaves him in the middle.
    settings.shieldSideLengthCurve = AnimationCurve::Linear({{0, -4}, {1, 4}});
    settings.shieldForwardRadiusCurve = AnimationCurve::Linear({{0, 1}, {1, 11}});
    settings.shieldSideByForwardCurve = AnimationCurve::Linear({{0, 1}, {1, 0}});
    const struct {
        float ballZ, ballProgress;
        std::string_view seen;
        float offHisLine, towardTheFarPost;
    } cases[] = {
        {45, 0.2f, "across toward the ball", 3.0f, 1.6f},
        {15, 0.2f, "the same the other way", 3.0f, -1.6f},
        {30, 0.2f, "in the middle for a ball in the middle", 3.0f, 0.0f},
        {45, 1.0f, "up behind his attacking side, in the middle", 11.0f, 0.0f},
    };
    for (const auto& [ballZ, ballProgress, seen, offHisLine, towardTheFarPost] : cases) {
        const auto [forward, z] = settings.GKPosition({17, 0, ballZ}, ballProgress, 60);
        EXPECT_NEAR(forward, offHisLine, 1e-4f) << seen;
        EXPECT_NEAR(z - 30.0f, towardTheFarPost, 1e-4f) << seen;
    }
}

using Formulas = EngineTest;

TEST_F(Formulas, DirectionErrorIsEqualOnBothAxesAndWithinItsLimits) {
    const EngineSettings& settings = EngineSettings::Current();
    const float worst = settings.directionErrorModByVelocityCurve(20) * settings.directionErrorSkillModCurve(0.3f);
    for (int i = 0; i < 50; ++i) {
        const Vec3 turn = glm::abs(EulerAngles(GetDirectionError(20, 30)));
        EXPECT_NEAR(turn.x, turn.y, 0.01f);
        EXPECT_THAT(turn.y, testing::FloatNear(worst * 0.625f, worst * 0.375f + 0.01f));
        // The check above accepts a quarter of the worst error up to all of it. A cap of an eighth
        // lies below that quarter, so every draw is cut to exactly the cap.
        EXPECT_NEAR(std::abs(EulerAngles(GetDirectionError(20, 30, worst / 8)).y), worst / 8, 0.01f);
    }
}

class Shape : public EngineTest {
protected:
    Shape() {
        FormalPositioning::Current().fieldPositions = {{Positions::RB, 0.1f, 0.2f}, {Positions::DMF_L, 0.7f, 0.4f}};
        tactics_.sliderPowerCurveByDistanceToTarget = AnimationCurve::Linear();
        tactics_.verticalDispersion = 0.25f;
        tactics_.midfieldHorizontalDispersion = 0.0f;
        tactics_.fullBacksPositioningAddition = 0.1f;
    }

    // Works on a pitch of 100 by 60, where a fraction of the length reads as metres. Each call
    // installs a new manager holding just this preset, so no setting carries over from the call
    // before.
    Vec3 PlaceOfMidfielder(const BehaviourPreset& preset, Vec3 goalDirection, Vec3 ball) {
        ManagerTactics manager;
        manager.presets.entries.push_back({Balanced, {}});
        manager.presets.entries[0].val.behaviours.entries.push_back({TeamBehaviour::Attacking, preset});
        tactics_.managerTactics = std::make_shared<ManagerTactics>(manager);
        goal_.direction = goalDirection;
        // Neither this preset nor this situation has an entry of its own.
        return tactics_.GetFieldPosition(
            {Positions::DMF_L, Offensive, TeamBehaviour::Defending, 0.5f, 100, 60, ball, nullptr, goal_});
    }

    TeamTactics tactics_;
    GoalNet& goal_ = Object::Create("Goal").Add<GoalNet>();
};

TEST_F(Shape, SlotsAreSpreadByTheirLine) {
    const FieldPosition back = tactics_.GetPosition(FormalPositioning::Current(), Positions::RB);
    EXPECT_FLOAT_EQ(back.horizontalPlacement, 0.0f);
    // Dispersion closes part of the gap to 1. The back gets 0.2 + 0.8 * (0.25 + 0.1) = 0.48, his
    // full-back addition included, and the midfielder below 0.4 + 0.6 * 0.25 = 0.55.
    EXPECT_FLOAT_EQ(back.verticalPlacement, 0.48f);
    const FieldPosition anchor = tactics_.GetPosition(FormalPositioning::Current(), Positions::DMF_L);
    EXPECT_FLOAT_EQ(anchor.horizontalPlacement, 0.75f);
    EXPECT_FLOAT_EQ(anchor.verticalPlacement, 0.55f);
}

// His side attacks toward +x; the ball is behind him, near his own goal and the near touchline.
TEST_F(Shape, EachSettingMovesAPlayerAsItSays) {
    const BehaviourPreset neutral{
        .defenceAttackSlider = 0.5f, .horizontalSuppress = 0, .verticalSuppress = 0, .stayCloseToBallVertically = 0};
    const auto with = [&](auto BehaviourPreset::*field, auto value) {
        BehaviourPreset preset = neutral;
        preset.*field = value;
        return preset;
    };
    const Vec3 ball{15, 2, 5};
    const Vec3 slot = PlaceOfMidfielder(neutral, kRight, ball);
    EXPECT_THAT(slot, IsNear(Vec3(55, 0, 45), 0.001f)) << "his own place in the shape";

    const AnimationCurve half{{0.0f, 0.5f}};
    // Moves are measured from the slot at x = 55, z = 45. Suppressing across by 0.4 takes 0.4 of
    // the 15 m to the middle, which is 6. The last two curves are read at his own progress, 0.55
    // going forward and 0.45 dropping back, so they give 15 * 0.55 = 8.25 and 15 * 0.45 = 6.75.
    const struct {
        BehaviourPreset preset;
        std::string_view seen;
        Vec3 move;
    } cases[] = {
        {with(&BehaviourPreset::verticalSuppress, 0.4f), "back toward his line", {-2, 0, 0}},
        {with(&BehaviourPreset::horizontalSuppress, 0.4f), "in toward the middle", {0, 0, -6}},
        {with(&BehaviourPreset::defenceAttackSlider, 0.9f), "up the pitch", {7.67f, 0, 0}},
        {with(&BehaviourPreset::defenceAttackSlider, 0.1f), "further back than up", {-14.36f, 0, 0}},
        {with(&BehaviourPreset::defenceAttackSliderAddByBallProgress, half), "up, as the slider would", {9.59f, 0, 0}},
        {with(&BehaviourPreset::stayCloseToBallVertically, 0.25f), "back toward the ball", {-10, 0, 0}},
        {with(&BehaviourPreset::playCloseToBallByBallProgressCurve, half), "halfway to the ball", {-20, 1, -20}},
        {with(&BehaviourPreset::horizontalSupressGoingForwardCurve, AnimationCurve::Linear()),
         "in, as he goes up",
         {0, 0, -8.25f}},
        {with(&BehaviourPreset::horizontalSupressGoingDefenseCurve, AnimationCurve::Linear()),
         "in, as he drops back",
         {0, 0, -6.75f}},
    };
    for (const auto& [preset, seen, move] : cases) {
        SCOPED_TRACE(seen);
        const Vec3 place = PlaceOfMidfielder(preset, kRight, ball);
        EXPECT_THAT(place - slot, IsNear(move, 0.01f));
        // The ball passed below is the first one turned half round the pitch, so his place must
        // turn the same way while its height stays.
        const Vec3 mirrored{100 - place.x, place.y, 60 - place.z};
        EXPECT_THAT(PlaceOfMidfielder(preset, -kRight, {85, 2, 55}), IsNear(mirrored, 0.001f)) << "the other way round";
    }
}

TEST_F(Formulas, EveryFormationStepsUpThePitchWithEachPresetAndKeepsItsPlayersApart) {
    const GoalNet& goal = Object::Create("Goal").Add<GoalNet>();
    for (const Formations formation : kEnumValues<Formations>) {
        const auto tactics = Await(PlayableFormations::Current().formations.FindAsync(formation));
        const auto outfield = std::span(formation_rules::GetTeamFormation(formation).positions).subspan(1);
        for (const TeamBehaviour situation : {TeamBehaviour::Defending, TeamBehaviour::Attacking}) {
            float deeper = 0.0f;
            for (const TacticPresetTypes preset : kEnumValues<TacticPresetTypes>) {
                SCOPED_TRACE(fmt::format("{} {} {}", formation, situation, preset));
                std::vector<Vec3> places;
                float centre = 0.0f;
                for (const Positions position : outfield) {
                    const Vec3 place = tactics->GetFieldPosition({position, preset, situation, 0.5f, pitch::kLength,
                                                                  pitch::kWidth, pitch::kCentreSpot, nullptr, goal});
                    for (const Vec3& other : places) EXPECT_GT(Distance(place, other), 3.0f);
                    places.push_back(place);
                    centre += place.x / 10.0f;
                }
                // The sum of each outfield player's x over ten is their mean. The exchange hands
                // back the previous preset's mean and stores this one, so every preset must stand
                // over a metre further up than the one declared before it, and a new preset has to
                // be declared in that order.
                EXPECT_GT(centre, std::exchange(deeper, centre) + 1.0f);
            }
        }
    }
}

// A keeper holds on to the ball for as long as an opponent is within ten metres of him.
TEST_F(Formulas, EveryShapeLeavesAKeeperOnTheEdgeOfHisAreaRoomToKick) {
    const GoalNet& goal = Object::Create("Goal").Add<GoalNet>();
    const Vec3 keeper{pitch::kLength - pitch::kPenaltyAreaDepth, 0.0f, pitch::kCentreSpot.z};
    for (const Formations formation : kEnumValues<Formations>) {
        const auto tactics = Await(PlayableFormations::Current().formations.FindAsync(formation));
        for (const TacticPresetTypes preset : kEnumValues<TacticPresetTypes>) {
            for (const Positions position : formation_rules::GetTeamFormation(formation).positions) {
                const Vec3 place =
                    tactics->GetFieldPosition({position, preset, TeamBehaviour::WaitingForOpponentGK, 0.85f,
                                               pitch::kLength, pitch::kWidth, keeper, nullptr, goal});
                // Measuring along the length alone is stricter than true distance, and 11 leaves a
                // metre to spare over the ten.
                EXPECT_GT(keeper.x - place.x, 11.0f) << ToString(formation) << ' ' << ToString(preset);
            }
        }
    }
}

}  // namespace
}  // namespace korvel::match
