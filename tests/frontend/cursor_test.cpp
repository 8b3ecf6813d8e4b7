/*
 * Walks through the menus with a keyboard and checks where the cursor lands, both when a screen
 * opens and after a push in each direction. The expected target is worked out here from the
 * rectangles on the screen: Reachable collects the controls, GapStraightAhead measures the
 * distance between two of them, and the fixture compares the nearest with where the cursor really
 * went. The tests themselves are journeys, so each step depends on the screen that the one before
 * it left open.
 */
#include "engine/scene/world.h"
#include "frontend/front_end_test.h"
#include "match/flow/match_pause.h"
#include "ui/navigation/snap_manager.h"

namespace korvel::frontend {
namespace {

using ui::ISnappable;
using ui::SnapManager;

struct Push {
    const char* name;
    Key key;
    Vec2 way;
};

// The y axis points up. Each way has exactly one component that is not zero, from which
// GapStraightAhead takes both the axis and the sign.
constexpr Push kPushes[] = {{"Up", Key::UpArrow, {0, 1}},
                            {"Down", Key::DownArrow, {0, -1}},
                            {"Left", Key::LeftArrow, {-1, 0}},
                            {"Right", Key::RightArrow, {1, 0}}};

Rect RectOf(const ISnappable& control) { return control.Element().GetRect().ScreenRect(); }
const Object& ObjectOf(const ISnappable& control) { return control.Element().Owner(); }

/// The controls that the cursor can be on now: shown, and on the layer that has it.
std::vector<ISnappable*> Reachable() {
    std::vector<ISnappable*> controls;
    for (const auto& object : World::Get().Objects()) {
        if (!object->IsAlive() || !object->IsActiveInHierarchy()) continue;
        ISnappable* control = object->Get<ISnappable>();
        if (control != nullptr && control->IsSnappable() && SnapManager::IsInLayer(*control)) {
            controls.push_back(control);
        }
    }
    return controls;
}

/// How far `to` lies beyond `from`, if it stands straight ahead of it: across the way pushed the two overlap, and
/// its middle is past the far edge of `from`.
std::optional<float> GapStraightAhead(const Rect& from, const Rect& to, Vec2 way) {
    // Index 0 is x and 1 is y. With `from` covering x 0 to 10 and `to` covering x 14 to 20 at the
    // same height, a push to the right gives 14 - 10 = 4, and a push to the left gives nothing.
    const int along = way.x != 0.0f ? 0 : 1;
    const int across = 1 - along;
    // Rectangles that merely touch edge to edge do not count as overlapping.
    if (to.max[across] <= from.min[across] || to.min[across] >= from.max[across]) return std::nullopt;
    const float sign = way[along];
    const float farEdge = sign > 0 ? from.max[along] : from.min[along];
    if ((to.Center()[along] - farEdge) * sign <= 0.0f) return std::nullopt;
    const float nearEdge = sign > 0 ? to.min[along] : to.max[along];
    // Overlapping controls give 0 rather than a negative gap: x 8 to 16 after x 0 to 10 has its
    // middle, 12, beyond the edge, but starts 2 before it.
    return std::max(0.0f, (nearEdge - farEdge) * sign);
}

class Cursor : public FrontEndTest {
protected:
    static const ISnappable* Pointed() { return SnapManager::Current()->CurrentPointed(); }
    static std::string NameOf(const ISnappable* control) {
        if (control == nullptr) return "nothing";
        const Object* parent = ObjectOf(*control).Parent();
        return (parent != nullptr ? parent->Name() + "/" : "") + ObjectOf(*control).Name();
    }

    /// Where the cursor is, once the fades are over: on that control, shown.
    void ExpectOn(std::string_view path) {
        StepFor(500ms);
        const Object* expected = FindShown(path);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next step.
        ASSERT_NE(expected, nullptr) << path;
        ASSERT_NE(Pointed(), nullptr) << "expected on " << path;
        EXPECT_EQ(&ObjectOf(*Pointed()), expected) << "on " << NameOf(Pointed()) << ", expected on " << path;
    }

