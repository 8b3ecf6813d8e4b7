/*
 * Builds single widgets on a bare canvas, works them with a virtual mouse or finger, and checks
 * the drawn brightness or the widget's state. The builder runs while the screen is being
 * instantiated, so pointers taken inside it can be used afterwards.
 */
#include "content/theme/widgets.h"
#include "engine/input/virtual_devices.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "harness/hands.h"
#include "support/engine_test.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content::theme {
namespace {

using namespace virtual_devices;

class Theme : public EngineTest {
protected:
    Theme() : EngineTest({.display = Display::Offscreen, .size = {320, 180}}) {}

    // Returns the root above the canvas, which is the object a test hides and shows again.
    static Object& Build(const std::function<void(RectTransform&)>& builder) {
        return scene::Instantiate("Screen", [&](Object& root) { builder(NewCanvas(root, "Canvas", order::kMenus)); });
    }

    /// Of a point on the face of a control in the middle of the screen, once the fades are over.
    int Brightness() {
        StepFor(300ms);
        // Samples 40 pixels left of the centre of the 320 x 180 picture, so the control must reach
        // that far. Green alone stands for brightness.
        return graphics::CaptureScreen().At(120, 90).g;
    }
};

TEST_F(Theme, AButtonLightsUnderThePointerDarkensWhenPressedAndComesBackAtRest) {
    Object& screen = Build([](RectTransform& canvas) {
        Button(canvas, "Hide", Sized(400, 80), {"Hide", "close"},
               [&canvas] { canvas.Owner().Parent()->SetActive(false); });
    });
    const int atRest = Brightness();
    MoveMouse({160, 90});
    const int hovered = Brightness();
    PressMouse({160, 90});
    EXPECT_GT(hovered, atRest + 15);
    EXPECT_LT(Brightness(), hovered - 15);

    ReleaseMouse({160, 90});
    MoveMouse({5, 5});
    Step();
    ASSERT_FALSE(screen.IsActiveSelf());
    screen.SetActive(true);
    // An exact match: no trace of the hover or the press may survive the time the screen was
    // hidden.
    EXPECT_EQ(Brightness(), atRest);
}

TEST_F(Theme, ADropdownOpensOverWhatFollowsItAndTakesTheOptionClicked) {
    Dropdown* dropdown = nullptr;
    Build([&](RectTransform& canvas) {
        dropdown = &DropdownList(canvas, "Level", At(anchor::kTop, {0, 0}, {300, 60}), {"Low", "Medium", "High"});
        // The box is added later and takes raycasts, so it would swallow the second press if the
        // open list did not lie above it.
        Box(canvas, Fill({.top = 60}), kSurface).raycastTarget = true;
    });
    harness::Hands hands(*this, harness::InputMethod::Touch);
    hands.Press("Level");
    hands.Press("Level/High");
    // Options count from 0, so "High" is 2.
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->caption->text, "High");
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(Theme, ASelectorShowsItsValueAsItIsWritten) {
    Text* value = nullptr;
    Text* capitals = nullptr;
    Build([&](RectTransform& canvas) {
        value = &SelectorRow(canvas, At(anchor::kTop, {0, 0}, {900, 64}), "Difficulty", "level").value;
        // The same word in the heading style gives a width to compare with. Capitals are wider, so
        // the selector's value must come out narrower.
        capitals = &Label(canvas, At(anchor::kBottom, {0, 0}, {900, 64}), "WorldClass", Styled(kHeading).Left());
    });
    value->text = "WorldClass";
    EXPECT_FALSE(value->style.upperCase);
    // Without this, a label that measured nothing would pass the next check.
    EXPECT_GT(value->Width(), 0.0f);
    EXPECT_LT(value->Width(), capitals->Width());
}

}  // namespace
}  // namespace korvel::content::theme
