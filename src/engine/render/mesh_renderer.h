#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace korvel {

/// Draws a mesh at its object's place, for each camera that sees it. Renderers that share a mesh and a material are
/// drawn together in one call.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shape = {}, std::shared_ptr<Material> look = {})
        : mesh(std::move(shape)), material(std::move(look)) {}

    /// Nothing is drawn while either is missing.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;

    /// Drawn instead of `mesh` while the bounds are less than `lightBelow` of the picture's height across.
    std::shared_ptr<const Mesh> lightMesh;
    float lightBelow = 0.2f;
    /// Not drawn at all while the bounds are less than this share of the picture's height across.
    float hiddenBelow = 0.0f;

    /// Multiplies the vertex colours: a way to differ from other renderers and still share their draw call.
    Color tint = kWhite;
    /// Replaces the mesh's own bounds, where a skeleton or the shader moves vertices beyond them.
    std::optional<Bounds> localBounds;
    /// Into the sun's shadow map, at the quality levels that have one.
    bool castsShadows = false;

    /// For the renderer: the joint matrices; none for a rigid mesh.
    virtual std::span<const Mat4> Joints() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
};

/// Draws a mesh that a skeleton bends.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMaxJoints = 64;

    explicit SkinnedMeshRenderer(std::shared_ptr<const Mesh> shape = {}, std::shared_ptr<Material> look = {});

    /// For each joint, the matrix from the mesh's bind pose to this object's space. Asked only when the mesh is drawn,
    /// perhaps several times a frame; the matrices must stay where they are until the frame is drawn.
    std::function<std::span<const Mat4>()> palette;

    std::span<const Mat4> Joints() const override { return palette ? palette() : std::span<const Mat4>(); }
};

}  // namespace korvel
