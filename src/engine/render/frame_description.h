#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"

namespace korvel {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ShaderProperties;
class Texture;

/// Everything that a frame's picture is drawn from, written down as bytes. A frame that describes itself as the last
/// one did would come out the same, and need not be drawn: whatever moves, changes colour or is written into describes
/// itself differently, and so does the time while anything drawn is animated by it.
class FrameDescription {
public:
    /// The enabled cameras, lights and renderers, the overlay painted for this frame, at `size`.
    void Describe(Int2 size, const Overlay& overlay);

    bool operator==(const FrameDescription& other) const;
    /// Where the overlay differs from `before`, in its points, if nothing else does. Empty if more has changed.
    std::optional<Rect> OverlayChangeSince(const FrameDescription& before) const;

private:
    /// For numbers, pointers, enums and vectors and matrices of floats: nothing with padding, whose bytes are noise.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_standard_layout_v<T>);
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
    }

    void AddCamera(const Camera& camera);
    void AddLight(const Light& light);
    void AddRenderer(const MeshRenderer& renderer);
    /// Whether a camera may see the renderer or its shadow: the pose of a skeleton nobody sees is not worked out.
    bool MayBeSeen(const MeshRenderer& renderer, const Mat4& matrix) const;
    void AddOverlay(const Overlay& overlay);
    void AddMaterial(const Material* material);
    void AddProperties(const ShaderProperties& properties);
    void AddMesh(const Mesh* mesh);
    void AddTexture(const Texture* texture);

    struct Sight {
        Frustum frustum;
        std::uint32_t cullingMask;
    };

    /// All but the overlay's corners, which are kept as they are to tell where they moved.
    std::vector<std::byte> bytes_;
    std::vector<OverlayVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Sight> sights_;
    std::unordered_set<const Material*> described_;
    bool readsTime_ = false;
};

}  // namespace korvel
