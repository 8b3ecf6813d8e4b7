/*
 * Builds the pitch's ground from two meshes, grass and line markings, and a dirt texture that both
 * of their materials receive. The dirt comes first: flat decals on a layer of their own are seen
 * by a downward camera with a render texture, which BuildLawn passes on with the lawn's rectangle.
 * Ground points stay (x, z) pairs until OnGround lifts them into 3D. GrassMarks and AddDecalCamera
 * also serve the static dirt scene, so a change to them shows there too.
 */
#include "content/stadium/scenery.h"
#include "engine/render/texture.h"
#include "match/flow/pitch.h"
#include "presentation/graphics/event_renderers.h"

namespace korvel::content {
namespace {

using namespace match::pitch;
using Point = MeshBuilder::Point;

constexpr const char* kDecalLayer = "Decals";
/// Light is worked out at the ground's vertices, about this far apart (m).
constexpr float kCellSize = 2.5f;
/// The grass lies a little low, so that what is laid on the ground never fights with it for depth.
constexpr float kGrassLevel = -0.015f;

Vec3 OnGround(Vec2 point, float height = 0.0f) { return {point.x, height, point.y}; }

class Markings {
public:
    // The first box is open at x = 0, so the goal line there needs a line of its own; the one at
    // kLength is the box's closed side.
    Markings() {
        AddBox(0.0f, kLength, kWidth);
        AddLine({0.0f, 0.0f}, {0.0f, kWidth});
        AddLine({kCentre.x, 0.0f}, {kCentre.x, kWidth});
        AddArc(kCentre, kCircleRadius, 0.0f, 360.0f);
        AddSpot(kCentre);
        AddEnd(0.0f, 1.0f);
        AddEnd(kLength, -1.0f);
    }

    std::shared_ptr<Mesh> Finish() { return mesh_.Finish(); }

private:
    static constexpr Vec2 kCentre{kCentreSpot.x, kCentreSpot.z};
    static constexpr float kHalfLine = 0.065f;
    static constexpr float kSpotRadius = 0.16f;
    static constexpr float kCornerRadius = 1.0f;
    /// Half the width of the strip that a line is drawn in: room for a far line's soft edge (m).
    static constexpr float kHalfStrip = 0.45f;

    void AddEnd(float goalLine, float inward) {
        AddBox(goalLine, goalLine + inward * kPenaltyAreaDepth, kPenaltyAreaWidth);
        AddBox(goalLine, goalLine + inward * kGoalAreaDepth, kGoalAreaWidth);

        const Vec2 spot{goalLine + inward * kPenaltySpotDistance, kCentre.y};
        const float facing = inward > 0.0f ? 0.0f : 180.0f;
        // The penalty area's edge cuts the circle where the cosine is the depth left beyond the
        // spot over the radius. With 16.5, 11 and 9.15 m that is 5.5 / 9.15, so the arc reaches
        // about 53 degrees to either side.
        const float halfArc = Degrees(std::acos((kPenaltyAreaDepth - kPenaltySpotDistance) / kCircleRadius));
        AddSpot(spot);
        AddArc(spot, kCircleRadius, facing - halfArc, facing + halfArc);
        AddArc({goalLine, 0.0f}, kCornerRadius, facing, 90.0f);
        AddArc({goalLine, kWidth}, kCornerRadius, -facing, -90.0f);
    }

    /// Three sides of a rectangle that is open toward `fromX`.
    void AddBox(float fromX, float toX, float width) {
        const float near = kCentre.y - width * 0.5f, far = kCentre.y + width * 0.5f;
        AddLine({fromX, near}, {toX, near});
        AddLine({toX, near}, {toX, far});
        AddLine({toX, far}, {fromX, far});
    }

    // Both ends run on by half a line's width, so that two lines meeting at a corner fill it
    // squarely. `from` and `to` must differ, or there is neither a direction nor a cell. A 16.5 m
    // line gets 7 cells.
    void AddLine(Vec2 from, Vec2 to) {
        const Vec2 along = Normalized(to - from);
        const int cells = static_cast<int>(std::ceil(Distance(from, to) / kCellSize));
        mesh_.AddSheet({1, cells}, [&](float u, float v) {
            const float across = Lerp(-kHalfStrip, kHalfStrip, u);
            const Vec2 middle = Lerp(from - along * kHalfLine, to + along * kHalfLine, v);
            // The UV is in metres: signed distance from the line's middle, then half the painted
            // width.
            return Point{OnGround(middle + Vec2(-along.y, along.x) * across), kUp, {across, kHalfLine}};
        });
    }

