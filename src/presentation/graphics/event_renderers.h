#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/loading/pools.h"
#include "foundation/loading/singletons.h"

namespace korvel::presentation {

/// Keeps a ring of clones of each of its templates under its own object. A clone is hidden until it is handed out.
template <class T>
class AbstractEventRenderer : public SceneObjectSingleton<T> {
public:
    std::vector<scene::TemplateBuilder> templates;
    int poolSize = 32;

protected:
    /// The next clone of that template, shown. Once all are out it is the oldest.
    Object& Next(int templateId) {
        if (pools_.empty()) BuildPools();
        Object& clone = pools_.at(templateId).Get();
        clone.SetActive(true);
        return clone;
    }

    void Place(int templateId, Vec3 position, Quat rotation) {
        Object& clone = Next(templateId);
        clone.SetPosition(position);
        clone.SetRotation(rotation);
    }

private:
    void BuildPools() {
        for (const scene::TemplateBuilder& builder : templates) {
            const Pool<Object>& pool = pools_.emplace_back(this->Owner().Name(), builder, this->Owner(), poolSize);
            for (Object* clone : pool.Members()) clone->SetActive(false);
        }
    }

    std::vector<Pool<Object>> pools_;
};

/// Draws the marks that play leaves on the grass into the pitch's dirt texture.
class DirtRenderer : public AbstractEventRenderer<DirtRenderer> {
public:
    static constexpr int kBallMark = 0;
    static constexpr int kTackleMark = 1;

    /// `camera` looks down on the marks, and its target is the dirt texture.
    explicit DirtRenderer(Camera& camera) : camera_(camera) {}

    void SetPosition(int templateId, Vec3 position, Quat rotation) {
        Place(templateId, Flat(position), rotation);
        camera_.Render();
    }

    void Start() override { camera_.Render(); }

private:
    Camera& camera_;
};

/// The soft shadows that bodies stand on. Keep a `Handle`, place it at the body and deactivate it when done.
class ShadowRenderer : public AbstractEventRenderer<ShadowRenderer> {
public:
    Object& Get() { return Next(0); }
};

/// The dark spot under a boot. All share one material and so one draw call: each carries its power in its tint.
class FootShadow : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// The power of a foot that is flat on the ground; at 0 the shadow is gone.
    static constexpr float kFullPower = 0.15f;

    /// Lays it on the ground below `position`, turned by `yaw` degrees.
    void Place(Vec3 position, float yaw, float power) {
        Owner().SetPosition(Flat(position));
        Owner().SetRotation(YawRotation(yaw));
        tint.a = power / kFullPower;
    }
    float Power() const { return tint.a * kFullPower; }
};

class FootShadowRenderer : public AbstractEventRenderer<FootShadowRenderer> {
public:
    FootShadow& Get() { return *Next(0).Get<FootShadow>(); }
};

}  // namespace korvel::presentation
