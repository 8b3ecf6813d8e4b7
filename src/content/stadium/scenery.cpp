/*
 * Turns surfaces given as functions of (u, v) into indexed triangles, and hangs finished meshes in
 * the scene with their materials. Tubes and spheres are sheets bent by their surface function, so
 * AddSheet alone writes vertices and indices.
 */
#include "content/stadium/scenery.h"

namespace korvel::content {

// Both cell counts must be at least 1, since the shares divide by them. Indices start from the
// vertices already gathered, which lets several sheets share a mesh. A first sheet of one cell has
// 4 vertices and the triangles 0, 1, 3 and 0, 3, 2.
void MeshBuilder::AddSheet(Int2 cells, const std::function<Point(float, float)>& surface) {
    const std::uint32_t stride = cells.x + 1;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const auto index = static_cast<std::uint32_t>(data_.positions.size());
            const Vec2 share = Vec2(column, row) / Vec2(cells);
            const Point point = surface(share.x, share.y);
            data_.positions.push_back(point.position);
            data_.normals.push_back(point.normal);
            data_.uvs.push_back(point.uv);
            data_.colors.push_back(point.color);
            // The last row and column only close the quads before them.
            if (row == cells.y || column == cells.x) continue;
            const std::uint32_t below = index + stride;
            data_.indices.insert(data_.indices.end(), {index, index + 1, below + 1, index, below + 1, below});
        }
    }
}

void MeshBuilder::AddTube(Vec3 from, Vec3 to, float radius, Color color) {
    const Quat alongTube = FromToRotation(kUp, Normalized(from - to));
    AddSheet({10, 1}, [&](float u, float v) {
        const Vec3 outward = alongTube * (YawRotation(-360.0f * u) * kForward);
        return Point{Lerp(from, to, v) + outward * radius, outward, {u, v}, color};
    });
}

// Runs from the top pole to the bottom one; 20 segments make 20 by 10 cells.
void MeshBuilder::AddSphere(Vec3 centre, float radius, int segments) {
    AddSheet({segments, segments / 2}, [&](float u, float v) {
        const Vec3 outward = Euler({180.0f * v - 90.0f, -360.0f * u, 0.0f}) * kForward;
        return Point{centre + outward * radius, outward, {u, v}};
    });
}

std::shared_ptr<Material> StadiumMaterial(const std::string& name) {
    return Material::Load("Materials/Stadium/" + name + ".json");
}

MeshRenderer& AddScenery(Object& parent, const std::string& name, std::shared_ptr<const Mesh> mesh) {
    return parent.AddChild(name).Add<MeshRenderer>(std::move(mesh), StadiumMaterial(name));
}

}  // namespace korvel::content
