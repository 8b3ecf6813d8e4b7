/*
 * Draws a list of cameras into one target, using a single pass object that is kept between calls
 * and refilled for each camera. Prepare picks the lights, fills the frame block, collects and
 * sorts what is in view and has the shadow maps drawn. Draw then clears, uploads the block and
 * hands the sorted list to the draw list. Draw relies on the state that Prepare leaves behind, so
 * the two run in pairs, with the smoothed target's pass begun between them.
 */
#include <algorithm>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/quality.h"
#include "engine/render/shadow_maps.h"
#include "engine/render/smoothed_target.h"
#include "engine/render/texture.h"

namespace korvel {
namespace {

// The first sun in the list takes place 0 and later ones are passed over. Lamps that shine fill
// the places from 1 on, in list order, so when there are more lamps than places the earliest
// enabled win.
ActiveLights ChooseLights() {
    ActiveLights chosen{};
    std::size_t next = 1;
    for (const Light* light : Gpu::Get().lights) {
        if (light->type == LightType::Sun) {
            if (chosen[0] == nullptr) chosen[0] = light;
        } else if (light->intensity > 0.0f && next < chosen.size()) {
            chosen[next++] = light;
        }
    }
    return chosen;
}

int CountLamps(const ActiveLights& lights) {
    // ChooseLights leaves no gaps, so the first null after place 0 ends the lamps: a null at index
    // 3 means 3 - 1 = 2 of them. With no null, the end of the array gives the full number.
    return static_cast<int>(std::find(lights.begin() + 1, lights.end(), nullptr) - lights.begin()) - 1;
}

void DescribeLight(const ActiveLights& lights, FrameBlock& frame) {
    const RenderSettings& settings = RenderSettings::Current();
    frame.ambientColor = settings.ambientColor;
    frame.fogColor = settings.fogColor;
    // The start and the inverse of the length: fog from 10 to 60 m gives 10 and 0.02. The floor of
    // 0.01 keeps an end at or before the start from dividing by zero or turning the sign.
    frame.fogRange = {settings.fogStart, 1.0f / std::max(settings.fogEnd - settings.fogStart, 0.01f), 0.0f, 0.0f};

    const auto radiance = [](const Light& light) { return Vec4(Vec3(light.color) * light.intensity, 0.0f); };
    // Without a sun the direction still has a length, while sunColor keeps the zero that
    // DescribeView's braces gave it.
    frame.toSun = Vec4(lights[0] != nullptr ? -lights[0]->Owner().Forward() : kUp, 0.0f);
    if (lights[0] != nullptr) frame.sunColor = radiance(*lights[0]);
    for (int i = 0; i < CountLamps(lights); ++i) {
        const Light& lamp = *lights[i + 1];
        constexpr float kNoEdge = -3.0f;
        // spotAngle spans the whole cone, so 60 degrees gives cos 30 = 0.87. Other lamps get a
        // value below any cosine, so no direction falls outside their edge.
        const float edge = lamp.type == LightType::Spot ? std::cos(Radians(lamp.spotAngle) * 0.5f) : kNoEdge;
        frame.lampPositions[i] = Vec4(lamp.Owner().Position(), 1.0f / (lamp.range * lamp.range));
        frame.lampDirections[i] = Vec4(lamp.Owner().Forward(), edge);
        frame.lampColors[i] = radiance(lamp);
    }
}

FrameBlock DescribeView(const Camera& camera, Vec2 size) {
    Mat4 projection = camera.ProjectionMatrix(size.x / size.y);
    // Must come before the flip below, which would make it negative. In perspective the element is
    // 1 / tan(half the angle), so 60 degrees and 1080 rows give 2 / (1.732 * 1080), about 1.07 mm
    // for a pixel one metre away.
    const float pixelAtOneMetre = 2.0f / (projection[1][1] * size.y);
    projection[1][1] *= -1.0f;  // Upside down, as every pass is.

    const Object& eye = camera.Owner();
    FrameBlock frame{.viewProjection = projection * camera.ViewMatrix()};
    // The inverse of the flipped matrix, so that it undoes exactly what viewProjection does.
    frame.clipToWorld = glm::inverse(frame.viewProjection);
    frame.cameraPosition = Vec4(eye.Position(), Time::Now());
    frame.pixelSize = Vec4(pixelAtOneMetre);
    return frame;
}

/// Opaque meshes are grouped so that equal ones share a call; those that blend go from far to near.
bool DrawsBefore(const Drawable& a, const Drawable& b) {
    // False sorts before true, which puts the opaque first. Among those that blend, the material's
    // order outranks distance, and the minus sign puts 20 m (-20) ahead of 5 m (-5). Opaque ones
    // all have 0 there, so the addresses of shader, material and mesh bring equal ones together.
    const auto key = [](const Drawable& drawable) {
        const bool blends = drawable.material->blend != Blend::Opaque;
        return std::tuple(blends, drawable.material->order, blends ? -drawable.distance : 0.0f,
                          &drawable.material->GetShader(), drawable.material, drawable.mesh);
    };
    return key(a) < key(b);
}

/// Draws what one camera sees: first `Prepare`, which may draw into other textures, then `Draw`.
class CameraPass {
public:
    void Prepare(const Camera& camera, Int2 size) {
        const ActiveLights lights = ChooseLights();
        // Replaces the whole block, so the light can only be described after it. Collect needs it
        // too, for the frustum and the distances.
        frame_ = DescribeView(camera, size);
        DescribeLight(lights, frame_);
        // A flat picture of decals or a map has no use for shadows.
        const bool wantsShadows = quality::Current().shadowMapSize > 0 && !camera.isOrthographic;
        // Set before Collect, which asks shaders whether they were used at this variant. Whether
        // there are shadows is known only once the casters are collected and drawn.
        variant_ = {.quality = quality::Level(), .lamps = CountLamps(lights)};
        Collect(camera, wantsShadows);
        if (HasSky(camera)) AddSky();

        // An orthographic camera goes without shadows but does not release the maps; only the
        // quality setting does.
        if (quality::Current().shadowMapSize == 0) shadowMaps_.Release();
        variant_.hasShadows = wantsShadows && shadowMaps_.Draw(casters_, lights, frame_);
        for (const Drawable& drawable : visible_) Gpu::PrepareTextures(*drawable.material);
        Gpu::PrepareTextures(ShaderGlobals());
    }

