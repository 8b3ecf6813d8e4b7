#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/handle.h"

namespace korvel {

/// A number that nothing else in this run has been given, for telling a mesh or a texture's pixels from what stood at
/// the same address before.
std::uint64_t NewContentSerial();

/// Owns one object of the graphics driver. It reads as empty once the context that made it is gone.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }
    GpuObject& operator=(GpuObject&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        std::swap(context_, other.context_);
        return *this;
    }
    ~GpuObject();

    unsigned Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(context_); }

private:
    Kind kind_ = Kind::Texture;
    unsigned name_ = 0;
    Handle<const Trackable> context_;
};

}  // namespace korvel
