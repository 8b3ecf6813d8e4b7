/*
 * Registers the stadium scene and the templates for balls and ground markers, and holds the
 * builders that run when these are created. BuildStadium puts the lawn, furniture, stands,
 * lighting and shadows under one root. Sky and roof shadow are global render state, which the
 * Surroundings component sets while enabled and resets afterwards. Pools and time-of-day settings
 * are only filled in here; the presentation components own their use.
 */
#include "content/stadium/stadium.h"

#include "content/stadium/scenery.h"
#include "engine/animation/model.h"
#include "engine/render/texture.h"
#include "frontend/home/my_audio_manager.h"
#include "match/flow/pitch.h"
#include "presentation/graphics/event_renderers.h"
#include "presentation/graphics/time_of_day.h"

namespace korvel::content {
namespace {

using namespace match::pitch;
using namespace presentation;

/// The ground (x, z) that the roof of Models/Stadium.glb leaves open. There is no roof on the cameras' side.
constexpr Rect kRoofOpening{{-15.0f, -100.0f}, {kLength + 15.0f, kWidth + 14.0f}};
constexpr float kRoofHeight = 19.0f;
constexpr float kRoofCornerRadius = 16.0f;

/// Twenty-two footballers and three referees.
constexpr int kBodies = 25;

/// Puts the stadium's sky and the shadow of its roof in force for as long as it stands.
class Surroundings : public Component {
public:
    void OnEnable() override {
        constexpr float kSunKeptOut = 0.5f;
        RenderSettings::Current().sky = StadiumMaterial("Sky");
        // The opening goes over as centre and half size, not as the two corners that Rect holds.
        ShaderGlobals().SetVector("_RoofOpening", {kRoofOpening.Center(), kRoofOpening.Size() * 0.5f});
        ShaderGlobals().SetVector("_RoofShape", {kRoofHeight, kRoofCornerRadius, kSunKeptOut, 0.0f});
    }

    void OnDisable() override {
        // This resets the whole of the render settings, not just the sky, so anything else set
        // there meanwhile is lost too.
        RenderSettings::Current() = {};
        ShaderGlobals().SetVector("_RoofShape", Vec4(0.0f));
    }
};

void BuildStands(Object& root) {
    root.Add<Surroundings>();
    const auto model = Model::Load("Models/Stadium.glb");
    // Each name is used twice, for the mesh inside the model and for the material file, so both
    // must exist under it.
    for (const char* part : {"Structure", "Crowd", "Boards", "Lamps", "Glare"})
        AddScenery(root, part, model->GetMesh(part));
}

/// Stands for the lamps along one corner of the roof.
Light& AddFloodlight(Object& parent, Vec2 corner) {
    const Vec3 toCorner{corner.x * kLength * 0.5f, 0.0f, corner.y * kWidth * 0.5f};
    Object& object = parent.AddChild("Floodlight");
    object.SetPosition(kCentreSpot + toCorner * 1.1f + kUp * 34.0f);
    object.SetRotation(LookRotation(kCentreSpot + toCorner * 0.5f - object.Position()));

    Light& light = object.Add<Light>(LightType::Spot);
    light.color = Rgb(0xF0F6FF);
    // Dark from the start; BuildLighting hands the lamp to TimeOfDaySystem.
    light.intensity = 0.0f;
    light.range = 150.0f;
    light.spotAngle = 76.0f;
    light.castsShadows = true;
    return light;
}

void BuildLighting(Object& root) {
    Light& sun = root.AddChild("Sun").Add<Light>();
    sun.castsShadows = true;

    auto& timeOfDay = root.Add<TimeOfDaySystem>(sun);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        timeOfDay.spotLight.push_back(&AddFloodlight(root, corner));
    }
    // Every value of DayTimes gets an entry, so a new one also needs a file in Lighting named
    // after it.
    for (const DayTimes time : kEnumValues<DayTimes>) {
        timeOfDay.templates.entries.push_back({time, "Lighting/" + std::string(ToString(time)) + ".json"});
    }
}

/// One quad for each light that may throw the shadow; the shader lays them out.
std::shared_ptr<Mesh> BodyShadowMesh() {
    MeshBuilder mesh;
    for (int light = 0; light < Light::kMaxLamps; ++light) {
        // These are not real places: x and z are the quad's corner from 0 to 1, and y is the
        // number of the light.
        mesh.AddSheet({1, 1}, [light](float u, float v) { return MeshBuilder::Point{{u, light, v}, kUp, {u, v}}; });
    }
    return mesh.Finish();
}

void BuildShadows(Object& root) {
    auto& bodies = root.AddChild("BodyShadows").Add<ShadowRenderer>();
    bodies.poolSize = kBodies;
    bodies.templates = {[mesh = BodyShadowMesh()](Object& shadow) {
        // The mesh's own positions don't tell where the shader will put the quads, so the bounds
        // are set by hand, 4 m to each side. All the pooled shadows share the one mesh that the
        // lambda captured.
        shadow.Add<MeshRenderer>(mesh, StadiumMaterial("BodyShadow")).localBounds =
            Bounds{.extents = {4.0f, 0.0f, 4.0f}};
    }};

    auto& feet = root.AddChild("FootShadows").Add<FootShadowRenderer>();
    feet.poolSize = 2 * kBodies;
    feet.templates = {[](Object& shadow) {
        shadow.SetLocalScale({0.42f, 1.0f, 0.62f});
        shadow.Add<FootShadow>(Mesh::GroundQuad(), StadiumMaterial("FootShadow"));
    }};
}

// Needs the "CrossIndicator" template by the time it runs, which RegisterStadium sees to by
// registering it along with the scene.
void BuildStadium() {
    Object& root = Object::Create("Stadium");
    root.Add<frontend::Mainscene>();
    BuildLawn(root.AddChild("Pitch"));
    BuildPitchFurniture(root.AddChild("Furniture"));
    BuildStands(root.AddChild("Stands"));
    BuildLighting(root.AddChild("Lighting"));
    BuildShadows(root.AddChild("Shadows"));
    // One that nobody will ever see has its shader compiled with the stadium's, instead of at the first cross.
    scene::Instantiate("CrossIndicator", &root).SetLocalPosition(Vec3(-1000.0f));
}

void BuildBallLook(Object& root, const std::string& look) {
    MeshBuilder mesh;
    mesh.AddSphere(Vec3(0.0f), kBallRadius, 20);
    const auto material = std::make_shared<Material>("Shaders/Stadium/Ball.glsl");
    material->SetTexture("_MainTex", Texture::Load("Pictures/Balls/" + look + ".png"));
    root.Add<MeshRenderer>(mesh.Finish(), material).castsShadows = true;
}

// `name` is both the template's name and the material's, and `size` is the marker's side. The
// lambda copies both, because it runs long after this call has returned.
void RegisterGroundMarker(const std::string& name, float size) {
    scene::RegisterTemplate(name, [name, size](Object& root) {
        AddScenery(root, name, Mesh::GroundQuad()).Owner().SetLocalScale({size, 1.0f, size});
    });
}

}  // namespace

void RegisterStadium() {
    scene::Register(kStadiumScene, BuildStadium);
    for (const std::string look : {"Classic", "Ribbon", "Winter"}) {
        scene::RegisterTemplate(look + "Ball", [look](Object& root) { BuildBallLook(root, look); });
    }
    RegisterGroundMarker("BallShadow", 0.62f);
    RegisterGroundMarker("CrossIndicator", 3.2f);
}

}  // namespace korvel::content
