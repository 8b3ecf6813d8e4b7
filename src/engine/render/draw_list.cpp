#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/gpu.h"

namespace korvel {
namespace {

Vec4 Row(const Mat4& matrix, int row) { return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]}; }

std::array<Vec4, 3> Rows(const Mat4& matrix) { return {Row(matrix, 0), Row(matrix, 1), Row(matrix, 2)}; }

bool IsMirrored(const Mat4& matrix) { return Dot(Cross(matrix[0], matrix[1]), matrix[2]) < 0.0f; }

bool CanShareCall(const Drawable& a, const Drawable& b) {
    return a.mesh == b.mesh && a.material == b.material && a.joints.empty() && b.joints.empty() &&
           IsMirrored(a.matrix) == IsMirrored(b.matrix);
}

void SetState(const Material& material, bool isMirrored) {
    Gpu::SetBlend(material.blend);
    glDepthMask(material.blend == Blend::Opaque);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Fronts are clockwise, but the picture is drawn upside down.
    glFrontFace(isMirrored ? GL_CW : GL_CCW);
    (material.cull == Cull::Back ? glEnable : glDisable)(GL_CULL_FACE);
}

void SetJoints(const Program& program, std::span<const Mat4> joints) {
    std::array<std::array<Vec4, 3>, SkinnedMeshRenderer::kMaxJoints> rows;
    const std::size_t count = std::min(joints.size(), rows.size());
    std::transform(joints.begin(), joints.begin() + count, rows.begin(), Rows);
    glUniformMatrix3x4fv(program.JointsLocation(), static_cast<GLsizei>(count), GL_FALSE, &rows[0][0].x);
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = Row(viewProjection, 3) + Row(viewProjection, axis);
        planes_[2 * axis + 1] = Row(viewProjection, 3) - Row(viewProjection, axis);
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](Vec4 plane) {
        return Dot(plane, bounds.center) + plane.w + Dot(glm::abs(plane), bounds.extents) >= 0.0f;
    });
}

void DrawList::Draw(const std::vector<Drawable>& drawables, ShaderVariant variant) {
    if (drawables.empty()) return;
    UploadInstances(drawables);
    for (std::size_t first = 0, end = 0; first < drawables.size(); first = end) {
        const Drawable& drawable = drawables[first];
        for (end = first + 1; end < drawables.size() && CanShareCall(drawable, drawables[end]);) ++end;

        variant.isSkinned = !drawable.joints.empty();
        const Program& program = drawable.material->GetShader().Compiled(variant);
        program.Use(*drawable.material);
        if (variant.isSkinned) SetJoints(program, drawable.joints);
        SetState(*drawable.material, IsMirrored(drawable.matrix));
        drawable.mesh->Bind();
        FeedInstances(first);
        Gpu::Get().DrawTriangles(0, drawable.mesh->TriangleCount() * 3, static_cast<int>(end - first));
    }
}

void DrawList::UploadInstances(const std::vector<Drawable>& drawables) {
    instances_.clear();
    for (const Drawable& drawable : drawables) instances_.push_back({Rows(drawable.matrix), drawable.tint});
    Gpu::Stream(instanceBuffer_, GL_ARRAY_BUFFER, instances_.data(), instances_.size() * sizeof(Instance));
}

void DrawList::FeedInstances(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Name());
    for (GLuint attribute = kObjectRows; attribute <= kTint; ++attribute) {
        const std::size_t offset = first * sizeof(Instance) + (attribute - kObjectRows) * sizeof(Vec4);
        Gpu::Feed(attribute, 4, GL_FLOAT, sizeof(Instance), offset);
    }
}

}  // namespace korvel
