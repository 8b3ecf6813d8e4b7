#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "match/flow/pitch.h"

namespace korvel::content {

/// The ground (x, z) that is grass: all the way to the boards.
inline constexpr Rect kLawn{{-match::pitch::kBoardsBehindGoalLine, -match::pitch::kBoardsBeyondTouchLine},
                            {match::pitch::kLength + match::pitch::kBoardsBehindGoalLine,
                             match::pitch::kWidth + match::pitch::kBoardsBeyondTouchLine}};

/// Gathers smooth surfaces into one mesh.
class MeshBuilder {
public:
    struct Point {
        Vec3 position;
        Vec3 normal = kUp;
        Vec2 uv{0.0f};
        Color color = kWhite;
    };

    /// A sheet of `cells` quads. `surface` is asked for (u, v) from 0 to 1; seen from the front, u runs to the right
    /// and v down.
    void AddSheet(Int2 cells, const std::function<Point(float u, float v)>& surface);
    /// An open tube.
    void AddTube(Vec3 from, Vec3 to, float radius, Color color = kWhite);
    void AddSphere(Vec3 centre, float radius, int segments);

    std::shared_ptr<Mesh> Finish() { return std::make_shared<Mesh>(std::move(data_)); }

private:
    MeshData data_;
};

/// One of the materials in Materials/Stadium.
std::shared_ptr<Material> StadiumMaterial(const std::string& name);

/// A child that draws the mesh with the stadium's material of the same name.
MeshRenderer& AddScenery(Object& parent, const std::string& name, std::shared_ptr<const Mesh> mesh);

/// The grass with its markings and its dirt.
void BuildLawn(Object& root);
/// Templates for the marks of play, in `DirtRenderer`'s order.
std::vector<scene::TemplateBuilder> GrassMarks();
/// A camera that draws, when asked, the marks on that stretch of ground (x, z) into a texture of its own.
Camera& AddDecalCamera(Object& parent, Rect ground, float pixelsPerMetre);

/// Both goals with their nets, and the corner flags.
void BuildPitchFurniture(Object& root);

}  // namespace korvel::content
