/*
 * Loads the real stadium scene and checks its cameras, light, shadows, materials and tool scenes.
 * The base fixture runs without a display and reads state directly, while the derived one renders
 * offscreen and judges captured pixels. Film places the shared main camera as a named camera
 * preset would, so a test that wants another angle or zoom must change it after that call. The
 * pixel tests depend on the frame being 320 x 180.
 */
#include "content/stadium/stadium.h"

#include <filesystem>

#include "content/stadium/tool_scenes.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "match/flow/pitch.h"
#include "presentation/cameras/match_camera.h"
#include "presentation/graphics/cameras.h"
#include "presentation/graphics/material_switcher.h"
#include "presentation/graphics/time_of_day.h"
#include "support/game_test.h"

namespace korvel::content {
namespace {

using namespace match::pitch;
using namespace presentation;

// The names double as file names: Film loads "Cameras/<name>.json" for each.
constexpr std::array kCameras{"Stadium", "Broadcast", "Tele", "StadiumHigh", "Corner"};

class Stadium : public GameTest {
protected:
    // The morning template is awaited after the scene, so each test begins in the same light. The
    // culling mask limits the camera to the Default layer.
    explicit Stadium(Display display = Display::None) : GameTest({.display = display, .size = {320, 180}}) {
        Await(scene::Load(kStadiumScene));
        Await(TimeOfDaySystem::Current()->LoadTemplate(DayTimes::Morning));
        camera_.cullingMask = Layer("Default");
        camera_.clearMode = ClearMode::Sky;
    }

    // Asks the preset for its pose at the target and copies it to the main camera at once, without
    // any smoothing. The preset's zoom is used as the field of view.
    void Film(const std::string& cameraName, Vec3 target) {
        const CameraPose pose = Data::Load("Cameras/" + cameraName + ".json").As<MatchCamera>().Behave(target);
        camera_.Owner().SetPosition(pose.position);
        camera_.Owner().SetRotation(pose.rotation);
        camera_.fieldOfView = pose.zoom;
    }

