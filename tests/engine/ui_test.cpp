/*
 * Drives the user interface with simulated mice, fingers and keys, and checks where rectangles
 * land, which object a pointer reaches and what controls do in response. Input calls are queued up
 * and a following step delivers them in order, whereas rectangles and raycasts can be read without
 * one. The base fixture runs without a display; a derived one renders offscreen and inspects the
 * captured pixels. Positions are measured from the bottom left corner, except in the layout report
 * and in bitmaps, which count from the top.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/input/virtual_devices.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_report.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace virtual_devices;

class Listener : public Component, public IPointerHandler {
public:
    void OnPointerEnter(const PointerEventData&) override { heard.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { heard.push_back("exit"); }
    void OnPointerDown(const PointerEventData&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { heard.push_back("click"); }

    std::vector<std::string> heard;
};

class Ui : public EngineTest {
protected:
    explicit Ui(Display display = Display::None) : EngineTest({.display = display}) {}

    static RectTransform& NewCanvas(int order = 0) { return Object::Create("Canvas").Add<Canvas>(order).GetRect(); }

    /// A box that stops pointers, placed from its parent's bottom left corner.
    static RectTransform& Box(RectTransform& parent, Vec2 corner, Vec2 size, Color color = kWhite) {
        RectTransform& box = parent.AddChild("Box").Place(anchor::kBottomLeft, corner, size);
        // Being a raycast target is what makes the box stop pointers; its colour has no part in
        // it, so tests also use clear boxes as invisible barriers.
        box.Add<Image>(color).raycastTarget = true;
        return box;
    }

    // Created in a member initialiser, which runs after the EngineTest base is constructed and
    // before the body of a derived fixture's constructor, where this canvas is already used.
    RectTransform& canvas_ = NewCanvas();
};

TEST_F(Ui, TheReferenceAreaFitsEveryWindowAndAnchorsFollowItsEdges) {
    const RectTransform& corner = canvas_.AddChild("Corner").Place(anchor::kTopRight, {-20, -10}, {100, 50});
    struct Case {
        Int2 window;
        Rect expected;
    };
    // The scale is the smaller of width / 1280 and height / 720. At 3120 x 1440 that is 2, so the
    // margins of 20 and 10 become 40 and 20 and the right top corner lies at (3080, 1420). At 640
    // x 480 it is 0.5, set by the width.
    for (const auto& [window, expected] : {Case{{1280, 720}, {{1160, 660}, {1260, 710}}},
                                           {{3120, 1440}, {{2880, 1320}, {3080, 1420}}},
                                           {{640, 480}, {{580, 450}, {630, 475}}}}) {
        screen::Resize(window);
        Step();
        EXPECT_EQ(corner.ScreenRect(), expected) << window.x;
    }
}

TEST_F(Ui, ARectangleCanBePutAtAPixelUnderATurnedAndScaledParent) {
    RectTransform& parent = Box(canvas_, {300, 200}, {200, 100});
    parent.rotation = 30.0f;
    parent.scale = {2.0f, 0.5f};
    RectTransform& child = Box(parent, {5, 5}, {20, 20});
    // The pixel has to be carried back through a rotation and an uneven scale to find the child's
    // own position. The raycast then has to agree with the result.
    child.SetScreenPosition({700, 90});
    EXPECT_LT(Distance(child.ScreenPosition(), {700, 90}), 0.01f);
    EXPECT_EQ(event_system::Raycast({700, 90}), &child.Owner());
}

TEST_F(Ui, ATemplateThatFailsToBuildLeavesNoRectangleInItsParent) {
    const auto fail = [](Object& root) {
        root.Add<Image>();
        throw std::runtime_error("half built");
    };
    EXPECT_ANY_THROW(scene::Instantiate("Broken", fail, &canvas_.Owner()));
    // Gives a removal that is put off to the next frame the chance to finish before the children
    // are counted.
    Step();
    EXPECT_THAT(canvas_.Children(), IsEmpty());
}

TEST_F(Ui, ARowSharesWhatIsLeftAndClosesUpOverHiddenChildren) {
    RectTransform& row = Box(canvas_, {0, 0}, {400, 50});
    row.Add<Layout>(Layout::Flow::Row, 10.0f);
    RectTransform& fixed = Box(row, {0, 0}, {100, 30});
    const RectTransform& flexible = row.AddChild("Flexible");
    // The fixed box keeps its size and is centred in the height: (50 - 30) / 2 = 10. The other
    // child has no size of its own, so it starts after 100 plus the spacing of 10 and takes the
    // remaining width and the full height.
    EXPECT_EQ(fixed.ScreenRect(), (Rect{{0, 10}, {100, 40}}));
    EXPECT_EQ(flexible.ScreenRect(), (Rect{{110, 0}, {400, 50}}));

    // A hidden child gives up its spacing as well as its width, so the other one fills the row
    // exactly. No step is needed for the new layout to show.
    fixed.Owner().SetActive(false);
    EXPECT_EQ(flexible.ScreenRect(), row.ScreenRect());
}

TEST_F(Ui, AClickIsAPressAndAReleaseOnTheSameObject) {
    RectTransform& button = Box(canvas_, {100, 100}, {100, 100});
    // Covers the spot that is tapped but has no handler, so the events have to find their way up
    // to the button.
    Box(button, {0, 0}, {50, 50});
    auto& heard = button.Add<Listener>().heard;

    Tap({110, 110});
    Step();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "down", "up", "click", "exit"));

    // Press, move and release all arrive within one frame. The pointer leaves before it is
    // released, so the button still hears the release it was pressed for, but no click.
    PressMouse({150, 150});
    MoveMouse({400, 150});
    ReleaseMouse({400, 150});
    Step();
    EXPECT_THAT(heard, ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(Ui, TwoFingersWorkTwoControlsAtOnce) {
    Slider& slider = Box(canvas_, {0, 0}, {200, 50}).Add<Slider>();
    Toggle& toggle = Box(canvas_, {600, 0}, {50, 50}).Add<Toggle>();
    PressFinger(0, {50, 25});
    PressFinger(1, {625, 25});
    // The finger has left the slider upwards, yet still drags it: 150 of 200 across gives 0.75.
    // The other finger's release must not disturb this.
    MoveFinger(0, {150, 300});
    ReleaseFinger(1, {625, 25});
    Step();
    EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(Ui, PointersStopAtTheFrontCanvasUnlessItsGroupOrMaskLetsThemThrough) {
    RectTransform& front = NewCanvas(5);
    RectTransform& window = front.AddChild("Window").Place(anchor::kBottomLeft, {0, 0}, {100, 100});
    window.Add<Mask>();
    Object& clipped = Box(window, {0, 0}, {200, 200}).Owner();
    Object& behind = Box(NewCanvas(1), {0, 0}, {200, 200}).Owner();

    EXPECT_EQ(event_system::Raycast({50, 50}), &clipped);
    // Inside the large box but outside the 100 x 100 mask, so the pointer passes the front canvas
    // and reaches the one of order 1, ahead of the fixture's own canvas.
    EXPECT_EQ(event_system::Raycast({150, 50}), &behind);
    front.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(event_system::Raycast({50, 50}), &behind);
}

TEST_F(Ui, AFingerHitsASmallControlFromAFingertipAwayButNotPastAnotherOrThroughADialog) {
    Object& backdrop = Box(canvas_, {0, 0}, {1280, 720}, kClear).Owner();
    RectTransform& small = Box(canvas_, {100, 100}, {20, 20});
    const auto& heard = small.Add<Listener>().heard;
    Object& neighbour = Box(canvas_, {100, 124}, {20, 20}).Add<Listener>().Owner();
    // The small control spans 100 to 120 in height, so this point lies 9 below it. The next one is
    // 8 above it, but inside the neighbour, and a direct hit beats a near one.
    const Vec2 nearBelow{110, 91};
    const Vec2 onTheNeighbour{110, 128};

    // The backdrop is hit directly, but nothing on it listens, so it doesn't keep the finger from
    // the control nearby.
    EXPECT_EQ(event_system::FingerRaycast(nearBelow), &small.Owner());
    EXPECT_EQ(event_system::Raycast(nearBelow), &backdrop) << "The mouse points exactly.";
    EXPECT_EQ(event_system::FingerRaycast(onTheNeighbour), &neighbour);
    PressFinger(0, nearBelow);
    ReleaseFinger(0, nearBelow);
    Step();
    EXPECT_THAT(heard, ElementsAre("enter", "down", "up", "click", "exit"));

    // Between two within reach, the nearer one, whichever is in front.
    Object& right = Box(canvas_, {134, 100}, {20, 20}).Add<Listener>().Owner();
    // This point is 5 from the small control and 9 from the right one. The next point turns these
    // distances round.
    EXPECT_EQ(event_system::FingerRaycast({125, 110}), &small.Owner());
    EXPECT_EQ(event_system::FingerRaycast({129, 110}), &right);

    // Just as clear and deaf as the backdrop, but on a canvas in front of the controls, and so it
    // does stop the finger's reach.
    Object& scrim = Box(NewCanvas(5), {0, 0}, {1280, 720}, kClear).Owner();
    EXPECT_EQ(event_system::FingerRaycast(nearBelow), &scrim);
}

TEST_F(Ui, AControlCoveredOrDestroyedUnderTheMouseIsLetGo) {
    RectTransform& button = Box(canvas_, {0, 0}, {100, 100});
    const auto& heard = button.Add<Listener>().heard;
    PressMouse({50, 50});
    Step();
    // Added later, the new box lies in front of the button. The mouse doesn't move, yet the button
    // must hear that the pointer has left.
    Box(canvas_, {0, 0}, {100, 100});
    Step();
    EXPECT_THAT(heard, ElementsAre("enter", "down", "exit"));

    // The mouse button is still down while its target goes away. The list of events belongs to the
    // destroyed listener, so it must not be read from here on; the child that remains is the
    // covering box.
    button.Owner().Destroy();
    Step();
    ReleaseMouse({50, 50});
    Step();
    EXPECT_EQ(canvas_.Children().size(), 1u);
}

TEST_F(Ui, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    RectTransform& viewport = Box(canvas_, {0, 0}, {200, 200});
    RectTransform& content = viewport.AddChild("Content").Dock(anchor::kTop, 0);
    // Ten cells of 100 in a width of 200 make two columns and five rows, a height of 500. The
    // viewport shows 200 of it, hence the scrollbar size of 0.4 below.
    content.Add<Layout>(Layout::Flow::Grid).fitsContent = true;
    std::vector<Toggle*> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(&Box(content, {0, 0}, {100, 100}).Add<Toggle>());
    ScrollView& view = viewport.Add<ScrollView>();
    view.content = &content;
    view.verticalScrollbar = &Box(canvas_, {200, 0}, {20, 200}).Add<Scrollbar>();

    PressFinger(0, {50, 110});
    MoveFinger(0, {50, 190});
    // The content has moved 80 along with the finger, so the first cell is still under it on
    // release. Without the drag this would count as a click and switch the toggle on.
    ReleaseFinger(0, {50, 190});
    Step();
    EXPECT_NEAR(content.anchoredPosition.y, 80.0f, 1.0f);
    EXPECT_FALSE(cells[0]->IsOn());

    MoveMouse({150, 50});
    // Far more than the 300 that can be scrolled, so the view has to stop at its lower end, where
    // the scrollbar's value is 0.
    ScrollWheel({0, -50});
    Step();
    EXPECT_EQ(view.verticalScrollbar->Value(), 0.0f);
    EXPECT_NEAR(view.verticalScrollbar->Size(), 0.4f, 1e-4f);
    // With the list at its end, the last cell lies here. The second click, at the top of the
    // scrollbar, takes the content back to 0, and has to come after the first.
    Click({150, 50});
    Click({210, 199});
    Step();
    EXPECT_TRUE(cells.back()->IsOn());
    EXPECT_EQ(content.anchoredPosition.y, 0.0f);
}

TEST_F(Ui, AFieldIsEditedByCharacterUntilEnter) {
    InputField& field = Box(canvas_, {0, 0}, {200, 50}).Add<InputField>();
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.Connect(field, [&](const std::string& value) { ended.push_back(value); });

    Click({10, 10});
    Step(2);
    // The newline is dropped and doesn't end the editing. The limit counts characters, not bytes,
    // so four letters fit and the last two characters are refused. Backspace then removes the
    // whole fourth letter, although it takes two bytes.
    TypeText("Żó\nłć€x");
    TapKey(Key::Backspace);
    Step();
    EXPECT_THAT(ended, IsEmpty());
    TapKey(Key::Enter);
    // Typed after Enter, when the field no longer listens, so the value must stay as it was.
    TypeText("late");
    Step();
    EXPECT_THAT(ended, ElementsAre("Żół"));
    EXPECT_EQ(field.Value(), "Żół");
}

TEST_F(Ui, LongTextShrinksOrWrapsBeforeItIsCut) {
    Text& text = Box(canvas_, {0, 0}, {150, 80}).Add<Text>("Northern Wanderers", TextStyle{.size = 24});
    EXPECT_FALSE(text.Overflows());
    EXPECT_NEAR(text.Width(), 146.0f, 4.0f);

    text.text = "Northern Wanderers Athletic Football Club";
    // Shrinking has its limit: this text is cut, and the width then measures what is left of it.
    // Wrapping makes use of the height of the box, and nothing is lost.
    EXPECT_TRUE(text.Overflows());
    EXPECT_LE(text.Width(), 150.0f);
    text.style.wrap = true;
    EXPECT_FALSE(text.Overflows());
}

TEST_F(Ui, TheLayoutReportMeasuresWhatAFingerCanHitAndTheTextAsSet) {
    // At this size the canvas scale is 1, so canvas units and reported pixels are the same.
    screen::Resize({1280, 720});
    RectTransform& window = canvas_.AddChild("Window").Place(anchor::kBottomLeft, {0, 0}, {300, 300});
    window.Add<Mask>();
    // A control that is hit through a faded glow, half scrolled out of its window.
    RectTransform& control = window.AddChild("Control").Place(anchor::kBottomLeft, {250, 0}, {100, 60});
    control.Add<Listener>();
    // Invisible but still a raycast target, and it covers the whole control. A hit on it has to
    // count for the control that contains it.
    Box(control, {0, 0}, {100, 60}).Add<CanvasGroup>().alpha = 0.0f;
    // Stops pointers but handles none, so it must not be listed as a control. The box put over the
    // next one makes that control unreachable, though it stays in the report.
    Box(canvas_, {0, 600}, {100, 100}).Owner().SetName("Backdrop");
    Box(canvas_, {500, 0}, {100, 100}).Add<Listener>().Owner().SetName("Covered");
    Box(canvas_, {500, 0}, {100, 100});
    Box(canvas_, {0, 400}, {100, 20}).Add<Text>("Northern Wanderers", TextStyle{.size = 24});
    PressFinger(0, {280, 30});
    Step();

    const layout_report::Layout layout = layout_report::Take();
    ASSERT_EQ(layout.controls.size(), 2u);
    EXPECT_EQ(layout.controls[0].name, "Control");
    // The window cuts the control off at x = 300. Heights are counted from the top here, so 0 to
    // 60 from the bottom becomes 660 to 720.
    EXPECT_EQ(layout.controls[0].touchArea, (Rect{{250, 660}, {300, 720}}));
    EXPECT_TRUE(layout.controls[0].isReachable && layout.controls[0].isHeld);
    EXPECT_EQ(layout.controls[1].name, "Covered");
    EXPECT_FALSE(layout.controls[1].isReachable || layout.controls[1].isHeld);
    ASSERT_EQ(layout.texts.size(), 1u);
    EXPECT_NEAR(layout.texts[0].pixels, 24.0f * 0.6f, 0.5f) << "Shrunk to fit its box.";
    EXPECT_EQ(layout.texts[0].box, (Rect{{0, 300}, {100, 320}}));
}

TEST_F(Ui, OnAPhoneHeldSidewaysNoTextIsSetUnderTenPointsAndSpacingGivesWayBeforeLetters) {
    Text& caption = Box(canvas_, {0, 0}, {300, 20}).Add<Text>("Round of 16", TextStyle{.size = 13});
    // Whole with its spacing only once it is shrunk, and at ten points only without it.
    Text& spaced = Box(canvas_, {0, 100}, {50, 20}).Add<Text>("ABC", TextStyle{.size = 15, .tracking = 1.0f});
    // The fitted size is in canvas units, so it is multiplied by the canvas scale to give the size
    // on the screen.
    const auto points = [](const Text& text) { return text.FittedSize() * Canvas::Scale(); };

    screen::Resize({1280, 720});
    EXPECT_FLOAT_EQ(points(caption), 13.0f);
    EXPECT_LT(points(spaced), 15.0f);
    // The scales are about 0.54 and 0.5, so the caption's 13 would come out near 7 and at 6.5
    // without the lower limit. At a scale of 0.5 ten points take 20 canvas units, more than the 15
    // the spaced text asks for, which is why its spacing has to go.
    for (const Int2& phone : {Int2{844, 390}, Int2{740, 360}}) {
        screen::Resize(phone);
        EXPECT_NEAR(points(caption), 10.0f, 0.01f) << phone.x;
        EXPECT_NEAR(points(spaced), 10.0f, 0.01f) << phone.x;
        EXPECT_FALSE(spaced.Overflows()) << phone.x;
    }
}

TEST(Utf8, CountsAndCapitalisesCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(ToUpper("Atlético Łódź ıž 1"), "ATLÉTICO ŁÓDŹ IŽ 1");
    EXPECT_EQ(CharacterCount("é€😀"), 3);
    // The stray continuation byte and the invalid byte give one replacement character each. The
    // cut-off sequence of two bytes at the end gives one in total.
    EXPECT_EQ(DecodeUtf8("a\x80\xFF\xE2\x82"), U"a\uFFFD\uFFFD\uFFFD");
}

class DrawnUi : public Ui {
protected:
    // A black box over the whole reference area gives a known background, so bright pixels come
    // from what a test adds.
    DrawnUi() : Ui(Display::Offscreen) { Box(canvas_, {0, 0}, {1280, 720}, kBlack); }

    // Bitmap rows run downwards while points are counted upwards, so point y = 0 is read from row
    // 719.
    static Color At(const Bitmap& frame, Int2 point) { return frame.At(point.x, 719 - point.y).ToColor(); }

    /// The bounds of the pixels in `area` that are at least half bright.
    static Rect Ink(const Bitmap& frame, Rect area) {
        // Starts inside out, so the first bright pixel sets both corners. If there is none, the
        // inverted rectangle is what the caller gets.
        Rect ink{area.max, area.min};
        for (Vec2 p = area.min; p.y < area.max.y; ++p.y) {
            for (p.x = area.min.x; p.x < area.max.x; ++p.x) {
                // A pixel covers the area up to the next one, so a bright pixel at 24 puts the
                // edge at 25.
                if (At(frame, p).r > 0.5f) ink = {glm::min(ink.min, p), glm::max(ink.max, p + 1.0f)};
            }
        }
        return ink;
    }
};

TEST_F(DrawnUi, BoxesAreFilledRoundedFadedAndMaskedInOneBatchWithText) {
    Box(canvas_, {0, 0}, {100, 100}).Owner().Get<Image>()->fillAmount = 0.25f;
    Box(canvas_, {200, 0}, {100, 100}).Owner().Get<Image>()->radius = 50.0f;
    Box(canvas_, {400, 0}, {100, 100}).Add<CanvasGroup>().alpha = 0.5f;
    canvas_.AddChild("Label").Place(anchor::kBottomLeft, {0, 200}, {200, 100}).Add<Text>("H", TextStyle{.size = 36});
    RectTransform& window = canvas_.AddChild("Window").Place(anchor::kBottomLeft, {600, 0}, {40, 40});
    window.Add<Mask>();
    Box(window, {10, 10}, {100, 100});

    const Bitmap frame = graphics::CaptureScreen();
    EXPECT_EQ(Ink(frame, {{0, 0}, {150, 150}}), (Rect{{0, 0}, {25, 100}}));
    EXPECT_EQ(At(frame, {250, 50}).r, 1.0f);
    // About 64 from the centre of a disc with a radius of 50, so the corner must show the
    // background.
    EXPECT_EQ(At(frame, {205, 5}).r, 0.0f);
    EXPECT_NEAR(At(frame, {450, 50}).r, 0.5f, 0.01f);
    // The box starts 10 inside the window and is cut off where the window ends, at 640.
    EXPECT_EQ(Ink(frame, {{550, 0}, {750, 150}}), (Rect{{610, 10}, {640, 40}}));
    const Rect letter = Ink(frame, {{0, 200}, {200, 300}});
    EXPECT_LE(Distance(letter.Center(), {100, 250}), 1.0f);
    EXPECT_NEAR(letter.Size().y, 25.6f, 1.0f);
    // The background, the masked box, and all the rest.
    EXPECT_EQ(graphics::Stats().drawCalls, 3);
}

TEST_F(DrawnUi, TextIsStillDrawnWhenTheAtlasFillsUpInMidFrame) {
    const auto addLabel = [&](float x, float size) {
        canvas_.AddChild("Label")
            .Place(anchor::kBottomLeft, {x, 0}, {600, 720})
            .Add<Text>("M", TextStyle{.size = size});
    };
    addLabel(0, 50);
    // Forty sizes of a huge letter, placed beyond the right edge of the screen, come between the
    // two small labels. The label before them and the one after must both come out whole and equal
    // in size.
    for (float size = 600; size < 640; ++size) addLabel(2000, size);
    addLabel(600, 50);
    // Plain boxes are painted from a white stripe, which every page has, whatever its height.
    Box(canvas_, {1200, 0}, {40, 40}, Rgb(0xFF0000));

    const Bitmap frame = graphics::CaptureScreen();
    const Rect first = Ink(frame, {{250, 300}, {350, 400}});
    EXPECT_NEAR(first.Size().y, 35.5f, 1.0f);
    EXPECT_EQ(Ink(frame, {{850, 300}, {950, 400}}).Size(), first.Size());
    EXPECT_EQ(At(frame, {1220, 20}), Rgb(0xFF0000));
}

TEST_F(DrawnUi, AnOutlineSurroundsTheLettersOfATextTextureEvenly) {
    for (const float outline : {0.0f, 6.0f}) {
        // The outline width also sets the place: 0 puts the bare digit at the left, 6 puts the
        // outlined one at x = 300.
        Box(canvas_, {outline * 50, 0}, {128, 128}).Owner().Get<Image>()->texture =
            MakeTextTexture("7", {.size = 100, .outline = outline, .outlineColor = kWhite}, {128, 128});
    }
    const Bitmap frame = graphics::CaptureScreen();
    const Rect bare = Ink(frame, {{0, 0}, {128, 128}});
    const Rect outlined = Ink(frame, {{300, 0}, {428, 128}});
    EXPECT_LE(Distance(bare.Center(), {64, 64}), 2.0f);
    EXPECT_LE(Distance(outlined.Center(), bare.Center() + Vec2(300, 0)), 1.0f);
    // An outline of 6 above and 6 below adds 12 to the height.
    EXPECT_NEAR(outlined.Size().y, bare.Size().y + 12.0f, 1.0f);
}

TEST_F(DrawnUi, APictureThatStaysHiddenGivesBackItsCopyAndIsReadAgainWhenShown) {
    const auto pictureBox = [&](Vec2 corner, std::shared_ptr<Texture> texture) -> Image& {
        Image& image = *Box(canvas_, corner, {200, 200}).Owner().Get<Image>();
        image.texture = std::move(texture);
        return image;
    };
    Image& ball = pictureBox({0, 0}, Texture::Load("Pictures/Menu/Ball.png"));
    Image& trophy = pictureBox({300, 0}, Texture::Load("Pictures/Menu/ClubTrophy.png"));
    Image& painted = pictureBox({600, 0}, std::make_shared<Texture>(Bitmap({4, 4}, Rgb(0xFF0000))));
    const auto snapshot = [] {
        const Bitmap frame = graphics::CaptureScreen();
        // Copies the pixels out, as the bitmap is gone when this function returns.
        return std::vector<Pixel>(frame.Pixels(), frame.Pixels() + frame.Size().x * frame.Size().y);
    };
    const auto look = [&] {
        StepFor(Seconds(2.5));
        ReleaseHiddenPictures();
    };
    // Taken first, so that the pictures have been drawn once before they are hidden, and there is
    // something to compare with.
    const std::vector<Pixel> before = snapshot();

    for (Image* image : {&ball, &trophy, &painted}) image->Owner().SetActive(false);
    look();
    trophy.Owner().SetActive(true);  // Back before the next look, as on a page that is swapped for another.
    // The ball has now been hidden through two looks and must have given up its copy; the trophy
    // was shown in between and must have one.
    look();
    EXPECT_FALSE(ball.texture->IsUploaded());
    EXPECT_TRUE(trophy.texture->IsUploaded());
    EXPECT_TRUE(painted.texture->IsUploaded()) << "A picture made in memory has no file to be read again from.";

    for (Image* image : {&ball, &painted}) image->Owner().SetActive(true);
    // Drawing the ball brings its pixels back from the file, and the frame must equal the first
    // one exactly.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(ball.texture->IsUploaded());
}

}  // namespace
}  // namespace korvel
