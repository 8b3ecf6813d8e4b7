#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace korvel {

class Material;
class Texture;

struct OverlayVertex {
    Vec2 position;  ///< Pixels from the bottom left corner, y up.
    Vec2 uv;        ///< (0, 0) is the texture's top left corner.
    Color color = kWhite;
};
static_assert(sizeof(OverlayVertex) == 8 * sizeof(float), "compared bit for bit, so nothing may pad it");

/// What a run of triangles is drawn with. Both pointers must stay valid until the overlay has been drawn.
struct OverlayBrush {
    /// Null for Shaders/Overlay.glsl: texture times colour. A material left opaque blends by alpha here.
    const Material* material = nullptr;
    /// The shader's "_MainTex", if the material's own is not wanted.
    Texture* texture = nullptr;
    /// Nothing is drawn outside it.
    std::optional<Rect> scissor;

    bool operator==(const OverlayBrush&) const = default;
};

/// Flat triangles, drawn in the order they are added. Neighbours with equal brushes share one draw call.
class Overlay {
public:
    struct Batch {
        OverlayBrush brush;
        int firstIndex;
        int indexCount;
    };

    explicit Overlay(Int2 size) : size_(size) {}

    /// The screen's size, or the render texture's.
    Int2 Size() const { return size_; }

    /// `indices` count from the first of `vertices`; either winding shows.
    void AddTriangles(const OverlayBrush& brush, std::span<const OverlayVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Four corners, in order around the edge.
    void AddQuad(const OverlayBrush& brush, std::span<const OverlayVertex, 4> corners);
    /// Shows the part `uv` of the texture upright in `area`.
    void AddRect(const OverlayBrush& brush, Rect area, Color color = kWhite, Rect uv = {Vec2(0.0f), Vec2(1.0f)});

    void Reset(Int2 size);
    const std::vector<OverlayVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Int2 size_;
    std::vector<OverlayVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

/// While enabled, paints over the cameras' picture in each frame that is drawn.
class OverlayPainter : public Component {
public:
    /// Higher paints later; equals paint in the order they were enabled.
    int sortingOrder = 0;

    virtual void Paint(Overlay& overlay) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvel
