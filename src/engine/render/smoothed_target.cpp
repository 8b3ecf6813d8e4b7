/*
 * Gives the passes of a picture somewhere to draw according to the smoothing method, then brings
 * the result into the target texture. BeginPass picks a multisampled framebuffer, a rough texture
 * or the target itself, and Resolve copies from the first two. Those buffers belong to the run,
 * not to a SmoothedTarget, so one picture must be resolved before another with the same method
 * begins.
 */
#include "engine/render/smoothed_target.h"

#include "engine/core/run_state.h"
#include "engine/render/gpu.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace korvel {
namespace {

using quality::Antialiasing;

/// Draws with several samples for each pixel, and averages them.
class Multisampler {
public:
    GLuint Framebuffer(Int2 size) {
        // The size starts at zero, so the first real size builds the buffers, and a later call
        // with the same size reuses them. Attach reads the new size_ and needs this framebuffer
        // bound.
        if (std::exchange(size_, size) != size) {
            framebuffer_ = GpuObject(GpuObject::Kind::Framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
            color_ = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
            depth_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
        }
        return framebuffer_.Name();
    }

    void ResolveInto(RenderTexture& target) const {
        Gpu::BeginPass(target.BeginDrawing(false), size_);
        // Comes after BeginDrawing, which may bind GL_FRAMEBUFFER and so replace the read binding
        // as well.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
        // Resolving samples needs equal rectangles on both sides. Depth is left behind.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

private:
    GpuObject Attach(GLenum attachment, GLenum format) const {
        constexpr int kSamples = 4;  // As many as every driver has.
        GpuObject buffer(GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
        return buffer;
    }

    GpuObject framebuffer_, color_, depth_;
    Int2 size_{0};
};

/// Draws into a texture of its own, and copies that through a shader that finds and softens edges.
class EdgeFilter {
public:
    GLuint Framebuffer(Int2 size) {
        if (!rough_ || rough_->Size() != size) rough_.emplace(size);
        return rough_->BeginDrawing(true);
    }

    void ResolveInto(RenderTexture& target) {
        overlay_.Reset(target.Size());
        // Needs an earlier Framebuffer call, since rough_ is empty until then.
        overlay_.AddRect({.material = &filter_, .texture = &*rough_}, {Vec2(0.0f), target.Size()});
        DrawOverlay(overlay_, target);
    }

private:
    std::optional<RenderTexture> rough_;
    Material filter_{"Shaders/EdgeFilter.glsl"};
    Overlay overlay_{Int2(1)};
};

GLuint FramebufferFor(Antialiasing method, RenderTexture& target, bool needsDepth) {
    if (method == Antialiasing::EdgeFilter) return RunState<EdgeFilter>().Framebuffer(target.Size());
    if (method == Antialiasing::Multisampling) return RunState<Multisampler>().Framebuffer(target.Size());
    return target.BeginDrawing(needsDepth);
}

}  // namespace

void SmoothedTarget::BeginPass(bool needsDepth) const {
    Gpu::BeginPass(FramebufferFor(method_, target_, needsDepth), target_.Size());
}

void SmoothedTarget::Resolve() const {
    // With any other method the passes drew straight into the target, so nothing is left to copy.
    if (method_ == Antialiasing::EdgeFilter) RunState<EdgeFilter>().ResolveInto(target_);
    if (method_ == Antialiasing::Multisampling) RunState<Multisampler>().ResolveInto(target_);
}

}  // namespace korvel
