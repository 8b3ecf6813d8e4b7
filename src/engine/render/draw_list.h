#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace korvel {

/// How far outside the picture something may stand and still throw its shadow in (m).
inline constexpr float kShadowMargin = 4.0f;

/// The space that a camera or a light sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May also say yes to a box that just misses a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// One mesh to draw.
struct Drawable {
    const Mesh* mesh;
    const Material* material;
    Mat4 matrix;
    Color tint = kWhite;
    Bounds bounds;
    float distance = 0.0f;  ///< From the camera (m).
    std::span<const Mat4> joints;
};

/// Draws meshes in the order given, in one call for each run of neighbours that differ only in place and tint.
class DrawList {
public:
    void Draw(const std::vector<Drawable>& drawables, ShaderVariant variant);

    /// As many objects as the shaders' block "Objects" holds; a longer run takes more than one call.
    static constexpr std::size_t kMostInstances = 256;

private:
    /// One object's place and tint, as the shaders' block holds it.
    struct Instance {
        std::array<Vec4, 3> rows;
        Color tint;
    };
    struct Call {
        std::size_t first;          ///< The first drawable.
        std::size_t firstInstance;  ///< Where its objects start in the buffer.
        int count;
    };
    static constexpr std::size_t kInstanceBlockSize = kMostInstances * sizeof(Instance);

    void Gather(const std::vector<Drawable>& drawables);
    void UploadInstances();

    std::vector<Call> calls_;
    std::vector<Instance> instances_;
    std::size_t alignment_ = 0;
    GpuObject instanceBuffer_;
};

}  // namespace korvel
