/*
 * Models the goals and corner flags in code and places them on the pitch. Meshes are built once
 * and shared by the objects that show them, so a change to a builder affects both goals or all
 * four flags. Frame and net use the same three constants, which keeps the netting tied to the
 * posts.
 */
#include "content/stadium/scenery.h"
#include "match/flow/pitch.h"
#include "presentation/graphics/material_switcher.h"

// A goal is modelled around the middle of its line, with the pitch toward +x.
namespace korvel::content {
namespace {

using namespace match::pitch;
using Point = MeshBuilder::Point;

// Measured to the centre line of a post. Adding the radius leaves exactly kGoalWidth between the
// inner faces of the posts, and kTop does the same for the height under the bar.
constexpr float kSide = kGoalWidth * 0.5f + kPostRadius;
constexpr float kTop = kGoalHeight + kPostRadius;
constexpr float kBack = -kGoalDepth;

std::shared_ptr<Mesh> FrameMesh() {
    constexpr Color kStanchion = Rgb(0x39414F);
    constexpr float kRopeRadius = 0.022f;
    MeshBuilder mesh;
    mesh.AddTube({0.0f, kTop, -kSide}, {0.0f, kTop, kSide}, kPostRadius);
    mesh.AddTube({kBack, 0.02f, -kSide}, {kBack, 0.02f, kSide}, 0.03f);
    for (const float z : {-kSide, kSide}) {
        mesh.AddTube({0.0f, kTop, z}, {0.0f, 0.0f, z}, kPostRadius);
        // Fills the corner where post and crossbar meet at a right angle.
        mesh.AddSphere({0.0f, kTop, z}, kPostRadius, 10);
        mesh.AddTube({0.0f, 0.02f, z}, {kBack, 0.02f, z}, 0.03f);

        // The stanchion stands 0.7 behind the net and rises 0.35 above the bar, so the rope from
        // its top pulls the net's upper corner back and up.
        const Vec3 stanchionTop{kBack - 0.7f, kTop + 0.35f, z};
        mesh.AddTube(stanchionTop, Flat(stanchionTop), 0.04f, kStanchion);
        mesh.AddTube(stanchionTop, {kBack, kTop, z}, kRopeRadius);
    }
    return mesh.Finish();
}

/// A sheet of netting tied along its edges and slack in between; `sag` is how far its middle hangs inward (m).
void AddNetting(MeshBuilder& mesh, Vec3 corner, Vec3 across, Vec3 down, Vec3 outward, float sag) {
    const Vec2 size{Length(across), Length(down)};
    mesh.AddSheet(size / 0.3f, [&](float u, float v) {
        // The product is 0 along all four edges and the factor 16 brings it to 1 in the middle, so
        // `sag` is the true depth there. At u = 0.5 and v = 0.25 it is 0.75. Its root goes into
        // the vertex alpha, which is likewise 0 where the net is tied.
        const float belly = 16.0f * u * (1.0f - u) * v * (1.0f - v);
        return Point{corner + across * u + down * v - outward * sag * belly, outward, size * Vec2(u, v),
                     WithAlpha(kWhite, std::sqrt(belly))};
    });
}

std::shared_ptr<Mesh> NetMesh() {
    const Vec3 width{0.0f, 0.0f, 2.0f * kSide}, depth{kBack, 0.0f, 0.0f}, down{0.0f, -kTop, 0.0f};
    MeshBuilder mesh;
    // Roof, back and the two sides. The sag is taken against the outward direction, so a wrong
    // sign here would make a sheet bulge out of the goal as well as face the wrong way.
    AddNetting(mesh, {0.0f, kTop, -kSide}, width, depth, kUp, 0.16f);
    AddNetting(mesh, {kBack, kTop, -kSide}, width, down, -kRight, 0.08f);
    AddNetting(mesh, {0.0f, kTop, -kSide}, depth, down, -kForward, 0.05f);
    AddNetting(mesh, {0.0f, kTop, kSide}, depth, down, kForward, 0.05f);
    return mesh.Finish();
}

void BuildGoals(Object& root) {
    const auto frame = FrameMesh(), net = NetMesh();
    // The far goal is turned by half a circle, so that its +x side faces the pitch too.
    for (const auto& [x, yaw] : {std::pair{0, 0.0f}, {kLength, 180.0f}}) {
        Object& goal = root.AddChild("Goal");
        goal.SetPosition({x, 0.0f, kCentreSpot.z});
        goal.SetRotation(YawRotation(yaw));
        AddScenery(goal, "Woodwork", frame).castsShadows = true;

        Object& netting = goal.AddChild("Net");
        netting.Add<MeshRenderer>(net);
        auto& switcher = netting.Add<presentation::PlatformDependentMaterialSwitcher>();
        switcher.defaultMaterial = StadiumMaterial("Net");
        // On a phone's small screen the fine mesh would be no more than a haze.
        for (const char* phone : {"Android", "iOS"})
            switcher.overrides.push_back({phone, StadiumMaterial("CoarseNet")});
    }
}

void BuildCornerFlags(Object& root) {
    constexpr float kHeight = 1.6f;
    MeshBuilder poleBuilder, clothBuilder;
    poleBuilder.AddTube(kUp * kHeight, Vec3(0.0f), 0.025f);
    // The cloth hangs from the top of the pole, from 1.6 down to 1.22, and reaches 0.5 to one side
    // of it.
    clothBuilder.AddSheet({6, 2}, [](float u, float v) {
        return Point{{0.5f * u, kHeight - 0.38f * v, 0.0f}, -kForward, {u, v}};
    });
    const auto pole = poleBuilder.Finish(), cloth = clothBuilder.Finish();

    for (const int x : {0, kLength}) {
        for (const int z : {0, kWidth}) {
            Object& corner = root.AddChild("CornerFlag");
            corner.SetPosition({x, 0.0f, z});
            AddScenery(corner, "Woodwork", pole).castsShadows = true;
            AddScenery(corner, "Flag", cloth).castsShadows = true;
        }
    }
}

}  // namespace

void BuildPitchFurniture(Object& root) {
    BuildGoals(root);
    BuildCornerFlags(root);
}

}  // namespace korvel::content