    /// Whether anything drawn writes depth. Without it, what blends draws in its own order, as it would over an empty
    /// depth buffer: a picture of decals needs none.
    bool WritesDepth() const { return !visible_.empty() && visible_.front().material->blend == Blend::Opaque; }

    void Draw(const Camera& camera) {
        glClear(GL_DEPTH_BUFFER_BIT);
        // A camera set to show the sky when there is no sky material falls back to its background
        // colour.
        if (camera.clearMode != ClearMode::DepthOnly && !HasSky(camera)) {
            glClearBufferfv(GL_COLOR, 0, &camera.backgroundColor.x);
        }
        frame_.Upload(uniforms_);
        drawList_.Draw(visible_, variant_);
    }

private:
    // Prepare adds the sky and Draw skips the colour clear on this same answer; if they disagreed,
    // old pixels would show through.
    static bool HasSky(const Camera& camera) {
        return camera.clearMode == ClearMode::Sky && RenderSettings::Current().sky;
    }

    void Collect(const Camera& camera, bool wantsShadows) {
        visible_.clear();
        casters_.clear();
        const Frustum frustum(frame_.viewProjection);
        for (const MeshRenderer* renderer : Gpu::Get().renderers) {
            if ((renderer->Owner().GetLayer() & camera.cullingMask) == 0) continue;
            if (!renderer->mesh || !renderer->material) continue;

            Drawable drawable = Describe(*renderer, camera);
            if (drawable.mesh == nullptr) continue;
            // Half extents of 1 m become 5 m, so something just outside the picture can be a
            // caster without being visible.
            const Bounds shadowed{drawable.bounds.center, drawable.bounds.extents + kShadowMargin};
            // A shader is compiled when it is first used: better at once than in the middle of play.
            const bool isVisible =
                frustum.Touches(drawable.bounds) || !drawable.material->GetShader().WasUsedAt(variant_);
            const bool casts = wantsShadows && renderer->castsShadows && frustum.Touches(shadowed);
            if (!isVisible && !casts) continue;

            // Asked of the mesh that Describe chose, since a light mesh may have no joints, and
            // only for what survived the culling.
            if (!drawable.mesh->Geometry().joints.empty()) drawable.joints = renderer->Joints();
            if (isVisible) visible_.push_back(drawable);
            if (casts) casters_.push_back(drawable);
        }
        // Stable, so that drawables with equal keys keep the order of the renderers and do not
        // swap places from frame to frame.
        std::stable_sort(visible_.begin(), visible_.end(), DrawsBefore);
    }

