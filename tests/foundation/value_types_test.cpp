/*
 * Checks the small data types of the foundation layer and the typed keys through which stored
 * preferences are read. Each test builds its values on the spot and compares exact results; only
 * the random picks of the dropper are allowed a margin. The preference tests write raw values
 * under the stored names and read them back through the keys, so they cover what happens when the
 * store holds something out of range or of another type.
 */
#include "foundation/data/value_types.h"

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "foundation/data/preference_keys.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using ValueTypes = EngineTest;
using PreferenceKeys = EngineTest;

template <class T>
std::vector<T> MembersOf(const LimitedCollection<T>& collection) {
    auto members = collection.Members();
    return {members.begin(), members.end()};
}

TEST_F(ValueTypes, ACurveSortsItsPointsAndHoldsItsEnds) {
    // Two points share time 10 and the first one given wins on both sides of it: time 5 gives (1 +
    // 3) / 2 = 2 and time 15 gives (3 + 5) / 2 = 4, so the 9 has no effect.
    const Curve curve{{10.0f, 3.0f}, {0.0f, 1.0f}, {10.0f, 9.0f}, {20.0f, 5.0f}};
    for (const auto& [time, value] :
         {std::pair{-1.0f, 1.0f}, {5.0f, 2.0f}, {10.0f, 3.0f}, {15.0f, 4.0f}, {30.0f, 5.0f}}) {
        EXPECT_EQ(curve.Evaluate(time), value) << time;
    }
}

TEST_F(ValueTypes, SegmentsMeetInTheGroundPlaneEndsIncluded) {
    const LineSegment2f segment{{0, 2, 0}, {4, 9, 0}};
    // Only x and z decide the crossing. It lies at x = 1 of 0 to 4, so t is 0.25, and at the very
    // end of the other segment, so u is 1. The height stays that of the first segment's start, 2,
    // and is not interpolated.
    const auto crossing = segment.TryIntersect({{1, 0, -3}, {1, 0, 0}});
    ASSERT_TRUE(crossing);
    EXPECT_EQ(crossing->point, Vec3(1, 2, 0));
    EXPECT_EQ(crossing->t, 0.25f);
    EXPECT_EQ(crossing->u, 1.0f);
    EXPECT_FALSE(segment.TryIntersect({{5, 0, -1}, {5, 0, 1}}));
    EXPECT_FALSE(segment.TryIntersect(segment));
}

TEST_F(ValueTypes, ADropperPicksInProportionToTheRates) {
    struct Item {
        int rate;
    };
    // The rates add up to 4, so 4000 picks should give about 1000 of rate 1 and 3000 of rate 3.
    const Dropper<Item> dropper({{0}, {1}, {3}});
    std::array<int, 4> picksByRate{};
    for (int i = 0; i < 4000; ++i) ++picksByRate[dropper.Select()->rate];
    EXPECT_EQ(picksByRate[0], 0);
    EXPECT_NEAR(picksByRate[1], 1000, 100);
    EXPECT_EQ(Dropper<Item>({}).Select(), nullptr);
}

TEST_F(ValueTypes, ALimitedCollectionKeepsTheLatestAndSkipsOnlyEmptyReferences) {
    LimitedCollection<int> numbers(3);
    numbers.Add(1);
    // Unfilled places of a collection of numbers are listed as 0, whereas null pointers are left
    // out, as the end of this test shows.
    EXPECT_THAT(MembersOf(numbers), ElementsAre(1, 0, 0));
    for (const int number : {2, 3, 4}) numbers.Add(number);
    EXPECT_THAT(MembersOf(numbers), ElementsAre(4, 3, 2));

    const int target = 0;
    LimitedCollection<const int*> pointers(3);
    pointers.Add(&target);
    EXPECT_THAT(MembersOf(pointers), ElementsAre(&target));
}

TEST_F(PreferenceKeys, WhatCannotBeMeantReadsAsTheDefault) {
    for (const int stored : {-1, 5, std::numeric_limits<int>::min()}) {
        preferences::SetInt("SETTING_AILEVEL", stored);
        preferences::SetInt("modeindex", stored);
        EXPECT_EQ(prefs::kAILevel.Get(), AILevel::Legendary);
        EXPECT_EQ(prefs::CurrentTournament(), nullptr);
    }
    preferences::SetString("SETTING_CAMERA", "far");
    EXPECT_EQ(prefs::kCamera.Get(), 1);
    prefs::kCamera.Set(3);
    EXPECT_EQ(prefs::kCamera.GetBelow(4), 3);
    // GetBelow excludes its bound: the stored 3 passes below 4, but below 3 it falls back to the
    // default, 1.
    EXPECT_EQ(prefs::kCamera.GetBelow(3), 1);
}

TEST_F(PreferenceKeys, CountsStopAtTheirLimit) {
    for (const prefs::IntKey& key : {prefs::kGoalsScored, prefs::kTournaments[1].round}) {
        // Starting one short of the limit, the first increment reaches it and the second must
        // change nothing.
        key.Set(key.max - 1);
        key.Increment();
        key.Increment();
        EXPECT_EQ(key.Get(), key.max);
    }
}

}  // namespace
}  // namespace korvel
