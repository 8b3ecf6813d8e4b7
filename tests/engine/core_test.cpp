/*
 * Checks the small building blocks that the rest of the engine relies on: vector maths, rounding,
 * curves, searching and sorting, random numbers, logging and data files. The cases are independent
 * and compare results with numbers worked out by hand or with full error texts. Costly and its
 * formatter count how often a value is turned into text, which makes skipped log formatting
 * visible.
 */
#include <gmock/gmock.h>

#include "engine/assets/data.h"
#include "engine/core/algorithms.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

KORVEL_ENUM(Foot, Left, Right);

// Holds a reference, so the formatter can raise the caller's counter even through a const value.
struct Costly {
    int& timesFormatted;
};

}  // namespace
}  // namespace korvel

// The specialisation cannot be declared inside korvel, so the namespaces are closed before it and
// opened again after it.
template <>
struct fmt::formatter<korvel::Costly> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const korvel::Costly& value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", ++value.timesFormatted);
    }
};

namespace korvel {
namespace {

TEST(Math, TheWorldIsLeftHanded) {
    EXPECT_NEAR(SignedAngle(kForward, kRight), 90.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle(kForward, -kRight), -90.0f, 1e-3f);
    EXPECT_LT(Distance(YawRotation(90.0f) * kForward, kRight), 1e-5f);
    EXPECT_LT((Euler({30.0f, 0.0f, 0.0f}) * kForward).y, 0.0f) << "a positive pitch looks down";

    const Vec3 angles{25.0f, -130.0f, 40.0f};
    // Angles survive the way into a rotation and back when they are already in the range that
    // EulerAngles returns, as these are.
    EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 1e-2f);
    for (const Vec3& direction : {Vec3(1.0f, 2.0f, -3.0f), kUp, -kForward}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
    }
}

TEST(Math, HalvesRoundToEven) {
    // Ordinary rounding would make 73 of 72.5. NaN is included because converting it to an int
    // directly is undefined behaviour.
    for (const auto& [value, rounded] : {std::pair{72.5f, 72}, {73.5f, 74}, {-0.5f, 0}, {2.51f, 3}, {NAN, 0}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Curves, EaseInCodeAndRunStraightOrAlongTheirTangentsFromAFile) {
    const AnimationCurve eased{{1.0f, 10.0f}, {3.0f, 20.0f}};
    // A quarter of the way, easing gives 3 * 0.25² - 2 * 0.25³ = 0.15625, and 10 + 10 * 0.15625 =
    // 11.5625. Outside the keys the end values hold, and NaN takes the first.
    EXPECT_FLOAT_EQ(eased(1.5f), 11.5625f);
    EXPECT_EQ(eased(-5.0f), 10.0f);
    EXPECT_EQ(eased(9.0f), 20.0f);
    EXPECT_EQ(eased(NAN), 10.0f);

    // Two numbers per key give straight lines: a quarter of the way to 2 is 0.5. Four add the
    // tangents, and a slope of 0 at the start and 4 at time 2 gives x², so 0.25 at 0.5.
    EXPECT_FLOAT_EQ(Data::Parse("[[0, 0], [4, 2], [5, 0]]", "").As<AnimationCurve>()(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(Data::Parse("[[0, 0, 0, 0], [2, 4, 4, 4]]", "").As<AnimationCurve>()(0.5f), 0.25f) << "a parabola";
    EXPECT_EQ(Data::Parse(R"([[0, "#000000"], [2, "#FF0000"]])", "").As<Gradient>().Evaluate(1.0f),
              Color(0.5f, 0.0f, 0.0f, 1.0f));
}

// The game leans on ties going to the earliest item: the first clear kit wins, equal players keep their order.
TEST(Algorithms, TiesGoToTheEarliestItemAndEqualsKeepTheirOrder) {
    struct Item {
        char name;
        int key;
    };
    std::vector<Item> items{{'a', 2}, {'b', 1}, {'c', 2}, {'d', 1}};
    EXPECT_EQ(MaxBy(items, &Item::key)->name, 'a');
    EXPECT_EQ(MinBy(items, [](const Item& item) { return item.key; })->name, 'b');
    EXPECT_EQ(FindBy(items, 1, &Item::key)->name, 'b');
    EXPECT_EQ(FindBy(items, 3, &Item::key), items.end());

    // Sorting from high to low puts both 2s first; a stays before c and b before d.
    StableSortBy(items, &Item::key, std::greater());
    std::string order;
    for (const Item& item : items) order += item.name;
    EXPECT_EQ(order, "acbd");

    std::vector<Item> none;
    EXPECT_EQ(MaxBy(none, &Item::key), none.end());
}

TEST(RandomNumbers, RepeatForASeedAndCoverTheirRangeEvenly) {
    RandomGenerator a(7), b(7), other(8);
    std::array<int, 4> counts{};
    int differences = 0;
    for (int i = 0; i < 4000; ++i) {
        // The upper end is excluded, so four values from -1 to 2 can occur; a 3 would make
        // counts.at throw. Two unrelated sequences agree a quarter of the time, hence about 3000
        // differences in 4000 draws. An empty range returns its lower end.
        const int value = a.Range(-1, 3);
        ASSERT_EQ(value, b.Range(-1, 3));
        differences += value != other.Range(-1, 3);
        ++counts.at(value + 1);
    }
    EXPECT_NEAR(differences, 3000, 150);
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Logging, ALineThatIsSwitchedOffIsNotFormatted) {
    const LogCapture log(log::Level::Warning);
    int timesFormatted = 0;
    log::Info(log::kCore, "{}", Costly{timesFormatted});
    // The 1 in the expected line shows that the Info call before it never touched the counter.
    log::Error(log::kCore, "{} {} {}", Costly{timesFormatted}, Foot::Right, kUp);
    EXPECT_THAT(log.lines, testing::ElementsAre("[core] 1 Right (0.00, 1.00, 0.00)"));
}

TEST(DataFiles, AComplaintNamesTheFileAndTheField) {
    // Reads the fields in a fixed order and returns the first complaint, or an empty string if
    // there is none.
    const auto complaintAbout = [](const char* json) -> std::string {
        try {
            for (const Data& player : Data::Parse(json, "Team.json")["Players"].Items()) {
                player["Foot"].As<Foot>();
                player["Height"].As<int>();
            }
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_THAT(complaintAbout("{\"Players\": ["), testing::StartsWith("Team.json: parse error at line 1"));
    // So many nested brackets must end in an error and not exhaust the stack, even though the
    // field holding them is not one that is read.
    const std::string deep = "{\"A\": " + std::string(300000, '[') + std::string(300000, ']') + ", \"Players\": 1}";
    EXPECT_EQ(complaintAbout(deep.c_str()), "Team.json: the values are nested too deeply");
    EXPECT_EQ(complaintAbout("{}"), "Team.json: the field \"Players\" is missing");
    EXPECT_EQ(complaintAbout(R"({"Players": [{"Foot": "Both"}]})"),
              "Team.json: Players[0].Foot: \"Both\" is not one of Left, Right");
    // The first player is valid, so the index in the message must be 1. 9999999999 is whole but
    // does not fit into a 32-bit int.
    EXPECT_EQ(complaintAbout(R"({"Players": [{"Foot": "Left", "Height": 1}, {"Foot": "Left", "Height": 9999999999}]})"),
              "Team.json: Players[1].Height: expected a whole number");
}

}  // namespace
}  // namespace korvel
