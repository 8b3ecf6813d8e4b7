/*
 * Writes down what a frame is drawn from, so that two frames can be compared without drawing them.
 * Describe appends settings, cameras, lights, renderers and overlay to one run of bytes, in a
 * fixed order. The overlay's vertices are kept apart from it, so that a change in them alone can
 * be narrowed down to a rectangle. Whatever affects the picture has to be added here, or a change
 * to it goes unnoticed.
 */
#include "engine/render/frame_description.h"

#include <algorithm>
#include <cstring>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/quality.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace korvel {

void FrameDescription::Describe(Int2 size, const Overlay& overlay) {
    bytes_.clear();
    sights_.clear();
    described_.clear();
    // Set again by AddMaterial when a shader reads the time.
    readsTime_ = false;

    Add(size);
    Add(quality::Level());
    const RenderSettings& settings = RenderSettings::Current();
    Add(settings.sky.get());
    Add(settings.ambientColor);
    Add(settings.fogColor);
    Add(settings.fogStart);
    Add(settings.fogEnd);
    AddProperties(ShaderGlobals());

    const Gpu& gpu = Gpu::Get();
    // Cameras go before renderers, because AddCamera fills the sights that MayBeSeen looks
    // through.
    for (const Camera* camera : gpu.cameras) AddCamera(*camera);
    for (const Light* light : gpu.lights) AddLight(*light);
    for (const MeshRenderer* renderer : gpu.renderers) AddRenderer(*renderer);
    AddOverlay(overlay);
    // Has to wait until the materials are in. The time differs from frame to frame, so adding it
    // regardless would keep a still scene from ever comparing equal.
    if (readsTime_) Add(Time::Now());
}

namespace {

/// Bit for bit, which is quicker than comparing numbers and at worst redraws a corner at -0 that stood at 0.
bool IsSame(const OverlayVertex& a, const OverlayVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

/// Grows `area` to take in the triangle.
void TakeIn(std::optional<Rect>& area, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c) {
    const Vec2 min = glm::min(glm::min(a.position, b.position), c.position);
    const Vec2 max = glm::max(glm::max(a.position, b.position), c.position);
    area = area ? Rect{glm::min(area->min, min), glm::max(area->max, max)} : Rect{min, max};
}

}  // namespace

bool FrameDescription::operator==(const FrameDescription& other) const {
    if (bytes_ != other.bytes_ || vertices_.size() != other.vertices_.size()) return false;
    // Empty vectors may hold no memory to compare.
    return vertices_.empty() ||
           std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(OverlayVertex)) == 0;
}

// Null means that more than the vertices changed, so no rectangle can be given; an empty rectangle
// means that no triangle did.
std::optional<Rect> FrameDescription::OverlayChangeSince(const FrameDescription& before) const {
    // Equal bytes also mean equal vertex counts and indices, which is why the indices below fit
    // both vertex lists.
    if (bytes_ != before.bytes_) return std::nullopt;
    // A pixel that a corner's rounding reaches is redrawn too.
    constexpr float kMargin = 1.0f;
    std::optional<Rect> area;
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        const auto& was = before.vertices_;
        if (IsSame(vertices_[a], was[a]) && IsSame(vertices_[b], was[b]) && IsSame(vertices_[c], was[c])) continue;
        // Both the new place and the old one count, since the old one has to be painted over. A
        // shape 50 wide that moves from x = 100 to 110 gives 100 to 160, and 99 to 161 with the
        // margin.
        TakeIn(area, vertices_[a], vertices_[b], vertices_[c]);
        TakeIn(area, was[a], was[b], was[c]);
    }
    if (!area) return Rect{};
    return Rect{area->min - kMargin, area->max + kMargin};
}

void FrameDescription::AddCamera(const Camera& camera) {
    const Vec2 size = camera.PixelSize();
    // The frustum is kept for MayBeSeen; what goes into the bytes is the fields it is made from.
    sights_.push_back({Frustum(camera.ProjectionMatrix(size.x / size.y) * camera.ViewMatrix()), camera.cullingMask});
    Add(camera.Owner().WorldMatrix());
    Add(camera.cullingMask);
    Add(camera.clearMode);
    Add(camera.backgroundColor);
    Add(camera.depth);
    Add(camera.fieldOfView);
    Add(camera.isOrthographic);
    Add(camera.orthographicSize);
    Add(camera.nearClip);
    Add(camera.farClip);
    AddTexture(camera.targetTexture.get());
    if (camera.clearMode == ClearMode::Sky) AddMaterial(RenderSettings::Current().sky.get());
}

