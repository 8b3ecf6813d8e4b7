/*
 * Turns a sorted list of drawables into few instanced calls, and tests boxes against a view.
 * Gather cuts the list into runs and lays their places and tints end to end, UploadInstances sends
 * them all in one buffer, and Draw then binds each run's stretch of it. Only neighbours are
 * merged, so the order of the list decides how many calls there are.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/gpu.h"

namespace korvel {
namespace {

Vec4 Row(const Mat4& matrix, int row) { return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]}; }

// The fourth row of a matrix that only moves, turns and scales is 0, 0, 0, 1, so it need not be
// sent.
std::array<Vec4, 3> Rows(const Mat4& matrix) { return {Row(matrix, 0), Row(matrix, 1), Row(matrix, 2)}; }

// A negative determinant: the matrix turns the winding of triangles around, which culling has to
// know.
bool IsMirrored(const Mat4& matrix) { return Dot(Cross(matrix[0], matrix[1]), matrix[2]) < 0.0f; }

// Joints are uniforms and mirroring is a state, and both hold for a whole call, so neither may
// differ within one.
bool CanShareCall(const Drawable& a, const Drawable& b) {
    return a.mesh == b.mesh && a.material == b.material && a.joints.empty() && b.joints.empty() &&
           IsMirrored(a.matrix) == IsMirrored(b.matrix);
}

void SetState(const Material& material, bool isMirrored) {
    Gpu::SetBlend(material.blend);
    Gpu::SetMeshState({.writesDepth = material.blend == Blend::Opaque,
                       .isMirrored = isMirrored,
                       .cullsBack = material.cull == Cull::Back});
}

/// Where one call's objects may start in a uniform buffer, counted in objects.
std::size_t InstanceAlignment(std::size_t instanceSize) {
    GLint bytes = 0;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &bytes);
    // Rounded up: with 64 bytes an object, an alignment of 256 gives 4 and one of 16 gives 1.
    return std::max<std::size_t>(1, (static_cast<std::size_t>(bytes) + instanceSize - 1) / instanceSize);
}

void SetJoints(const Program& program, std::span<const Mat4> joints) {
    std::array<std::array<Vec4, 3>, SkinnedMeshRenderer::kMaxJoints> rows;
    // Joints beyond kMaxJoints are dropped, as there is no room for them in the array.
    const std::size_t count = std::min(joints.size(), rows.size());
    std::transform(joints.begin(), joints.begin() + count, rows.begin(), Rows);
    glUniformMatrix3x4fv(program.JointsLocation(), static_cast<GLsizei>(count), GL_FALSE, &rows[0][0].x);
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z. Each half of that is one
        // plane: w + x >= 0 and w - x >= 0. The planes are not normalised, so only the sign of a
        // result means anything.
        planes_[2 * axis] = Row(viewProjection, 3) + Row(viewProjection, axis);
        planes_[2 * axis + 1] = Row(viewProjection, 3) - Row(viewProjection, axis);
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](Vec4 plane) {
        // Tests the corner that lies farthest along the plane's normal; if even that one is
        // behind, the whole box is outside.
        return Dot(plane, bounds.center) + plane.w + Dot(glm::abs(plane), bounds.extents) >= 0.0f;
    });
}

void DrawList::Draw(const std::vector<Drawable>& drawables, ShaderVariant variant) {
    if (drawables.empty()) return;
    Gather(drawables);
    UploadInstances();
    for (const Call& call : calls_) {
        const Drawable& drawable = drawables[call.first];
        variant.isSkinned = !drawable.joints.empty();
        const Program& program = drawable.material->GetShader().Compiled(variant);
        program.Use(*drawable.material);
        if (variant.isSkinned) SetJoints(program, drawable.joints);
        SetState(*drawable.material, IsMirrored(drawable.matrix));
        drawable.mesh->Bind();
        glBindBufferRange(GL_UNIFORM_BUFFER, kObjectBlockBinding, instanceBuffer_.Name(),
                          static_cast<GLintptr>(call.firstInstance * sizeof(Instance)),
                          static_cast<GLsizeiptr>(kInstanceBlockSize));
        Gpu::Get().DrawTriangles(0, drawable.mesh->TriangleCount() * 3, call.count);
    }
}

void DrawList::Gather(const std::vector<Drawable>& drawables) {
    if (alignment_ == 0) alignment_ = InstanceAlignment(sizeof(Instance));
    calls_.clear();
    instances_.clear();
    for (std::size_t first = 0, end = 0; first < drawables.size(); first = end) {
        const Drawable& drawable = drawables[first];
        // A run of 600 equal objects becomes calls of 256, 256 and 88.
        const std::size_t most = std::min(drawables.size(), first + kMostInstances);
        for (end = first + 1; end < most && CanShareCall(drawable, drawables[end]);) ++end;

        // Pads to the next allowed start: after 5 objects with an alignment of 4, the next call
        // starts at 8.
        instances_.resize((instances_.size() + alignment_ - 1) / alignment_ * alignment_);
        calls_.push_back({first, instances_.size(), static_cast<int>(end - first)});
        for (std::size_t i = first; i < end; ++i) instances_.push_back({Rows(drawables[i].matrix), drawables[i].tint});
    }
}

void DrawList::UploadInstances() {
    // Each call's range is as long as the shaders' block, so the buffer runs on that far past the last call's start.
    const std::size_t used = instances_.size() * sizeof(Instance);
    // Relies on there being a call, which Draw ensures by returning early on an empty list.
    const std::size_t size = calls_.back().firstInstance * sizeof(Instance) + kInstanceBlockSize;
    if (!instanceBuffer_) instanceBuffer_ = GpuObject(GpuObject::Kind::Buffer);
    glBindBuffer(GL_UNIFORM_BUFFER, instanceBuffer_.Name());
    // Asking for new storage lets the driver keep the old one for draws still under way instead of
    // waiting for them.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(std::max(size, used)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(used), instances_.data());
}

}  // namespace korvel