    // Initialised before the constructor body runs, so the main camera must exist as soon as
    // GameTest is built and must survive the loading of the stadium.
    Camera& camera_ = MainCamera::Current()->GetCamera();
};

TEST_F(Stadium, EveryCameraKeepsTheBallWellInsideThePicture) {
    for (const Int2& size : {Int2(1280, 720), Int2(1024, 768)}) {
        screen::Resize(size);
        for (const char* name : kCameras) {
            // One counter walks a grid of 5 x 5 spots at two heights. Place 37 gives 37 % 5 = 2,
            // half the length, 37 / 5 % 5 = 2, half the width, and 37 / 25 = 1, a height of 6: the
            // centre of the pitch, in the air.
            for (int place = 0; place < 5 * 5 * 2; ++place) {
                const Vec3 ball{kLength * (place % 5) / 4.0f, 6.0f * (place / 25), kWidth * (place / 5 % 5) / 4.0f};
                Film(name, ball);
                // Dividing by the window size gives a share from 0 to 1, so the same margin of 8
                // percent holds for both shapes. At 1280 pixels wide the ball must stay between
                // about 102 and 1178.
                const Vec2 share = Vec2(camera_.WorldToScreenPoint(ball)) / Vec2(size);
                EXPECT_TRUE((Rect{Vec2(0.08f), Vec2(0.92f)}.Contains(share))) << fmt::format("{} {}", name, ball);
            }
        }
    }
}

TEST_F(Stadium, TheLightFollowsTheQualityLevel) {
    TimeOfDaySystem& system = *TimeOfDaySystem::Current();
    const auto timeOfDay = std::make_shared<TimeOfDayTemplate>();
    // Only two entries are filled in, one for the level in force at the start and one for level 3,
    // with different intensities so that the switch can be seen.
    timeOfDay->entries[1].lightIntensity = 1.0f;
    timeOfDay->entries[3] = {.ambientColor = kWhite,
                             .fogEnd = 30.0f,
                             .lightIntensity = 3.0f,
                             .spotLightIntensity = 4.0f,
                             .lightRotation = {90.0f, 0.0f, 0.0f},
                             .playerFakeShadowPower = 0.25f};
    system.ApplyTemplate(timeOfDay);
    EXPECT_EQ(system.mainLight.intensity, 1.0f);

    // The template is not applied again. The system has to notice the new level by itself within
    // one frame.
    quality::SetLevel(3);
    Step();
    EXPECT_EQ(system.mainLight.intensity, 3.0f);
    // A turn of 90 degrees about the x axis points the light straight down. The tolerance covers
    // the rounding in the rotation.
    EXPECT_NEAR(system.mainLight.Owner().Forward().y, -1.0f, 1e-4f);
    EXPECT_EQ(system.spotLight.back()->intensity, 4.0f);
    EXPECT_EQ(RenderSettings::Current().ambientColor, kWhite);
    EXPECT_EQ(RenderSettings::Current().fogEnd, 30.0f);
    EXPECT_EQ(ShaderGlobals().GetFloat("_ConstantPower"), 0.25f);
}

TEST_F(Stadium, ShadowsAreHandedOutInARingAndShownAgain) {
    ShadowRenderer& shadows = *ShadowRenderer::Current();
    Object& first = shadows.Get();
    // Hidden on purpose, so the last check shows that handing a shadow out again also turns it
    // back on.
    first.SetActive(false);
    // The first shadow is already taken, so poolSize - 1 further calls must give others. The call
    // after those wraps round to the first.
    for (int i = 1; i < shadows.poolSize; ++i) EXPECT_NE(&shadows.Get(), &first);
    EXPECT_EQ(&shadows.Get(), &first);
    EXPECT_TRUE(first.IsActiveSelf());
}

TEST_F(Stadium, APlatformGetsItsOwnMaterialOrElseTheDefault) {
    const auto usual = std::make_shared<Material>(), special = std::make_shared<Material>();
    // The first row names the platform the test runs on, so its override applies. The second names
    // one that does not match and falls back to the default.
    for (const auto& [platform, expected] : {std::pair{device::PlatformName(), special}, {"Abacus", usual}}) {
        // The renderer and the overrides are set inside the builder, because the material is
        // checked as soon as Instantiate returns, with no frame in between.
        const Object& object = scene::Instantiate("Switched", [&](Object& root) {
            root.Add<MeshRenderer>();
            auto& switcher = root.Add<PlatformDependentMaterialSwitcher>();
            switcher.defaultMaterial = usual;
            switcher.overrides = {{platform, special}};
        });
        EXPECT_EQ(object.Get<MeshRenderer>()->material, expected);
    }
}

TEST_F(Stadium, TheBenchmarksListsSwitchLightsAndQuality) {
    Benchmark& benchmark = *Await(LoadBenchmarkScene());
    Step();
    const Light& point = *benchmark.pointLights.front();
    // Reads, in this order, whether the point light is on, whether it casts shadows and whether
    // the directional light does.
    const auto state = [&] {
        return std::tuple(point.IsEnabled(), point.castsShadows, benchmark.directionalLight.castsShadows);
    };
    EXPECT_EQ(state(), std::tuple(false, false, true));
    EXPECT_EQ(quality::Level(), 0);

    benchmark.benchmarkDropdown.SetValue(1);
    EXPECT_EQ(state(), std::tuple(true, false, false));
    benchmark.benchmarkDropdown.SetValue(3);
    // Calls the switch directly instead of through the dropdown. It moves on from entry 3, so the
    // state read next belongs to entry 4.
    benchmark.Set(4);
    EXPECT_EQ(state(), std::tuple(true, true, true));
    benchmark.qualityDropdown.SetValue(2);
    EXPECT_EQ(quality::Level(), 2);
}

TEST_F(Stadium, TheDirtGeneratorNeverOverwritesAnEarlierPicture) {
    for (int run = 0; run < 2; ++run) {
        // Both runs start from the same seed, so the second repeats the random draws of the first
        // and would clash with it if names hung on those alone.
        random::Seed(7);
        BuildDirtScene().poolSize = 2;
        Step();
    }
    const std::filesystem::directory_iterator files(dataFolder.Path() + "/Arts/Textures/StaticDirtTextures");
    // A default-constructed directory iterator marks the end, so this counts the entries of the
    // folder itself.
    EXPECT_EQ(std::distance(files, {}), 2);
}

class StadiumPicture : public Stadium {
protected:
    StadiumPicture() : Stadium(Display::Offscreen) { quality::SetLevel(0); }