    /// From each control, each way: to the nearest control straight ahead if there is one; else it stays, or goes
    /// that way.
    void ExpectEveryPushGoesWhereItLooks(std::string_view screen) {
        SCOPED_TRACE(screen);
        const std::vector<ISnappable*> controls = Reachable();
        ASSERT_GT(controls.size(), 1u);
        for (ISnappable* from : controls) {
            for (const Push& push : kPushes) {
                // The last push may have moved the cursor, so it is put back before each one.
                ASSERT_TRUE(SnapManager::AutoSnap(from, true));
                Step(2);
                const Rect start = RectOf(*from);
                float nearest = std::numeric_limits<float>::infinity();
                for (const ISnappable* to : controls) {
                    if (to == from) continue;
                    // A control that is not straight ahead yields no gap and leaves the minimum as
                    // it was; if none is ahead, it stays infinite.
                    nearest = std::min(nearest, GapStraightAhead(start, RectOf(*to), push.way).value_or(nearest));
                }

                virtual_devices::TapKey(push.key);
                Step(2);
                const ISnappable* to = Pointed();
                const std::string move = NameOf(from) + " " + push.name + " went to " + NameOf(to);
                // This also stops the check if the cursor is on nothing, before `to` is
                // dereferenced below.
                ASSERT_NE(std::ranges::find(controls, to), controls.end()) << move;
                if (std::isfinite(nearest)) {
                    const std::optional<float> gap = GapStraightAhead(start, RectOf(*to), push.way);
                    // The margin of 1 accepts near ties: with the nearest at 20, a control at 20.6
                    // passes and one at 22 does not.
                    EXPECT_TRUE(gap && *gap <= nearest + 1.0f) << move << ", past what is straight ahead";
                } else if (to != from) {
                    EXPECT_GT(glm::dot(RectOf(*to).Center() - start.Center(), push.way), 0.0f) << move;
                }
            }
        }
    }

    void Open(std::initializer_list<std::string_view> paths, std::string_view screen, std::string_view landing) {
        Press(paths);
        // Checked first, because the pushes that follow move the cursor away from where it landed.
        ExpectOn(landing);
        ExpectEveryPushGoesWhereItLooks(screen);
    }
};

TEST_F(Cursor, OnEveryScreenItStartsOnItsControlAndEachPushGoesWhereAPlayerLooks) {
    LaunchWithoutAds(InputMethod::Keyboard);
    ExpectOn("Friendly");
    ExpectEveryPushGoesWhereItLooks("Home");

    Open({"Open Settings"}, "Settings", "Difficulty/Next");
    Open({"Sound Tab"}, "Sound settings", "Sound Tab");
    hands->GoBack("Settings/Close");
    // Closing a panel brings the cursor back to the control that opened it, however far it was
    // moved in between.
    ExpectOn("Open Settings");
    Open({"Open Profile"}, "Profile", "Change Name");
    Press({"Change Name"});
    ExpectOn("Name Field");
    // The first ends the typing.
    hands->GoBack("Name Dialog/Close");
    hands->GoBack("Name Dialog/Close");
    ExpectOn("Change Name");
    hands->GoBack("Profile/Close");
    ExpectOn("Open Profile");
    Open({"Open Exit"}, "Exit", "Stay");
    Press({"Stay"});
    ExpectOn("Open Exit");

    Open({"International"}, "The pick of a tournament team", "Play");
    Open({"Play"}, "Bracket", "Play");
    Press({"Home"});
    Open({"Friendly"}, "The picks of a friendly", "Play");
    Open({"Play"}, "Line-ups", "Start Match");

    KickOff();
    hands->Pause();
    ExpectOn("Resume");
    ExpectEveryPushGoesWhereItLooks("Pause");
    Press({"Resume"});
    PlayToTheFinalWhistle();
    WaitForStatistics();
    ExpectOn("Quit Match");
    QuitToHome();
    ExpectOn("Friendly");
}

TEST_F(Cursor, AfterAnAdItIsOnTheControlItWasOnOrWasToStartOn) {
    LaunchToHome(InputMethod::Keyboard);
    ExpectOn("Friendly");
    Press({"Friendly"});
    OpenFixture();
    KickOff();
    // Pausing brings up an ad, so the pause menu's cursor has to appear on Resume only after the
    // ad is gone.
    hands->Pause();
    ASSERT_NE(FindShown("Ad Lead-in"), nullptr);
    DismissAd();
    ExpectOn("Resume");
    // Pressing Enter proves that the control under the cursor really takes the input: the match
    // goes on.
    virtual_devices::TapKey(Key::Enter);
    StepFor(500ms);
    EXPECT_FALSE(match::match_pause::IsPaused());
}

}  // namespace
}  // namespace korvel::frontend
