#include "engine/render/graphics.h"

#include <optional>

#include "engine/core/algorithms.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_description.h"
#include "engine/render/gpu.h"
#include "engine/render/overlay.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace korvel {
namespace {

struct QualityChoice {
    int level = quality::kDefaultLevel;
};

struct Frame {
    std::optional<RenderTexture> picture;
    /// The cameras' part of the picture, under the overlay, when `isSceneKept`.
    std::optional<RenderTexture> scene;
    bool isSceneKept = false;
    /// Of the picture, and of the frame being drawn.
    FrameDescription drawn, next;
    /// Whether the window shows the picture.
    bool isShown = false;
    int framesDrawn = 0;
    Overlay overlay{Int2(1)};
    graphics::Statistics statistics;
};

void DrawScene(RenderTexture& target) {
    std::vector<const Camera*> cameras = Gpu::Get().cameras;
    StableSortBy(cameras, &Camera::depth);
    for (const Camera* camera : cameras) camera->Render();
    std::erase_if(cameras, [](const Camera* camera) {
        const bool addsNothing = camera->cullingMask == 0 && camera->clearMode == ClearMode::DepthOnly;
        return addsNothing || camera->targetTexture != nullptr;
    });

    if (cameras.empty() || cameras.front()->clearMode == ClearMode::DepthOnly) Clear(target, kBlack);
    if (!cameras.empty()) DrawCameras(cameras, target);
}

/// Brings what is about to be drawn up to date: the poses, and the overlay that is painted over the cameras.
const Overlay& PrepareEverything() {
    World::Get().RunPreDraw();
    Overlay& overlay = RunState<Frame>().overlay;
    overlay.Reset(screen::Size());
    std::vector<OverlayPainter*> painters = Gpu::Get().painters;
    StableSortBy(painters, &OverlayPainter::sortingOrder);
    for (OverlayPainter* painter : painters) painter->Paint(overlay);
    return overlay;
}

/// Copies what lies within `area`, in a space of `areaSpace` with y up; everything without one.
void Copy(RenderTexture& from, RenderTexture& to, const std::optional<Rect>& area, Vec2 areaSpace) {
    const Int2 size = to.Size();
    const GLuint source = from.BeginDrawing(false);
    Gpu::BeginPass(to.BeginDrawing(false), size);
    Gpu::SetScissor(area, areaSpace, size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glDisable(GL_SCISSOR_TEST);
}

/// Keeps a copy of what the cameras drew in `scene`, if given, before the overlay goes over it.
void DrawEverything(const Overlay& overlay, RenderTexture& target, RenderTexture* scene = nullptr) {
    Gpu& gpu = Gpu::Get();
    gpu.isDrawingFrame = true;
    DrawScene(target);
    if (scene != nullptr) Copy(target, *scene, std::nullopt, target.Size());
    DrawOverlay(overlay, target);
    gpu.isDrawingFrame = false;
    RunState<Frame>().statistics = std::exchange(gpu.statistics, {});
}

/// Keeping the cameras' part costs a copy of the whole picture, which only pays once they rest: while they move,
/// every frame is drawn whole anyway. In a browser without a graphics card that copy costs a fifth of a match's frame.
void DrawWhole(Frame& frame, const Overlay& overlay, Int2 size, bool keepsScene) {
    if (!frame.picture || frame.picture->Size() != size) frame.picture.emplace(size);
    if (keepsScene && (!frame.scene || frame.scene->Size() != size)) frame.scene.emplace(size);
    DrawEverything(overlay, *frame.picture, keepsScene ? &*frame.scene : nullptr);
    frame.isSceneKept = keepsScene;
}

/// Draws the overlay again within `area` only, over the cameras' picture as it was. What a frame of a menu usually
/// needs: a spinning picture or a blinking cursor costs no more than its own few pixels.
void RedrawOverlay(Frame& frame, const Overlay& overlay, const Rect& area) {
    Copy(*frame.scene, *frame.picture, area, overlay.Size());
    DrawOverlay(overlay, *frame.picture, area);
    frame.statistics = std::exchange(Gpu::Get().statistics, {});
}

void Show(RenderTexture& picture) {
    const Int2 size = picture.Size();
    const GLuint source = picture.BeginDrawing(false);
    Gpu::BeginPass(0, size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Service<IScreen>::Get().Present();
}

}  // namespace

int quality::Level() { return RunState<QualityChoice>().level; }
void quality::SetLevel(int level) { RunState<QualityChoice>().level = std::clamp(level, 0, kLevelCount - 1); }

graphics::Statistics graphics::Stats() {
    Statistics statistics = RunState<Frame>().statistics;
    statistics.liveTextures = Texture::LiveCount();
    return statistics;
}

void graphics::DrawFrame() {
    if (!Gpu::IsAvailable()) return;
    Frame& frame = RunState<Frame>();
    const Int2 size = screen::Size();
    const Overlay& overlay = PrepareEverything();
    frame.next.Describe(size, overlay);
    // A menu that nobody touches, or a paused match, would otherwise cost as much as play.
    if (!frame.picture || frame.next != frame.drawn) {
        // An area means that only the overlay changed: the cameras drew what they drew the last time.
        const std::optional<Rect> area = frame.picture ? frame.next.OverlayChangeSince(frame.drawn) : std::nullopt;
        if (area && frame.isSceneKept) {
            RedrawOverlay(frame, overlay, *area);
        } else {
            DrawWhole(frame, overlay, size, area.has_value());
        }
        frame.statistics.framesDrawn = ++frame.framesDrawn;
        std::swap(frame.drawn, frame.next);
        frame.isShown = false;
    }
    if (!frame.isShown && Service<IScreen>::Get().IsVisible()) {
        Show(*frame.picture);
        frame.isShown = true;
    }
}

void graphics::ShowAgain() { RunState<Frame>().isShown = false; }

Bitmap graphics::LastFrame() {
    Frame& frame = RunState<Frame>();
    return frame.picture ? frame.picture->Read() : Bitmap(screen::Size(), kBlack);
}

Bitmap graphics::CaptureScreen(int sizeMultiplier) {
    const Int2 size = screen::Size() * std::max(sizeMultiplier, 1);
    if (!Gpu::IsAvailable()) return Bitmap(size, kBlack);

    RenderTexture picture(size);
    DrawEverything(PrepareEverything(), picture);
    Bitmap image = picture.Read();
    std::for_each_n(image.Pixels(), size.x * size.y, [](Pixel& pixel) { pixel.a = 255; });
    return image;
}

void graphics::WaitUntilDrawn() {
    if (Gpu::IsAvailable()) glFinish();
}

}  // namespace korvel