    Color At(Vec3 point) const {
        // Screen y counts from the bottom and bitmap rows from the top, so the row is flipped: at
        // a height of 180, y = 0 is row 179. Each call captures a new frame, and the point must
        // lie inside the picture.
        const Int2 pixel = camera_.WorldToScreenPoint(point);
        return graphics::CaptureScreen().At(pixel.x, screen::Size().y - 1 - pixel.y).ToColor();
    }

    // Green has to beat the stronger of red and blue by a quarter. (0.2, 0.5, 0.3) passes, as 0.5
    // is more than 0.375.
    static bool IsGrass(Color color) { return color.g > 1.25f * std::max(color.r, color.b); }
};

TEST_F(StadiumPicture, NoCameraShowsAVoidOrHasTheBallHidden) {
    // A loud magenta replaces the sky, so a gap in the scenery shows up as pixels of exactly this
    // colour.
    constexpr Color kVoid = Rgb(0xFF00FF);
    camera_.clearMode = ClearMode::SolidColor;
    camera_.backgroundColor = kVoid;
    for (const char* name : kCameras) {
        // Negative coordinates lie outside the pitch, where a camera swings furthest and is most
        // likely to look past or through the stands.
        for (const Vec2& place : {Vec2(-3, -2), Vec2(40, -1.5f), Vec2(88, -2), Vec2(-3, 62), Vec2(88, 62)}) {
            const Vec3 ball{place.x, 0.0f, place.y};
            SCOPED_TRACE(fmt::format("{} {}", name, ball));
            Film(name, ball);
            // No ball is placed. Grass at its spot means that nothing stands between it and the
            // camera.
            EXPECT_TRUE(IsGrass(At(ball)));
            const Bitmap frame = graphics::CaptureScreen();
            EXPECT_EQ(std::count(frame.Pixels(), frame.Pixels() + 320 * 180, Pixel::From(kVoid)), 0);
        }
    }
}

TEST_F(StadiumPicture, ATackleScuffsTheGrassWhereItHappened) {
    const Vec3 place{25.0f, 0.0f, 12.0f}, furrow = place + kRight * 1.3f;
    Film("Stadium", place);
    // Narrows the view and aims straight at the tackle, so the furrow covers enough pixels to be
    // sampled. This has to follow Film, which sets both rotation and field of view.
    camera_.fieldOfView = 14.0f;
    camera_.Owner().SetRotation(LookRotation(place - camera_.Owner().Position()));
    const Color before = At(furrow);
    DirtRenderer::Current()->SetPosition(DirtRenderer::kTackleMark, place, YawRotation(90.0f));
    const Color after = At(furrow);
    // Bare earth is redder than grass. Comparing red to green leaves out a change that only makes
    // the spot brighter or darker.
    EXPECT_GT(after.r / after.g, before.r / before.g + 0.05f);
}

TEST_F(StadiumPicture, EachTimeOfDayDrawsAndLooksDifferent) {
    Film("Broadcast", kCentreSpot + kUp * 25.0f);
    std::vector<Vec3> looks;
    for (const DayTimes time : kEnumValues<DayTimes>) {
        Await(TimeOfDaySystem::Current()->LoadTemplate(time));
        const Bitmap frame = graphics::CaptureScreen();
        Vec3 sum(0.0f);
        // Sums all 57,600 pixels, so that the division below gives the mean colour of the picture.
        std::for_each_n(frame.Pixels(), 320 * 180, [&](Pixel pixel) { sum += Vec3(pixel.ToColor()); });
        // Each mean is held against all the earlier ones and stored only afterwards, or it would
        // be compared with itself at a distance of zero.
        for (const Vec3& other : looks) EXPECT_GT(Distance(sum / (320.0f * 180.0f), other), 0.04f) << ToString(time);
        looks.push_back(sum / (320.0f * 180.0f));
    }
}

}  // namespace
}  // namespace korvel::content
