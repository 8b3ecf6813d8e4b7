/*
 * Connects the scene's components to the renderer. Renderers, lights and cameras stand in the
 * Gpu's lists while they are enabled, and the passes walk those lists. Camera also supplies the
 * matrices and can draw itself into a texture outside the usual round.
 */
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace korvel {

// The lists hold plain pointers in the order of enabling, so OnDisable has to run before the
// component is destroyed.
void MeshRenderer::OnEnable() { Gpu::Get().renderers.push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Gpu::Get().renderers, this); }

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<const Mesh> shape, std::shared_ptr<Material> look)
    : MeshRenderer(std::move(shape), std::move(look)) {
    castsShadows = true;
    // Room for a person who stretches, dives or lies down, whatever part of him the mesh is.
    localBounds = Bounds{.center = {0.0f, 1.1f, 0.0f}, .extents = {1.3f, 1.3f, 1.3f}};
}

void Light::OnEnable() { Gpu::Get().lights.push_back(this); }
void Light::OnDisable() { std::erase(Gpu::Get().lights, this); }

RenderSettings& RenderSettings::Current() { return RunState<RenderSettings>(); }

void Camera::OnEnable() { Gpu::Get().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(Gpu::Get().cameras, this); }

void Camera::Render() const {
    if (targetTexture) RenderTo(*targetTexture);
}

void Camera::RenderTo(RenderTexture& texture) const {
    if (!Gpu::IsAvailable()) return;
    if (!Gpu::Get().isDrawingFrame) texture.MarkChanged();
    World::Get().RunPreDraw();
    DrawCameras({this}, texture);
}

Int2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : screen::Size(); }

Mat4 Camera::ViewMatrix() const {
    // The conjugate of a unit quaternion is its inverse. The object's scale is left out, so
    // scaling a camera does not change its picture.
    const Quat back = glm::conjugate(Owner().Rotation());
    return ComposeMatrix(back * -Owner().Position(), back, Vec3(1.0f));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!isOrthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
    const Vec2 half = orthographicSize * Vec2(aspect, 1.0f);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec2 size = PixelSize();
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const float halfHeight = isOrthographic ? orthographicSize : seen.z * std::tan(Radians(fieldOfView) * 0.5f);
    // Both axes are scaled by the height, as pixels are square. At 60 degrees and 1080 rows, a
    // point 10 m ahead and 5.77 m up has an offset of 1080 and lands at y = 1080, the top edge. In
    // the camera's own plane a perspective has no height, so the point goes to the centre.
    const Vec2 offset = halfHeight != 0.0f ? Vec2(seen) / halfHeight * size.y : Vec2(0.0f);
    return {(size + offset) * 0.5f, seen.z};
}

}  // namespace korvel
