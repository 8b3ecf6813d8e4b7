/*
 * Draws the depth of all shadow casters as seen from each light that casts shadows, one layer of a
 * texture array per light, and notes in the frame block how to look the shadows up. Draw fits a
 * sphere around the casters, builds a view of it for each light, and fills the layers one after
 * another. Light 0 is the sun and has a parallel view; the others are lamps with a perspective
 * one. A light's index is also its layer and the place of its matrix.
 */
#include "engine/render/shadow_maps.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gpu.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"

namespace korvel {
namespace {

/// How far behind the casters a shadow still lands (m).
constexpr float kShadowReach = 20.0f;
constexpr float kWidestLampView = 150.0f;

struct Sphere {
    Vec3 center;
    float radius;
};

/// The radius grows in steps, since a map whose scale changed every frame would make the shadows' edges crawl.
Sphere SphereAround(const std::vector<Drawable>& casters) {
    // There must be at least one caster, or the infinities would remain; Draw returns early when
    // there are none.
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Drawable& caster : casters) {
        low = glm::min(low, caster.bounds.center - caster.bounds.extents);
        high = glm::max(high, caster.bounds.center + caster.bounds.extents);
    }
    constexpr float kStep = 8.0f;
    // Always rounds up to a further step: a half diagonal of 15 gives 16, and one of exactly 16
    // gives 24.
    return {(low + high) * 0.5f, (std::floor(Distance(low, high) * 0.5f / kStep) + 1.0f) * kStep};
}

Mat4 SunView(const Light& sun, Sphere casters, int mapSize) {
    const Quat back = glm::conjugate(sun.Owner().Rotation());
    const float r = casters.radius;
    const float texel = 2.0f * r / static_cast<float>(mapSize);
    // Snapped to whole texels in the sun's own space, so that moving casters do not make the edges
    // shimmer. With a radius of 16 and 2048 pixels, a texel is 32 / 2048 = 0.015625 wide.
    const Vec3 center = glm::round(back * casters.center / texel) * texel;
    return glm::orthoLH_NO(-r, r, -r, r, -r, r + kShadowReach) * ComposeMatrix(-center, back, Vec3(1.0f));
}

Mat4 LampView(const Light& lamp, Sphere casters) {
    const Vec3 position = lamp.Owner().Position();
    const float distance = Distance(position, casters.center);
    const Quat back = glm::conjugate(LookRotation(casters.center - position));
    // The cone that just touches the sphere: radius 16 at distance 32 gives 60 degrees. A lamp
    // inside the sphere would need 180, which no perspective can show, hence the limit.
    const float angle = std::min(2.0f * std::asin(Clamp01(casters.radius / distance)), Radians(kWidestLampView));
    // The near plane must stay in front of the lamp even inside the sphere: at distance 10 with
    // radius 16 it is 1.1, not -6.
    const float nearest = std::max(distance - casters.radius, 0.1f * distance + 0.1f);
    return glm::perspectiveLH_NO(angle, 1.0f, nearest, distance + casters.radius + kShadowReach) *
           ComposeMatrix(back * -position, back, Vec3(1.0f));
}

bool HasShadows(const Light* light) { return light != nullptr && light->castsShadows && light->shadowStrength > 0.0f; }

int CountLayers(const ActiveLights& lights) {
    const int allowed = quality::Current().hasLampShadows ? static_cast<int>(lights.size()) : 1;
    int layers = 0;
    for (int i = 0; i < allowed; ++i) {
        // Counts up to the last light with shadows, not how many there are: if only light 2 has
        // them, there are 3 layers and the first two stay undrawn.
        if (HasShadows(lights[i])) layers = i + 1;
    }
    return layers;
}

}  // namespace

bool ShadowMaps::Draw(std::vector<Drawable>& casters, const ActiveLights& lights, FrameBlock& frame) {
    const int layers = CountLayers(lights);
    if (layers == 0) return false;
    Allocate(quality::Current().shadowMapSize, layers);
    frame.sunColor.w = 1.0f / static_cast<float>(size_);
    // With nothing to draw, the matrices and shadow strengths in the frame block stay as the
    // caller set them.
    if (casters.empty()) return true;

    caster_.cull = Cull::None;
    // This overwrites the materials in the caller's own list, so the list no longer suits drawing
    // the visible picture.
    for (Drawable& caster : casters) caster.material = &caster_;
    const Sphere sphere = SphereAround(casters);
    // Moves clip space, -1 to 1 on each axis, to the 0 to 1 of texture coordinates and stored
    // depth.
    const Mat4 clipToMap = ComposeMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f));
    for (int i = 0; i < layers; ++i) {
        const Light* light = lights[i];
        if (!HasShadows(light)) continue;
        const Mat4 view = i == 0 ? SunView(*light, sphere, size_) : LampView(*light, sphere);
        DrawLayer(i, view, casters);
        frame.shadowMatrices[i] = clipToMap * view;
        (i == 0 ? frame.toSun : frame.lampColors[i - 1]).w = light->shadowStrength;
    }
    return true;
}

void ShadowMaps::Allocate(int size, int layers) {
    // The storage made below cannot be resized, so any change of size or layer count needs a new
    // texture.
    if (size == size_ && layers == layers_) return;
    size_ = size;
    layers_ = layers;
    maps_ = GpuObject(GpuObject::Kind::Texture);
    framebuffer_ = GpuObject(GpuObject::Kind::Framebuffer);

    // Selected before binding, so that the maps land on the unit that each program's "shadowMaps"
    // was given.
    Gpu::ActivateUnit(kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps_.Name());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMaps::DrawLayer(int layer, const Mat4& viewProjection, const std::vector<Drawable>& casters) {
    Gpu::BeginPass(framebuffer_.Name(), Int2(size_));
    // One framebuffer serves all layers, so the layer is attached anew after the pass has bound it
    // and before the clear.
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, maps_.Name(), 0, layer);
    glClear(GL_DEPTH_BUFFER_BIT);
    FrameBlock{.viewProjection = viewProjection}.Upload(uniforms_);
    // Pushes the stored depth slightly away from the light, more on slanted faces, so that
    // surfaces do not shadow themselves. Switched off afterwards, or it would shift later passes
    // too.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    drawList_.Draw(casters, {});
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace korvel
