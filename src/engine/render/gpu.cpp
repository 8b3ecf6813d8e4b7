/*
 * Creates and deletes the driver's objects and remembers what was last bound or set, so that a
 * repeated request skips the driver call. The memory holds true as long as programs, vertex arrays
 * and 2D textures are bound through these functions. A pass opens with `BeginPass`, which forgets
 * the blend and mesh state; draws then set what they need. `GpuObject` reports its name before
 * deletion, so that a reused name is not mistaken for one already bound.
 */
#include "engine/render/gpu.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/render/texture.h"

namespace korvel {

GpuObject::GpuObject(Kind kind) : kind_(kind), context_(&Gpu::Get()) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
}

GpuObject::~GpuObject() {
    // Default-made and moved-from objects have no context and own nothing. When the context has
    // gone, its names mean nothing to a newer one and must not be deleted there.
    if (!context_) return;
    Gpu::Get().Forget(kind_, name_);
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
}

std::uint64_t NewContentSerial() {
    struct Serials {
        std::uint64_t last = 0;
    };
    // Counts before returning, so the first serial is 1 and 0 can stand for none.
    return ++RunState<Serials>().last;
}

Gpu& Gpu::Get() { return RunState<Gpu>(); }

bool Gpu::IsAvailable() {
    const IScreen* screen = Service<IScreen>::Find();
    return screen != nullptr && screen->HasContext();
}

void Gpu::BeginPass(GLuint framebuffer, Int2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Scissor and depth mask limit clears as well as draws: a mask left off by a mesh that writes
    // no depth would make the next depth clear do nothing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Gpu& gpu = Get();
    gpu.blend_.reset();
    gpu.meshState_.reset();
}

void Gpu::SetScissor(const std::optional<Rect>& area, Vec2 areaSpace, Vec2 targetSize) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    // Flips y, because row 0 of the target is the top. With a space of 100 by 100 and a target of
    // 200 by 200, an area from (10, 20) to (50, 60) gets its corner at (20, 80) and a size of (80,
    // 80).
    const auto toTarget = [&](float x, float y) {
        return Int2(glm::round(glm::clamp(Vec2(x, areaSpace.y - y) / areaSpace, 0.0f, 1.0f) * targetSize));
    };
    const Int2 corner = toTarget(area->min.x, area->max.y);
    // Rounds both corners instead of the size, so areas that share an edge meet without a gap. An
    // inverted area becomes empty, since the driver rejects negative sizes.
    const Int2 size = glm::max(toTarget(area->max.x, area->min.y) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Gpu::SetBlend(Blend blend) {
    // An empty optional equals no blend, so the first call after `BeginPass` reaches the driver.
    if (std::exchange(Get().blend_, blend) == blend) return;
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Opaque: glDisable(GL_BLEND); break;
        case Blend::Alpha:
            // Alpha has factors of its own, so that coverage adds up: 0.5 over 0.5 gives 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        // Leaves the target's alpha as it was.
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    }
}

void Gpu::SetMeshState(MeshState state) {
    if (std::exchange(Get().meshState_, state) == state) return;
    glDepthMask(state.writesDepth ? GL_TRUE : GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Fronts are clockwise, but the picture is drawn upside down.
    glFrontFace(state.isMirrored ? GL_CW : GL_CCW);
    (state.cullsBack ? glEnable : glDisable)(GL_CULL_FACE);
}

void Gpu::UseProgram(GLuint program) {
    if (std::exchange(Get().program_, program) != program) glUseProgram(program);
}

void Gpu::BindVertexArray(GLuint vertexArray) {
    if (std::exchange(Get().vertexArray_, vertexArray) != vertexArray) glBindVertexArray(vertexArray);
}

void Gpu::BindTexture(int unit, GLuint texture) {
    // On a match the active unit stays as it was, so callers can't count on `unit` being active
    // afterwards.
    if (Get().textures_.at(unit) == texture) return;
    ActivateUnit(unit);
    BindTextureToChange(texture);
}

void Gpu::BindTextureToChange(GLuint texture) {
    Gpu& gpu = Get();
    glBindTexture(GL_TEXTURE_2D, texture);
    // The binding belongs to the active unit, which is why `BindTexture` activates its unit first.
    gpu.textures_.at(gpu.activeUnit_) = texture;
}

void Gpu::ActivateUnit(int unit) {
    if (std::exchange(Get().activeUnit_, unit) != unit) glActiveTexture(GL_TEXTURE0 + unit);
}

void Gpu::Forget(GpuObject::Kind kind, GLuint name) {
    if (kind == GpuObject::Kind::Program && program_ == name) program_ = 0;
    if (kind == GpuObject::Kind::VertexArray && vertexArray_ == name) vertexArray_ = 0;
    // One texture may sit on several units, so each slot that holds it is emptied.
    if (kind == GpuObject::Kind::Texture) std::replace(textures_.begin(), textures_.end(), name, 0u);
}

void Gpu::PrepareTextures(const ShaderProperties& properties) {
    for (const ShaderProperties::Property& property : properties.All()) {
        if (property.texture) property.texture->Prepare();
    }
}

void Gpu::Stream(GpuObject& buffer, GLenum target, const void* bytes, std::size_t size) {
    if (!buffer) buffer = GpuObject(GpuObject::Kind::Buffer);
    // An index buffer's binding is stored in the bound vertex array, so the right array must be
    // bound before streaming indices.
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(size), bytes, GL_STREAM_DRAW);
}

void Gpu::Feed(GLuint attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Integers arrive as floats without scaling: a byte of 255 reads as 255.0.
    glVertexAttribPointer(attribute, components, type, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Gpu::DrawTriangles(int firstIndex, int indexCount, int instances) {
    // The driver takes the offset in bytes: index 6 starts at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)), instances);
    ++statistics.drawCalls;
    statistics.triangles += indexCount / 3 * instances;
}

void Clear(RenderTexture& target, Color color) {
    Gpu::BeginPass(target.BeginDrawing(false), target.Size());
    glClearBufferfv(GL_COLOR, 0, &color.x);
}

}  // namespace korvel
