/*
 * Draws small scenes and judges the renderer by the pixels that come back and by the counters in
 * graphics::Stats. The fixture sets a camera 5 units in front of the origin of a 128 by 64
 * picture; tests add quads and overlay painters, then capture a fresh frame or call Draw and
 * compare counters. The counters reveal what pixels cannot, such as whether a frame was drawn
 * again and with how many triangles. The last tests run with no display, where textures are still
 * counted but nothing is painted.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/errors.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

constexpr Color kRed = Rgb(0xFF0000), kGreen = Rgb(0x00FF00), kBlue = Rgb(0x0000FF);

// Takes the distance over red, green and blue together and leaves alpha out; in a single channel
// 0.03 is about 7 steps of 255. The unary plus prints a channel as a number and not as a
// character.
MATCHER_P(Shows, color, "") {
    *result_listener << "is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return Distance(Vec3(arg.ToColor()), Vec3(color)) < 0.03f;
}

/// Red above, blue below.
std::shared_ptr<Texture> TwoBands() {
    Bitmap image({1, 8}, kBlue);
    // Bitmap rows count from the top, so rows 0 to 3 of 8 are the upper half.
    for (int y = 0; y < 4; ++y) image.At(0, y) = Pixel::From(kRed);
    return std::make_shared<Texture>(image);
}

// Lets a test paint with a lambda. It runs when the engine paints, long after it was handed over,
// so what it captures by reference must still be alive then.
struct FunctionPainter : OverlayPainter {
    explicit FunctionPainter(std::function<void(Overlay&)> function) : paint(std::move(function)) {}
    void Paint(Overlay& overlay) override { paint(overlay); }
    std::function<void(Overlay&)> paint;
};

class Rendering : public EngineTest {
protected:
    // EngineTest is built first, then the members below and last this body, so the engine is there
    // for Object::Create and camera_ can already be moved.
    explicit Rendering(Display display = Display::Offscreen) : EngineTest({.display = display, .size = {128, 64}}) {
        camera_.Owner().SetPosition({0.0f, 0.0f, -5.0f});
    }

    static MeshRenderer& AddQuad(Vec3 position, Color tint, std::shared_ptr<Material> material) {
        auto& quad = Object::Create("Quad").Add<MeshRenderer>(Mesh::UprightQuad(), std::move(material));
        quad.Owner().SetPosition(position);
        quad.tint = tint;
        return quad;
    }

    /// The pixel of a fresh frame that the point falls on.
    Pixel At(Vec3 point) const {
        const Int2 pixel = camera_.WorldToScreenPoint(point);
        // WorldToScreenPoint counts y from the bottom and the bitmap from the top: in a picture 64
        // high, y = 48 is read from row 64 - 1 - 48 = 15.
        return graphics::CaptureScreen().At(pixel.x, screen::Size().y - 1 - pixel.y);
    }

    Camera& camera_ = Object::Create("Camera").Add<Camera>();
    std::shared_ptr<Material> unlit_ = std::make_shared<Material>("Shaders/Unlit.glsl");
};

TEST_F(Rendering, AFrameHoldsWhatTheCameraSeesWhereItSaysItIs) {
    AddQuad({2.0f, 1.0f, 0.0f}, kRed, unlit_);
    // Seen from z = -5 this falls on the same pixel as the red quad, since 2 / 5 = 2.4 / 6 and 1 /
    // 5 = 1.2 / 6. It is added later, so only a comparison of depths keeps the red one in front.
    AddQuad({2.4f, 1.2f, 1.0f}, kBlue, unlit_);
    AddQuad({-2.0f, 1.0f, 0.0f}, kBlue, unlit_).Owner().SetRotation(YawRotation(180.0f));
    AddQuad({-2.0f, -1.0f, 0.0f}, kBlue, unlit_).Owner().SetLayer(Layer("Hidden"));
    AddQuad({2.0f, -1.0f, 0.0f}, kBlue, unlit_).Owner().SetActive(false);
    AddQuad({0.0f, 0.0f, 0.0f}, WithAlpha(kRed, 0.5f), std::make_shared<Material>("Shaders/Unlit.glsl", Blend::Alpha));
    camera_.cullingMask = Layer("Default");
    camera_.backgroundColor = kGreen;

    EXPECT_GT(camera_.WorldToScreenPoint({2.0f, 1.0f, 0.0f}).x, 64.0f);
    EXPECT_GT(camera_.WorldToScreenPoint({2.0f, 1.0f, 0.0f}).y, 32.0f);
    EXPECT_THAT(At({2.0f, 1.0f, 0.0f}), Shows(kRed)) << "the nearer of two";
    EXPECT_THAT(At({-2.0f, 1.0f, 0.0f}), Shows(kGreen)) << "a back face";
    EXPECT_THAT(At({-2.0f, -1.0f, 0.0f}), Shows(kGreen)) << "another layer";
    EXPECT_THAT(At({2.0f, -1.0f, 0.0f}), Shows(kGreen)) << "an inactive object";
    // Half of red over half of green leaves about 128 in both channels, which is 0x80.
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), Shows(Rgb(0x808000))) << "half see-through";
}

TEST_F(Rendering, EqualMeshesShareACallAndThoseOutOfSightCostNothing) {
    // Three of these are in view; the one at x = 50 is far to the side, and the next quad, at z =
    // -9, is behind the camera. That leaves 3 * 2 = 6 triangles.
    for (const float x : {-2.0f, 0.0f, 2.0f, 50.0f}) AddQuad({x, 0.0f, 0.0f}, kRed, unlit_);
    AddQuad({0.0f, 0.0f, -9.0f}, kRed, unlit_);
    engine->Draw();  // The first frame draws everything, to compile the shaders.
    // The small move makes the picture differ, since an unchanged one would not be drawn again and
    // would leave nothing to measure.
    camera_.Owner().SetPosition({0.0f, 0.0f, -5.1f});
    engine->Draw();
    EXPECT_EQ(graphics::Stats().drawCalls, 1);
    EXPECT_EQ(graphics::Stats().triangles, 6);
}

TEST_F(Rendering, AFrameIsDrawnAgainOnlyWhenSomethingInItHasChanged) {
    MeshRenderer& quad = AddQuad({0.0f, 0.0f, 0.0f}, kWhite, unlit_);
    const auto texture = TwoBands();
    unlit_->SetTexture("_MainTex", texture);
    Rect label{{10.0f, 10.0f}, {20.0f, 20.0f}};
    // The label is captured by reference and read at each Paint, so moving it changes the overlay
    // without any component being told.
    Object::Create("Label").Add<FunctionPainter>([&](Overlay& overlay) { overlay.AddRect({}, label, kRed); });
    const auto drawn = [] {
        Engine::Current().Draw();
        return graphics::Stats().framesDrawn;
    };
    int count = drawn();
    EXPECT_EQ(drawn(), count) << "nothing changed";

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a moved object",
         [&] {
             quad.Owner().SetPosition({0.5f, 0.0f, 0.0f});
         }},
        {"another tint", [&] { quad.tint = kGreen; }},
        {"a material's colour", [&] { unlit_->SetColor("_Color", kBlue); }},
        {"a patched texture",
         [&] {
             texture->Update({0, 0}, Bitmap({1, 1}, kGreen));
         }},
        {"a moved label", [&] { label.max.x = 30.0f; }},
        {"a camera's view", [&] { camera_.fieldOfView = 50.0f; }},
        {"a light", [&] { Object::Create("Sun").Add<Light>(); }},
        {"the screen's size",
         [&] {
             screen::Resize({100, 64});
         }},
        {"the quality", [&] { quality::SetLevel(quality::Level() == 0 ? 1 : 0); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Exactly one more frame per change. The second Draw must add none, which rules out that
        // something simply keeps redrawing.
        EXPECT_EQ(drawn(), ++count) << what;
        EXPECT_EQ(drawn(), count) << what << ", seen once";
    }
}

TEST_F(Rendering, TheTimeRedrawsOnlyWhatMovesWithItAndNothingInAPause) {
    AddQuad({0.0f, 0.0f, 0.0f}, kWhite, unlit_);
    int count = 0;
    const auto drawnAfter = [&](float scale) {
        Time::SetScale(scale);
        engine->Step(0.1);
        engine->Draw();
        return graphics::Stats().framesDrawn;
    };
    // The comma operator runs two frames and keeps the second count, so whatever the first frame
    // sets off is over before the still picture is measured.
    count = (drawnAfter(1.0f), drawnAfter(1.0f));
    EXPECT_EQ(drawnAfter(1.0f), count) << "a still picture";

    AddQuad({1.0f, 0.0f, 0.0f}, kWhite, std::make_shared<Material>("Shaders/Stadium/Flag.glsl"));
    // Counted after the flag's own first frame, so the one extra frame on the next line can only
    // come from time passing.
    count = drawnAfter(1.0f);
    EXPECT_EQ(drawnAfter(1.0f), count + 1) << "a flag waves";
    // The first paused frame may still differ from the last moving one; only the frame after it
    // has to be equal.
    count = drawnAfter(0.0f);
    EXPECT_EQ(drawnAfter(0.0f), count) << "a paused flag";
}

TEST_F(Rendering, AMovingPartOfTheOverlayIsRedrawnAloneAndLeavesNothingBehind) {
    MeshRenderer& quad = AddQuad({0.0f, 0.0f, 0.0f}, kBlue, unlit_);
    quad.Owner().SetLocalScale(Vec3(3.0f));
    camera_.backgroundColor = kGreen;
    Rect moving{{10.0f, 10.0f}, {20.0f, 20.0f}};
    Object::Create("Labels").Add<FunctionPainter>([&](Overlay& overlay) {
        // The panel is half see-through, so painting it again without first restoring what lies
        // beneath would brighten it with each draw.
        overlay.AddRect({}, {{50.0f, 20.0f}, {110.0f, 50.0f}}, WithAlpha(kWhite, 0.5f));
        overlay.AddRect({}, moving, kRed);
    });
    const auto trianglesDrawnWith = [&](Vec2 corner) {
        moving = {corner, corner + 10.0f};
        engine->Draw();
        return graphics::Stats().triangles;
    };
    engine->Draw();
    quad.Owner().SetPosition({0.1f, 0.0f, 0.0f});
    // The two overlay rectangles make 4 triangles; more than 4 means that the quad in the scene
    // was drawn as well. That is expected for the frame that shows the move and for the one after
    // it, and from then on the cameras' picture is reused.
    EXPECT_GT(trianglesDrawnWith({10.0f, 0.0f}), 4) << "the cameras' picture moved";
    EXPECT_GT(trianglesDrawnWith({30.0f, 30.0f}), 4) << "what they drew while moving was not kept";

    // The square lies over the panel, then clear of it, and last partly outside the screen, with x
    // from -5 to 5 and y from 58 to 68 in a height of 64.
    for (const Vec2& corner : {Vec2(60.0f, 30.0f), Vec2(100.0f, 2.0f), Vec2(-5.0f, 58.0f)}) {
        EXPECT_EQ(trianglesDrawnWith(corner), 4) << "only the overlay is drawn again";
        // The initialisers run from left to right, so the frame built from reused parts is read
        // before CaptureScreen draws a complete one to compare it with.
        const Bitmap shown = graphics::LastFrame(), fresh = graphics::CaptureScreen();
        int differences = 0;
        for (int y = 0; y < shown.Size().y; ++y) {
            for (int x = 0; x < shown.Size().x; ++x) {
                const Pixel a = shown.At(x, y), b = fresh.At(x, y);
                differences += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        EXPECT_EQ(differences, 0) << "with the red square at " << corner.x << ", " << corner.y;
    }
}

TEST_F(Rendering, AMaterialOverridesTheGlobalsAndACopyIsItsOwn) {
    // unlit_ sets no colour of its own, so its quad takes this one.
    ShaderGlobals().SetColor("_Color", kGreen);
    // Copies the material and not the pointer, so the colour and texture set on the copy must not
    // reach unlit_.
    const auto copy = std::make_shared<Material>(*unlit_);
    copy->SetColor("_Color", kWhite);
    copy->SetTexture("_MainTex", TwoBands());
    AddQuad({-3.0f, 0.0f, 0.0f}, kWhite, unlit_);
    AddQuad({2.0f, 0.0f, 0.0f}, kWhite, copy).Owner().SetLocalScale(Vec3(4.0f));

    EXPECT_THAT(At({-3.0f, 0.0f, 0.0f}), Shows(kGreen));
    EXPECT_THAT(At({2.0f, 1.0f, 0.0f}), Shows(kRed));
    EXPECT_THAT(At({2.0f, -1.0f, 0.0f}), Shows(kBlue));
}

TEST_F(Rendering, ASkeletonMovesTheMeshAndIsAskedOnlyWhenInSight) {
    MeshData data = Mesh::UprightQuad()->Geometry();
    // All four corners follow joints 0 and 1 with half the weight each. Joint 0 stays and joint 1
    // moves up by 2, so the quad appears 0.5 * 0 + 0.5 * 2 = 1 higher and its old place is empty.
    data.joints.assign(4, {0, 1, 0, 0});
    data.weights.assign(4, {0.5f, 0.5f, 0.0f, 0.0f});
    auto& body = Object::Create("Body").Add<SkinnedMeshRenderer>(std::make_shared<Mesh>(data), unlit_);
    const std::array joints{Mat4(1.0f), ComposeMatrix({0.0f, 2.0f, 0.0f}, kNoRotation, Vec3(1.0f))};
    int timesAsked = 0;
    // Counts the call and returns a view of the local array, which has to outlive the drawing
    // below.
    body.palette = [&] { return ++timesAsked, std::span<const Mat4>(joints); };

    EXPECT_THAT(At({0.0f, 1.0f, 0.0f}), Shows(kWhite));
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), Shows(kBlack));

    // The captures above asked for the palette, so the count starts afresh before the body moves
    // out of sight.
    timesAsked = 0;
    body.Owner().SetPosition({80.0f, 0.0f, 0.0f});
    engine->Draw();
    EXPECT_EQ(timesAsked, 0);
}

TEST_F(Rendering, ASmallFigureIsDrawnWithItsLightMesh) {
    MeshData half = Mesh::UprightQuad()->Geometry();
    // Three indices are one triangle, so the triangle count tells which mesh was drawn: 2 for the
    // full one, 1 for the light one.
    half.indices.resize(3);
    MeshRenderer& figure = AddQuad({0.0f, 0.0f, -3.0f}, kRed, unlit_);
    figure.lightMesh = std::make_shared<Mesh>(half);
    // With the camera at z = -5 the figure is 2 units away and then 15.
    for (const auto& [z, triangles] : {std::pair{-3.0f, 2}, {10.0f, 1}}) {
        figure.Owner().SetPosition({0.0f, 0.0f, z});
        engine->Draw();
        EXPECT_EQ(graphics::Stats().triangles, triangles);
    }
}

TEST_F(Rendering, LightsFogAndShadowsShadeASurface) {
    const auto lit = std::make_shared<Material>();
    AddQuad({0.0f, 0.0f, 0.0f}, kWhite, lit).Owner().SetLocalScale(Vec3(20.0f));
    // Stands behind the camera, which is moved to z = -7 next, so the picture can show its shadow
    // on the large quad but never the quad itself.
    AddQuad({-2.0f, 0.0f, -8.0f}, kWhite, lit).castsShadows = true;
    camera_.Owner().SetPosition({0.0f, 0.0f, -7.0f});
    RenderSettings::Current().ambientColor = kBlack;
    Light& sun = Object::Create("Sun").Add<Light>();
    sun.color = kRed;
    sun.castsShadows = true;
    EXPECT_THAT(At({-2.0f, 0.0f, 0.0f}), Shows(kRed)) << "no shadows at the default level";

    // This level turns shadows on; the point at x = 2 lies outside the shadow and stays red.
    quality::SetLevel(2);
    EXPECT_THAT(At({-2.0f, 0.0f, 0.0f}), Shows(kBlack));
    EXPECT_THAT(At({2.0f, 0.0f, 0.0f}), Shows(kRed));

    Light& spot = Object::Create("Spot").Add<Light>(LightType::Spot);
    spot.Owner().SetPosition({3.0f, 0.0f, -3.0f});
    spot.color = kGreen;
    spot.range = 100.0f;
    EXPECT_THAT(At({3.0f, 0.0f, 0.0f}), Shows(Rgb(0xFFFF00)));
    // From the spot at (3, 0, -3) this point lies 45 degrees off the line to the lit one, so only
    // the sun's red reaches it.
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), Shows(kRed)) << "outside the cone";

    // Replaces the settings as a whole, so those not named here return to their defaults. The
    // surface is 7 units away, beyond the fog's end at 2, and takes the fog's colour entirely.
    RenderSettings::Current() = {.fogColor = kBlue, .fogStart = 1.0f, .fogEnd = 2.0f};
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), Shows(kBlue));
}

TEST_F(Rendering, TheOverlayLiesOnTopWithinItsScissorAtAnySize) {
    camera_.backgroundColor = kGreen;
    const auto bands = TwoBands();
    Object::Create("Painter").Add<FunctionPainter>([&](Overlay& overlay) {
        // Overlay y counts from the bottom and bitmap rows from the top, so a scissor from 0 to 56
        // covers rows 8 to 63 of 64: row 4 is cut off and row 60 is not. Column 40 lies beyond its
        // right edge at 32.
        overlay.AddRect({.texture = bands.get(), .scissor = Rect{{0, 0}, {32, 56}}}, {{0, 0}, overlay.Size()});
    });
    // The overlay keeps its units at either scale, so the same spots are found at scaled pixel
    // positions.
    for (const int scale : {1, 2}) {
        const Bitmap frame = graphics::CaptureScreen(scale);
        ASSERT_EQ(frame.Size(), Int2(128, 64) * scale);
        EXPECT_THAT(frame.At(16 * scale, 4 * scale), Shows(kGreen));
        EXPECT_THAT(frame.At(16 * scale, 16 * scale), Shows(kRed));
        EXPECT_THAT(frame.At(16 * scale, 60 * scale), Shows(kBlue));
        EXPECT_THAT(frame.At(40 * scale, 60 * scale), Shows(kGreen));
    }
    screen::Resize({50, 90});
    EXPECT_EQ(graphics::CaptureScreen().Size(), Int2(50, 90));
}

TEST_F(Rendering, RenderTexturesKeepWhatWasDrawnTheRightWayUp) {
    MeshRenderer& quad = AddQuad({0.0f, 1.5f, 0.0f}, kRed, unlit_);
    RenderTexture photo({32, 32});
    camera_.RenderTo(photo);
    // With the quad gone, red can only come from what the texture kept.
    quad.Owner().Destroy();

    EXPECT_THAT(photo.Read().At(16, 8), Shows(kRed));
    // Row 24 mirrors row 8 in a picture 32 high, so a photo kept upside down would show red here.
    EXPECT_THAT(photo.Read().At(16, 24), Shows(kBlack));
}

TEST_F(Rendering, ATextureCanBePatchedBeforeAndAfterItsUpload) {
    const auto texture = std::make_shared<Texture>(Bitmap({4, 4}, kBlack));
    unlit_->SetTexture("_MainTex", texture);
    AddQuad({0.0f, 0.0f, 0.0f}, kWhite, unlit_).Owner().SetLocalScale(Vec3(4.0f));
    for (const Color& color : {kRed, kBlue}) {
        // The first round patches a texture that has not been drawn yet, the second one that has.
        // Starting at (2, 0), the patch covers the upper right quarter, and the upper left must
        // stay black.
        texture->Update({2, 0}, Bitmap({2, 2}, color));
        EXPECT_THAT(At({1.0f, 1.0f, 0.0f}), Shows(color));
        EXPECT_THAT(At({-1.0f, 1.0f, 0.0f}), Shows(kBlack));
    }
}

TEST_F(Rendering, MoreEqualMeshesThanOneCallHoldsAreAllDrawnInTheirPlaces) {
    constexpr int kCount = 300;
    // All 300 share one place and only the last is blue, so blue shows only if none is lost and
    // their order holds when they are split over several calls.
    for (int i = 0; i < kCount; ++i) AddQuad({0.0f, 0.0f, 0.0f}, i + 1 < kCount ? kRed : kBlue, unlit_);
    AddQuad({2.0f, 0.0f, 0.0f}, kGreen, unlit_);
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), Shows(kBlue)) << "the last of them, drawn over the others";
    EXPECT_THAT(At({2.0f, 0.0f, 0.0f}), Shows(kGreen)) << "one beyond them";
}

/// How far apart two pictures of the same size are: the mean and the largest difference of a channel, out of 255.
std::pair<double, int> Difference(const Bitmap& first, const Bitmap& second) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(first.Pixels());
    const auto* b = reinterpret_cast<const std::uint8_t*>(second.Pixels());
    // Four bytes per pixel, alpha included. The count comes from the first picture alone, so a
    // smaller second one would be read past its end.
    const std::size_t count = static_cast<std::size_t>(first.Size().x) * first.Size().y * 4;
    double sum = 0.0;
    int largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Both bytes are promoted to int before the subtraction, so 10 - 250 gives -240 and does
        // not wrap around.
        const int difference = std::abs(a[i] - b[i]);
        sum += difference;
        largest = std::max(largest, difference);
    }
    return {sum / static_cast<double>(count), largest};
}

TEST_F(Rendering, ACompressedPictureLooksLikeItsPngNearAndFar) {
    auto material = std::make_shared<Material>("Shaders/Unlit.glsl");
    MeshRenderer& quad = AddQuad({0.0f, 0.0f, 0.0f}, kWhite, material);
    // Mesa's OpenGL ES reads both formats as phones do, though the desktop draws the PNGs.
    for (const char* picture : {"Pictures/Stadium/Adverts.png", "Pictures/Footballer/Details.png"}) {
        for (const CompressedFormat format : {CompressedFormat::Etc2, CompressedFormat::Astc}) {
            const std::string compressed = Texture::CompressedPath(picture, format);
            for (const float scale : {7.0f, 0.4f}) {
                quad.Owner().SetLocalScale(Vec3(scale));
                material->SetTexture("_MainTex", Texture::Load(picture));
                const Bitmap original = graphics::CaptureScreen();
                material->SetTexture("_MainTex", Texture::FromKtx(assets::ReadFile(compressed), compressed));
                // The mean catches a shift across the picture and the largest difference a single
                // wrong spot: one channel off by 200 among 128 * 64 * 4 = 32768 bytes adds only
                // about 0.006 to the mean.
                const auto [mean, largest] = Difference(original, graphics::CaptureScreen());
                EXPECT_LT(mean, 3.0) << compressed << " at " << scale;
                EXPECT_LT(largest, 96) << compressed << " at " << scale;
            }
        }
    }
}

class RenderingWithoutDisplay : public Rendering {
protected:
    RenderingWithoutDisplay() : Rendering(Display::None) {}
};

TEST_F(RenderingWithoutDisplay, NothingIsDecodedOrPaintedButTexturesAreCounted) {
    // Takes a function in place of a bitmap. It throws when called, so a decoding anywhere in the
    // test makes it fail.
    auto texture = std::make_shared<Texture>([]() -> Bitmap { throw std::logic_error("decoded"); });
    unlit_->SetTexture("_MainTex", texture);
    AddQuad({0.0f, 0.0f, 0.0f}, kWhite, unlit_);
    Object::Create("Painter").Add<FunctionPainter>([](Overlay&) { FAIL() << "painted"; });
    {
        // Lives only inside this block, so the count is 2 with it and falls back to 1 when it is
        // destroyed.
        RenderTexture photo({8, 8});
        camera_.RenderTo(photo);
        engine->Draw();
        EXPECT_EQ(graphics::Stats().liveTextures, 2);
    }
    EXPECT_EQ(graphics::Stats().liveTextures, 1);
}

TEST_F(RenderingWithoutDisplay, PicturesSurviveAFileAndBadOnesAreNamed) {
    // Neither of the two folders exists yet, so SavePng has to create them.
    const std::string path = dataFolder.Path() + "/new/folder/picture.png";
    Bitmap image({3, 2}, kRed);
    // Four different channel values show a swapped order or a lost alpha, which plain red would
    // partly hide.
    image.At(2, 1) = {1, 2, 3, 4};
    image.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(Bitmap::Decode(bytes, path).At(2, 1), image.At(2, 1));

    // Matches a callable that throws FatalError with the given text in its message, here the name
    // of the picture at fault.
    const auto names = [](const char* text) { return testing::ThrowsMessage<FatalError>(testing::HasSubstr(text)); };
    testing::internal::CaptureStderr();
    EXPECT_THAT([&] { Bitmap::Decode(bytes.substr(0, 20), "Torn.png"); }, names("Torn.png"));
    // Byte 16 is where the width begins in a PNG header; "?" is 0x3F there, which turns the width
    // of 3 into more than a billion and also breaks the checksum.
    EXPECT_THAT([&] { Bitmap::Decode(std::string(bytes).replace(16, 1, "?"), "Spoilt.png"); }, names("Spoilt.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the decoder must not add a line to ours";
    // path is a regular file by now, so no folder can be made below it.
    EXPECT_THAT([&] { image.SavePng(path + "/below/a/file.png"); }, names("file.png"));
    EXPECT_THAT([] { Texture::Load("Pictures/Absent.png"); }, names("Absent.png"));
    const std::string compressed =
        assets::ReadFile(Texture::CompressedPath("Pictures/Stadium/Wear.png", CompressedFormat::Etc2));
    // The first cut ends inside the header, the second takes only the last byte, and the third
    // keeps the length and alters one byte.
    EXPECT_THAT([&] { Texture::FromKtx(compressed.substr(0, 60), "Torn.ktx"); }, names("Torn.ktx"));
    EXPECT_THAT([&] { Texture::FromKtx(compressed.substr(0, compressed.size() - 1), "Short.ktx"); },
                names("Short.ktx"));
    EXPECT_THAT([&] { Texture::FromKtx(std::string(compressed).replace(28, 1, "?"), "Odd.ktx"); }, names("Odd.ktx"));
    // The untouched bytes have to load, as otherwise the three failures above would say nothing
    // about the damage.
    EXPECT_NO_THROW(Texture::FromKtx(compressed, "Whole.ktx"));
    EXPECT_THAT([] { Material("Shaders/Absent.glsl"); }, names("Absent.glsl"));
}

}  // namespace
}  // namespace korvel
