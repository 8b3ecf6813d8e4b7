/*
 * Keeps a mesh's triangle lists in memory with a box around them, and copies them to the GPU on
 * the first Bind. An empty vertex array object marks a mesh as not yet uploaded, which is why the
 * GPU handles change inside const methods. Lists that a mesh lacks are left out of its vertex
 * buffer, and shaders then read the constants that MissingInputs sets.
 */
#include "engine/render/mesh.h"

#include "engine/core/run_state.h"
#include "engine/render/gpu.h"

namespace korvel {
namespace {

std::shared_ptr<Mesh> MakeQuad(Vec3 up) {
    // The corners run top left, top right, bottom right, bottom left, so the front agrees with
    // Cross(up, kRight): for kUp that is -z, towards a camera that looks along +z.
    const Vec3 x = kRight * 0.5f, y = up * 0.5f;
    return std::make_shared<Mesh>(MeshData{.positions = {y - x, y + x, x - y, -x - y},
                                           .normals = std::vector(4, Cross(up, kRight)),
                                           .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                           .indices = {0, 1, 2, 0, 2, 3}});
}

struct Quads {
    std::shared_ptr<Mesh> ground = MakeQuad(kForward);
    std::shared_ptr<Mesh> upright = MakeQuad(kUp);
};

/// What a shader reads for a list that a mesh lacks: the same for every mesh, and kept by the context.
struct MissingInputs {
    MissingInputs() {
        glVertexAttrib3f(kNormal, 0.0f, 1.0f, 0.0f);
        glVertexAttrib2f(kUv, 0.0f, 0.0f);
        glVertexAttrib4f(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    }
};

Bounds BoundsOf(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    Vec3 low = points[0], high = points[0];
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds moved{.center = matrix * Vec4(center, 1.0f)};
    // Absolute values add up the furthest reach along each axis: extents (1, 2, 3) turned 90
    // degrees about y become (3, 2, 1). The translation column is left out, since it moves only
    // the centre.
    for (int axis = 0; axis < 3; ++axis) moved.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return moved;
}

// The bounds read `data_`, as `data` has been moved from by then, so `data_` must stay declared
// before `bounds_`.
Mesh::Mesh(MeshData data) : data_(std::move(data)), bounds_(BoundsOf(data_.positions)) {}

std::shared_ptr<Mesh> Mesh::GroundQuad() { return RunState<Quads>().ground; }
std::shared_ptr<Mesh> Mesh::UprightQuad() { return RunState<Quads>().upright; }

void Mesh::Bind() const {
    if (!vertexArray_) Upload();
    RunState<MissingInputs>();
    Gpu::BindVertexArray(vertexArray_.Name());
}

void Mesh::Upload() const {
    vertexArray_ = GpuObject(GpuObject::Kind::VertexArray);
    vertices_ = GpuObject(GpuObject::Kind::Buffer);
    indices_ = GpuObject(GpuObject::Kind::Buffer);
    Gpu::BindVertexArray(vertexArray_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());

    std::vector<std::byte> bytes;
    const auto append = [&]<class T>(GLuint attribute, const std::vector<T>& list, GLenum type) {
        if (list.empty()) return;
        // The offset is the size so far, so this must come before the insertion: four positions
        // take 48 bytes, which puts the normals at 48 and the uvs at 96.
        Gpu::Feed(attribute, T::length(), type, sizeof(T), bytes.size());
        const auto* first = reinterpret_cast<const std::byte*>(list.data());
        bytes.insert(bytes.end(), first, first + list.size() * sizeof(T));
    };
    append(kPosition, data_.positions, GL_FLOAT);
    append(kNormal, data_.normals, GL_FLOAT);
    append(kUv, data_.uvs, GL_FLOAT);
    append(kColor, data_.colors, GL_FLOAT);
    append(kJoints, data_.joints, GL_UNSIGNED_BYTE);
    append(kWeights, data_.weights, GL_FLOAT);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);

    // The vertex array bound above records this binding, so Bind need not repeat it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(data_.indices) * 4, data_.indices.data(), GL_STATIC_DRAW);
}

}  // namespace korvel