    // Angles start at +x and turn toward +z, with one cell per 4 degrees, rounded down: 90 for a
    // circle, 22 for a quarter. A sweep under 4 degrees would get none.
    void AddArc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float halfLine = kHalfLine) {
        const int cells = static_cast<int>(std::abs(toDegrees - fromDegrees) / 4.0f);
        mesh_.AddSheet({1, cells}, [&](float u, float v) {
            // The inner side stops at the centre instead of crossing it. A spot has radius 0, so
            // its strip runs from 0 to 0.45 m and forms a disc.
            const float across = Lerp(-std::min(kHalfStrip, radius), kHalfStrip, u);
            const float angle = Radians(Lerp(fromDegrees, toDegrees, v));
            const Vec2 point = centre + Vec2(std::cos(angle), std::sin(angle)) * (radius + across);
            return Point{OnGround(point), kUp, {across, halfLine}};
        });
    }

    void AddSpot(Vec2 centre) { AddArc(centre, 0.0f, 0.0f, 360.0f, kSpotRadius); }

    MeshBuilder mesh_;
};

std::shared_ptr<Mesh> GrassMesh() {
    MeshBuilder mesh;
    mesh.AddSheet(kLawn.Size() / kCellSize, [](float u, float v) {
        return Point{OnGround(kLawn.min + kLawn.Size() * Vec2(u, 1.0f - v), kGrassLevel)};
    });
    return mesh.Finish();
}

/// A picture lying on the ground, which only a decal camera sees.
void AddDecal(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Object& decal = AddScenery(parent, name, Mesh::GroundQuad()).Owner();
    decal.SetLayer(Layer(kDecalLayer));
    decal.SetLocalPosition(OnGround(centre));
    decal.SetLocalScale(OnGround(size, 1.0f));
}

std::shared_ptr<Texture> BuildDirt(Object& root) {
    constexpr float kPixelsPerMetre = 12.0f;
    AddDecal(root, "Wear", kLawn.Center(), kLawn.Size());
    Camera& camera = AddDecalCamera(root, kLawn, kPixelsPerMetre);
    auto& marks = root.Add<presentation::DirtRenderer>(camera);
    marks.templates = GrassMarks();
    marks.poolSize = 48;
    return camera.targetTexture;
}

}  // namespace

std::vector<scene::TemplateBuilder> GrassMarks() {
    return {[](Object& mark) {
                AddDecal(mark, "KickMark", {0.0f, 0.0f}, {0.55f, 0.7f});
            },
            [](Object& mark) {
                // Moved forward by half its length, so the mark runs from its object's origin to
                // 2.6 m ahead.
                AddDecal(mark, "TackleMark", {0.0f, 1.3f}, {0.7f, 2.6f});
            }};
}

Camera& AddDecalCamera(Object& parent, Rect ground, float pixelsPerMetre) {
    Object& object = parent.AddChild("DecalCamera");
    object.SetPosition(OnGround(ground.Center(), 10.0f));
    object.SetRotation(AngleAxis(90.0f, kRight));

    Camera& camera = object.Add<Camera>();
    camera.SetEnabled(false);
    camera.cullingMask = Layer(kDecalLayer);
    camera.backgroundColor = kClear;
    camera.isOrthographic = true;
    // The orthographic size is half the height of the view, and the texture has the ground's
    // proportions. Ground of 100 by 60 m at 12 pixels per metre gives a size of 30 and 1200 by 720
    // pixels.
    camera.orthographicSize = ground.Size().y * 0.5f;
    camera.targetTexture = std::make_shared<RenderTexture>(ground.Size() * pixelsPerMetre);
    return camera;
}

void BuildLawn(Object& root) {
    const std::shared_ptr<Texture> dirt = BuildDirt(root.AddChild("Dirt"));
    for (MeshRenderer* ground :
         {&AddScenery(root, "Lawn", GrassMesh()), &AddScenery(root, "Markings", Markings().Finish())}) {
        ground->material->SetTexture("_Dirt", dirt);
        ground->material->SetVector("_Lawn", {kLawn.min, kLawn.Size()});
    }
}

}  // namespace korvel::content
