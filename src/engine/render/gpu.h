#pragma once

#include <array>
#include <memory>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/render/gpu_object.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace korvel {

class Camera;
class Light;
class MeshRenderer;
class Overlay;
class OverlayPainter;
class RenderTexture;

/// Where the shaders expect each input of a vertex.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kJoints, kWeights };

inline constexpr GLuint kFrameBlockBinding = 0;
/// Where the shaders find the places and tints of the objects that one call draws: the block "Objects".
inline constexpr GLuint kObjectBlockBinding = 1;
inline constexpr GLint kShadowMapUnit = 15;

/// What the renderer's files share: the drawing context and everything that is enabled to be drawn. Only they include
/// this header.
///
/// Every pass draws into a texture, upside down as the driver sees it, so that row 0 is the top as in any picture.
class Gpu : public Trackable {
public:
    static Gpu& Get();
    /// False without a display.
    static bool IsAvailable();

    /// Starts a pass over the whole of a framebuffer, with everything writable.
    static void BeginPass(GLuint framebuffer, Int2 size);
    /// Draws only within `area`, whose points lie in a space of `areaSpace` with y up, over a target of `targetSize`;
    /// everywhere without one.
    static void SetScissor(const std::optional<Rect>& area, Vec2 areaSpace, Vec2 targetSize);
    static void SetBlend(Blend blend);
    /// What a mesh's draw needs besides its blend. The overlay's passes set their own, after `BeginPass`.
    struct MeshState {
        bool writesDepth;
        bool isMirrored;
        bool cullsBack;

        bool operator==(const MeshState&) const = default;
    };
    static void SetMeshState(MeshState state);
    static void UseProgram(GLuint program);
    static void BindVertexArray(GLuint vertexArray);
    /// Puts a 2D texture on a unit.
    static void BindTexture(int unit, GLuint texture);
    /// Binds a 2D texture to the active unit, for changing it.
    static void BindTextureToChange(GLuint texture);
    static void ActivateUnit(int unit);
    /// For the driver's objects that are about to go: a name may come back for a new one.
    void Forget(GpuObject::Kind kind, GLuint name);
    /// Prepares each texture that the properties name.
    static void PrepareTextures(const ShaderProperties& properties);
    /// Replaces the buffer's contents and leaves it bound.
    static void Stream(GpuObject& buffer, GLenum target, const void* bytes, std::size_t size);
    /// Feeds an attribute from the bound buffer.
    static void Feed(GLuint attribute, int components, GLenum type, std::size_t stride, std::size_t offset);

    void DrawTriangles(int firstIndex, int indexCount, int instances = 1);

    std::vector<const Camera*> cameras;
    std::vector<const Light*> lights;
    std::vector<const MeshRenderer*> renderers;
    std::vector<OverlayPainter*> painters;
    graphics::Statistics statistics;
    /// While the frame's own picture is drawn, in which cameras that draw into textures describe what they draw.
    bool isDrawingFrame = false;

private:
    static constexpr int kUnits = kShadowMapUnit + 1;

    /// What the driver was last told, so that a draw sends only what differs from the one before. The blend and the
    /// mesh state are forgotten by each pass, whose other work may change them.
    std::optional<Blend> blend_;
    std::optional<MeshState> meshState_;
    GLuint program_ = 0, vertexArray_ = 0;
    std::array<GLuint, kUnits> textures_{};
    int activeUnit_ = 0;
};

/// Draws what the cameras see, one over the other.
void DrawCameras(const std::vector<const Camera*>& cameras, RenderTexture& target);
/// Nothing is drawn outside `clip`, in the overlay's points, if there is one.
void DrawOverlay(const Overlay& overlay, RenderTexture& target, const std::optional<Rect>& clip = {});
void Clear(RenderTexture& target, Color color);

}  // namespace korvel
