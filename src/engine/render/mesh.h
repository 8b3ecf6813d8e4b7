#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu_object.h"

namespace korvel {

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  ///< Half the size.

    /// The box around this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Triangles. Each list but `positions` and `indices` is either empty or has one entry for each position.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<glm::vec<4, std::uint8_t>> joints;
    std::vector<Vec4> weights;
    /// Three for each triangle (a, b, c). Its front is where Cross(b - a, c - a) points: it looks clockwise from there.
    std::vector<std::uint32_t> indices;
};

/// Geometry that never changes, uploaded when it is first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data);

    /// A shared unit square around the origin, lying on the ground and facing up; the top of its picture is at +z.
    static std::shared_ptr<Mesh> GroundQuad();
    /// A shared unit square around the origin, standing upright for a camera that looks along +z.
    static std::shared_ptr<Mesh> UprightQuad();

    const MeshData& Geometry() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
    /// No other mesh of the run has the same.
    std::uint64_t Serial() const { return serial_; }

    /// For the renderer: makes this the geometry of the next draw.
    void Bind() const;

private:
    void Upload() const;

    MeshData data_;
    Bounds bounds_;
    std::uint64_t serial_ = NewContentSerial();
    mutable GpuObject vertexArray_, vertices_, indices_;
};

}  // namespace korvel
