/*
 * Collects flat triangles into shared vertex and index lists, cut into batches wherever the brush
 * changes, and draws them over a render texture. DrawOverlay first prepares the textures of all
 * batches, then hands the overlay to one OverlayPass, whose buffers serve every overlay in turn.
 * Triangles keep the order in which they were added, since nothing here sorts them and the depth
 * test is off.
 */
#include "engine/render/overlay.h"

#include <array>
#include <cstddef>

#include "engine/core/run_state.h"
#include "engine/render/gpu.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace korvel {
namespace {

constexpr PropertyName kPixelsToClip = "pixelsToClip";

void SetPixelsToClip(Vec2 size) {
    // Scale in the first two numbers, offset in the last two. For 800 by 600, x from 0 to 800 goes
    // to -1 to 1, while y from 0 to 600 goes from 1 down to -1.
    ShaderGlobals().SetVector(kPixelsToClip, {2.0f / size.x, -2.0f / size.y, -1.0f, 1.0f});
}

class OverlayPass {
public:
    void Draw(const Overlay& overlay, RenderTexture& target, const std::optional<Rect>& clip) {
        const Vec2 size = overlay.Size();
        // Set again although Reset did so, because another overlay of a different size may have
        // set it since. It must precede Use, which reads the globals.
        SetPixelsToClip(size);
        Gpu::BeginPass(target.BeginDrawing(false), target.Size());
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        Upload(overlay);

        for (const Overlay::Batch& batch : overlay.Batches()) {
            const Material& material = batch.brush.material != nullptr ? *batch.brush.material : plain_;
            // The default variant has quality 0 and no lamps, so overlays look the same at every
            // quality level. A null texture leaves the material's own "_MainTex" in place.
            material.GetShader().Compiled({}).Use(material, batch.brush.texture);
            Gpu::SetBlend(material.blend == Blend::Opaque ? Blend::Alpha : material.blend);
            Gpu::SetScissor(Within(batch.brush.scissor, clip), size, target.Size());
            Gpu::Get().DrawTriangles(batch.firstIndex, batch.indexCount);
        }
    }

private:
    void Upload(const Overlay& overlay) {
        Gpu::BindVertexArray(vertexArray_.Name());
        constexpr std::size_t kStride = sizeof(OverlayVertex);
        // The vertex array keeps where its inputs come from: the buffers change their contents, never their names.
        const bool isFed = static_cast<bool>(vertices_);
        // Whether the inputs are fed was read before streaming, since `vertices_` is empty only
        // until its first upload. The vertex array is bound by now because it records the index
        // buffer's binding.
        Gpu::Stream(indices_, GL_ELEMENT_ARRAY_BUFFER, overlay.Indices().data(), overlay.Indices().size() * 4);
        Gpu::Stream(vertices_, GL_ARRAY_BUFFER, overlay.Vertices().data(), overlay.Vertices().size() * kStride);
        if (isFed) return;
        Gpu::Feed(kPosition, 2, GL_FLOAT, kStride, offsetof(OverlayVertex, position));
        Gpu::Feed(kUv, 2, GL_FLOAT, kStride, offsetof(OverlayVertex, uv));
        Gpu::Feed(kColor, 4, GL_FLOAT, kStride, offsetof(OverlayVertex, color));
    }

    static std::optional<Rect> Within(const std::optional<Rect>& scissor, const std::optional<Rect>& clip) {
        if (!scissor || !clip) return scissor ? scissor : clip;
        const Vec2 min = glm::max(scissor->min, clip->min);
        // Rectangles that do not meet give an empty one, not a negative size: 0 to 10 within 20 to
        // 30 becomes 20 to 20.
        return Rect{min, glm::max(glm::min(scissor->max, clip->max), min)};
    }

    Material plain_{"Shaders/Overlay.glsl"};
    GpuObject vertexArray_{GpuObject::Kind::VertexArray};
    GpuObject vertices_, indices_;
};

}  // namespace

void Overlay::AddTriangles(const OverlayBrush& brush, std::span<const OverlayVertex> vertices,
                           std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    // Only the last batch is compared, to keep the drawing order: brushes A, B, A make three
    // batches. The new batch starts at the current end of the indices, so it is added before they
    // are.
    if (batches_.empty() || batches_.back().brush != brush) {
        batches_.push_back({brush, static_cast<int>(indices_.size()), 0});
    }
    batches_.back().indexCount += static_cast<int>(indices.size());
    // Indices are shifted by the vertices already held, so those must be counted before the new
    // ones go in. A second quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t index : indices) indices_.push_back(static_cast<std::uint32_t>(vertices_.size()) + index);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void Overlay::AddQuad(const OverlayBrush& brush, std::span<const OverlayVertex, 4> corners) {
    constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    AddTriangles(brush, corners, kTwoTriangles);
}

void Overlay::AddRect(const OverlayBrush& brush, Rect area, Color color, Rect uv) {
    // Top left, top right, bottom right, bottom left. Positions count upwards but uvs downwards,
    // so the top corners take `uv.min.y`.
    const std::array<OverlayVertex, 4> corners{{{{area.min.x, area.max.y}, uv.min, color},
                                                {area.max, {uv.max.x, uv.min.y}, color},
                                                {{area.max.x, area.min.y}, uv.max, color},
                                                {area.min, {uv.min.x, uv.max.y}, color}}};
    AddQuad(brush, corners);
}

void Overlay::Reset(Int2 size) {
    // Set already here, so that a frame that is only being described reads it as it will be drawn.
    SetPixelsToClip(size);
    size_ = size;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

// The list holds a bare pointer, so a painter must be disabled before it is destroyed.
void OverlayPainter::OnEnable() { Gpu::Get().painters.push_back(this); }
void OverlayPainter::OnDisable() { std::erase(Gpu::Get().painters, this); }

void DrawOverlay(const Overlay& overlay, RenderTexture& target, const std::optional<Rect>& clip) {
    if (overlay.Batches().empty()) return;
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (batch.brush.material != nullptr) Gpu::PrepareTextures(*batch.brush.material);
        if (batch.brush.texture != nullptr) batch.brush.texture->Prepare();
    }
    RunState<OverlayPass>().Draw(overlay, target, clip);
}

}  // namespace korvel