    Drawable Describe(const MeshRenderer& renderer, const Camera& camera) const {
        Drawable drawable{renderer.mesh.get(), renderer.material.get(), renderer.Owner().WorldMatrix(), renderer.tint};
        drawable.bounds = renderer.localBounds.value_or(renderer.mesh->LocalBounds()).Transformed(drawable.matrix);
        drawable.distance = Distance(drawable.bounds.center, frame_.cameraPosition);
        // Half the height of the picture at the object's distance. At 60 degrees and 10 m it is
        // 5.77 m, so with lightBelow at 0.1 a box whose half height is under 0.58 m gets the light
        // mesh.
        const float halfPicture = camera.isOrthographic
                                      ? camera.orthographicSize
                                      : drawable.distance * std::tan(Radians(camera.fieldOfView) * 0.5f);
        const auto isBelow = [&](float share) { return drawable.bounds.extents.y < share * halfPicture; };
        if (renderer.lightMesh && isBelow(renderer.lightBelow)) drawable.mesh = renderer.lightMesh.get();
        // Comes last, so hiding wins over the light mesh. Collect takes the null as a sign to skip
        // the renderer.
        if (isBelow(renderer.hiddenBelow)) drawable.mesh = nullptr;
        return drawable;
    }

    /// After everything opaque, so that only the pixels that show it pay for it.
    void AddSky() {
        const auto isOpaque = [](const Drawable& drawable) { return drawable.material->blend == Blend::Opaque; };
        // A binary search, which holds only because Collect has already sorted the opaque ones to
        // the front.
        visible_.insert(std::partition_point(visible_.begin(), visible_.end(), isOpaque),
                        Drawable{Mesh::UprightQuad().get(), RenderSettings::Current().sky.get()});
    }

    FrameBlock frame_;
    ShaderVariant variant_;
    std::vector<Drawable> visible_, casters_;
    ShadowMaps shadowMaps_;
    DrawList drawList_;
    GpuObject uniforms_;
};

}  // namespace

// The bytes go out as they lie in memory, so the members must match the shaders' block in order
// and size. Mat4 and Vec4 members leave no padding; a lone Vec3 or float could shift what follows.
void FrameBlock::Upload(GpuObject& buffer) const {
    Gpu::Stream(buffer, GL_UNIFORM_BUFFER, this, sizeof *this);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, buffer.Name());
}

// Needs at least one camera, and draws them in the order given; the first alone decides on
// smoothing.
void DrawCameras(const std::vector<const Camera*>& cameras, RenderTexture& target) {
    // Smoothing replaces the whole picture, so it is only for one that is painted all over: one with a sky.
    const bool hasSky = cameras.front()->clearMode == ClearMode::Sky;
    SmoothedTarget smoothed(target, hasSky ? quality::Current().antialiasing : quality::Antialiasing::None);
    CameraPass& pass = RunState<CameraPass>();
    for (const Camera* camera : cameras) {
        // Goes before BeginPass, because it may draw into other textures and because WritesDepth
        // reads the list that it fills.
        pass.Prepare(*camera, target.Size());
        smoothed.BeginPass(pass.WritesDepth());
        pass.Draw(*camera);
    }
    smoothed.Resolve();
}

}  // namespace korvel
