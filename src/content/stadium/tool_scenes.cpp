/*
 * Sets up the scenes in which the image tools work. The benchmark and the grass picture load the
 * real stadium through ShowStadium, which also places the main camera, and then add their own
 * component. The dirt scene needs no stadium: it builds a root with a decal camera and the lawn's
 * mark templates, and so returns at once instead of as a task.
 */
#include "content/stadium/tool_scenes.h"

#include "content/stadium/scenery.h"
#include "content/stadium/stadium.h"
#include "content/theme/widgets.h"
#include "engine/core/screen.h"
#include "foundation/loading/loaders.h"
#include "match/flow/pitch.h"
#include "presentation/graphics/cameras.h"
#include "presentation/graphics/time_of_day.h"

namespace korvel::content {
namespace {

using namespace match::pitch;
using namespace presentation;

// The order matters: the stadium's scene brings the TimeOfDaySystem that the second step asks for.
// The camera is changed last, and callers adjust it further once they have it.
Task<Camera*> ShowStadium(DayTimes time, Vec3 from, Quat facing) {
    co_await scene::Load(kStadiumScene);
    co_await TimeOfDaySystem::Current()->LoadTemplate(time);
    Camera& camera = MainCamera::Current()->GetCamera();
    camera.cullingMask = GraphicLoaders::Current().renderLayer;
    camera.clearMode = ClearMode::Sky;
    camera.Owner().SetPosition(from);
    camera.Owner().SetRotation(facing);
    co_return &camera;
}

Light& AddPointLight(Object& parent, Vec3 position) {
    Light& light = parent.AddChild("PointLight").Add<Light>(LightType::Point);
    light.Owner().SetPosition(position);
    light.color = Rgb(0xFFD9A8);
    light.intensity = 0.6f;
    light.range = 24.0f;
    return light;
}

// Takes the sun and the floodlights from the current TimeOfDaySystem, so the stadium must be
// loaded first.
void BuildBenchmark(Object& root) {
    using namespace theme;
    constexpr Vec2 kListSize{440.0f, kControlHeight};
    RectTransform& canvas = NewCanvas(root, "Lists", order::kMenus);
    auto& benchmark =
        root.Add<Benchmark>(DropdownList(canvas, "Lighting", At(anchor::kTopLeft, {kMargin, -kMargin}, kListSize),
                                         Benchmark::LightingOptions()),
                            DropdownList(canvas, "Quality", At(anchor::kTopRight, {-kMargin, -kMargin}, kListSize),
                                         Benchmark::QualityOptions()),
                            TimeOfDaySystem::Current()->mainLight);
    // The point lights take the floodlights' place.
    for (Light* floodlight : TimeOfDaySystem::Current()->spotLight) floodlight->SetEnabled(false);
    for (const float side : {-7.0f, 7.0f}) {
        benchmark.pointLights.push_back(&AddPointLight(root, {7.0f, 7.0f, kCentreSpot.z + side}));
    }
}

}  // namespace

Task<Benchmark*> LoadBenchmarkScene() {
    const Vec3 from{22.0f, 5.0f, 17.0f};
    const Quat facing = LookRotation(Vec3(0.0f, 3.0f, 34.0f) - from);
    (co_await ShowStadium(DayTimes::Night, from, facing))->fieldOfView = 45.0f;
    // Instantiated only after the stadium is up, because BuildBenchmark reads its lights.
    co_return scene::Instantiate("Benchmark", BuildBenchmark).Get<Benchmark>();
}

Task<StadiumGrassBaker*> LoadGrassScene() {
    // Under the roof, and too close for fog.
    const Vec3 above = kCentreSpot + kUp * 15.0f;
    const Quat down = AngleAxis(90.0f, kRight);
    Camera& camera = *co_await ShowStadium(DayTimes::Morning, above, down);
    camera.isOrthographic = true;
    camera.orthographicSize = kLawn.Size().y * 0.5f;
    // Keeps the screen's height and fits the width to the lawn, so that the view ends at the
    // lawn's edges. For a lawn of 120 by 80 m and a screen 1080 high, the factor is 13.5 and the
    // new size 1620 by 1080.
    screen::Resize(kLawn.Size() * (static_cast<float>(screen::Size().y) / kLawn.Size().y));
    co_return &Object::Create("GrassBaker").Add<StadiumGrassBaker>();
}

StaticDirtGenerator& BuildDirtScene() {
    constexpr Vec3 kField = StaticDirtGenerator::kFieldSize;
    constexpr float kPixelsPerMetre = 24.0f;
    Object& root = Object::Create("StaticDirt");
    Camera& camera = AddDecalCamera(root, {{0.0f, 0.0f}, {kField.x, kField.z}}, kPixelsPerMetre);
    // Replaces the clear background of AddDecalCamera: multiplying by white leaves the grass as it
    // is wherever there is no mark.
    camera.backgroundColor = kWhite;

    auto& generator = root.Add<StaticDirtGenerator>(camera);
    generator.templates = GrassMarks();
    generator.poolSize = 400;
    return generator;
}

}  // namespace korvel::content
