#include "engine/render/texture.h"

#include <bit>
#include <cassert>
#include <cstring>

#include <GLES3/gl3.h>
// The extensions' header needs the core one first.
#include <GLES2/gl2ext.h>

#include "engine/assets/assets.h"
#include "engine/render/gpu.h"
#include "engine/render/quality.h"

namespace korvel {
namespace {

struct Census {
    std::shared_ptr<const void> token = std::make_shared<int>();
};

struct Anisotropy {
    float most = 1.0f;

    Anisotropy() {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (std::strstr(extensions, "GL_EXT_texture_filter_anisotropic") != nullptr) {
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        }
    }
};

/// Blending two mipmaps doubles the price of a look-up, so the low levels make do with the nearest.
void FilterMipmaps(const Quality::Settings& quality, bool isGround) {
    const bool blendsMipmaps = quality.anisotropy > 1 || !isGround;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    const float most = RunState<Anisotropy>().most;
    if (isGround && most > 1.0f) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::min(most, static_cast<float>(quality.anisotropy)));
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view assetPath, TextureOptions options) {
    return Assets::Share<Texture>(assetPath, [&](std::string_view path) {
        Assets::DiskPath(path);  // A missing picture is reported now, with or without a display.
        return std::make_shared<Texture>([file = std::string(path)] { return Bitmap::Load(file); }, options);
    });
}

Texture::Texture(Int2 size, TextureOptions options)
    : censusToken_(RunState<Census>().token), options_(options), size_(size) {}

Texture::Texture(Bitmap image, TextureOptions options) : Texture(image.Size(), options) { image_ = std::move(image); }

Texture::Texture(std::function<Bitmap()> source, TextureOptions options) : Texture(Int2(0), options) {
    source_ = std::move(source);
}

Texture::~Texture() = default;

int Texture::LiveCount() { return static_cast<int>(RunState<Census>().token.use_count()) - 1; }

Int2 Texture::Size() {
    Decode();
    return size_;
}

void Texture::Decode() {
    if (!source_) return;
    image_ = source_();
    size_ = image_.Size();
    source_ = nullptr;
}

void Texture::Update(Int2 corner, const Bitmap& patch) {
    MarkChanged();
    Decode();
    const Int2 size = patch.Size();
    assert(corner.x >= 0 && corner.y >= 0 && corner.x + size.x <= size_.x && corner.y + size.y <= size_.y);
    if (size.x == 0) return;
    if (texture_) {
        Gpu::BindTextureToChange(texture_.Name());
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.Pixels());
        areMipmapsStale_ = true;
    } else if (image_.Size() == size_) {
        for (int y = 0; y < size.y; ++y) std::copy_n(&patch.At(0, y), size.x, &image_.At(corner.x, corner.y + y));
    }
}

void Texture::Allocate(const Pixel* pixels) {
    texture_ = GpuObject(GpuObject::Kind::Texture);
    Gpu::BindTextureToChange(texture_.Name());
    // With room for its mipmaps from the start, or the driver would have to move it to make them.
    const int levels = options_.hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(size_.x, size_.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size_.x, size_.y);
    if (pixels != nullptr) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options_.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    areMipmapsStale_ = true;
    appliedQuality_ = -1;
}

void Texture::Prepare() {
    if (texture_) return;
    Decode();
    Allocate(image_.Pixels());
    image_ = {};
}

void Texture::Bind(int unit) {
    Gpu::BindTexture(unit, texture_.Name());
    if (!options_.hasMipmaps) return;
    const bool makesMipmaps = std::exchange(areMipmapsStale_, false);
    const bool filters = std::exchange(appliedQuality_, Quality::Level()) != Quality::Level();
    if (makesMipmaps || filters) Gpu::ActivateUnit(unit);
    if (makesMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (filters) FilterMipmaps(Quality::Current(), options_.isGround);
}

RenderTexture::RenderTexture(Int2 size, TextureOptions options) : Texture(glm::max(size, 1), options) {}

void RenderTexture::Prepare() {
    if (texture_) return;
    Allocate(nullptr);
    framebuffer_ = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Name(), 0);
    Clear(*this, kClear);
}

unsigned RenderTexture::BeginDrawing(bool needsDepth) {
    Prepare();
    if (needsDepth && !depth_) {
        depth_ = GpuObject(GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
    }
    areMipmapsStale_ = true;
    return framebuffer_.Name();
}

Bitmap RenderTexture::Read() {
    Bitmap image(Size());
    if (!Gpu::IsAvailable()) return image;
    Prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels());
    return image;
}

}  // namespace korvel