void FrameDescription::AddLight(const Light& light) {
    Add(light.Owner().WorldMatrix());
    Add(light.type);
    Add(light.color);
    Add(light.intensity);
    Add(light.range);
    Add(light.spotAngle);
    Add(light.castsShadows);
    Add(light.shadowStrength);
}

void FrameDescription::AddRenderer(const MeshRenderer& renderer) {
    const Mat4 matrix = renderer.Owner().WorldMatrix();
    Add(matrix);
    Add(renderer.Owner().GetLayer());
    AddMesh(renderer.mesh.get());
    AddMesh(renderer.lightMesh.get());
    Add(renderer.lightBelow);
    Add(renderer.hiddenBelow);
    Add(renderer.tint);
    // The flag goes in first, so that a renderer without bounds of its own differs from one that
    // has them.
    Add(renderer.localBounds.has_value());
    if (renderer.localBounds) {
        Add(renderer.localBounds->center);
        Add(renderer.localBounds->extents);
    }
    Add(renderer.castsShadows);
    AddMaterial(renderer.material.get());
    // Someone moving his limbs out of every camera's sight leaves the description as it was. The
    // matrix is added regardless, so moving the object itself still counts.
    if (MayBeSeen(renderer, matrix)) {
        for (const Mat4& joint : renderer.Joints()) Add(joint);
    }
}

bool FrameDescription::MayBeSeen(const MeshRenderer& renderer, const Mat4& matrix) const {
    const auto hasJoints = [](const std::shared_ptr<const Mesh>& mesh) {
        return mesh && !mesh->Geometry().joints.empty();
    };
    // Either mesh may be the one drawn, so joints in one of them are enough.
    if (!renderer.material || !renderer.mesh || !(hasJoints(renderer.mesh) || hasJoints(renderer.lightMesh)))
        return false;
    const Bounds bounds = renderer.localBounds.value_or(renderer.mesh->LocalBounds()).Transformed(matrix);
    // The same margin as in the camera's pass: a figure outside the picture may still throw a
    // moving shadow into it.
    const Bounds withShadow{bounds.center, bounds.extents + kShadowMargin};
    return std::any_of(sights_.begin(), sights_.end(), [&](const Sight& sight) {
        return (renderer.Owner().GetLayer() & sight.cullingMask) != 0 && sight.frustum.Touches(withShadow);
    });
}

void FrameDescription::AddOverlay(const Overlay& overlay) {
    vertices_ = overlay.Vertices();
    indices_ = overlay.Indices();
    // The vertices themselves stay out of the bytes; their number goes in, so that lists of
    // different lengths do not pass for the same layout.
    Add(vertices_.size());
    const auto* indexBytes = reinterpret_cast<const std::byte*>(indices_.data());
    bytes_.insert(bytes_.end(), indexBytes, indexBytes + indices_.size() * sizeof(std::uint32_t));
    for (const Overlay::Batch& batch : overlay.Batches()) {
        AddMaterial(batch.brush.material);
        AddTexture(batch.brush.texture);
        Add(batch.brush.scissor.has_value());
        if (batch.brush.scissor) {
            Add(batch.brush.scissor->min);
            Add(batch.brush.scissor->max);
        }
        Add(batch.firstIndex);
        Add(batch.indexCount);
    }
}

void FrameDescription::AddMaterial(const Material* material) {
    // The address goes in at each use, even when the rest is skipped, so that swapping one known
    // material for another shows.
    Add(material);
    // A material that many renderers share need only be described once.
    if (material == nullptr || !described_.insert(material).second) return;
    Add(&material->GetShader());
    Add(material->blend);
    Add(material->cull);
    Add(material->order);
    AddProperties(*material);
    // Once set it stays set, whatever the materials after it say.
    readsTime_ = readsTime_ || material->GetShader().ReadsTime();
}

void FrameDescription::AddProperties(const ShaderProperties& properties) {
    for (const ShaderProperties::Property& property : properties.All()) {
        Add(property.name);
        Add(property.value);
        AddTexture(property.texture.get());
    }
}

// 0 stands for no mesh.
void FrameDescription::AddMesh(const Mesh* mesh) { Add(mesh != nullptr ? mesh->Serial() : 0); }

void FrameDescription::AddTexture(const Texture* texture) {
    Add(texture);
    // The address alone would miss new contents in the same texture; a changed version shows them.
    if (texture != nullptr) Add(texture->Version());
}

}  // namespace korvel
