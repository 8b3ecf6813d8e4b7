#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <optional>
#include <sstream>

#include <GLES3/gl3.h>
// The extensions' header needs the core one first.
#include <GLES2/gl2ext.h>

#include "engine/assets/assets.h"
#include "engine/assets/late_files.h"
#include "engine/core/screen.h"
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
void FilterMipmaps(const quality::Settings& quality, bool isGround) {
    const bool blendsMipmaps = quality.anisotropy > 1 || !isGround;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    const float most = RunState<Anisotropy>().most;
    if (isGround && most > 1.0f) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::min(most, static_cast<float>(quality.anisotropy)));
    }
}

/// The formats of the compressed copies, each with the pixels and bytes of its blocks.
struct BlockFormat {
    GLenum format;
    int width, height, bytes;
};
constexpr BlockFormat kBlockFormats[] = {
    {GL_COMPRESSED_RGB8_ETC2, 4, 4, 8},
    {GL_COMPRESSED_RGBA8_ETC2_EAC, 4, 4, 16},
    {GL_COMPRESSED_RGBA_ASTC_4x4_KHR, 4, 4, 16},
    {GL_COMPRESSED_RGBA_ASTC_6x6_KHR, 6, 6, 16},
};

/// The levels of a KTX file of compressed blocks, each checked to hold just what its size needs.
struct KtxFile {
    std::string name;
    struct Level {
        std::size_t offset, size;
    };

    GLenum format = 0;
    Int2 size{0};
    std::vector<Level> levels;
};

KtxFile ReadKtx(std::string_view path, std::string_view bytes, bool needsMipmaps) {
    constexpr std::string_view kIdentifier("\xABKTX 11\xBB\r\n\x1A\n", 12);
    constexpr std::size_t kHeaderSize = kIdentifier.size() + 13 * 4;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    };
    const auto fail = [&](std::string_view problem) -> KtxFile { throw AssetError(path, problem); };
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kIdentifier) || word(12) != 0x04030201) {
        return fail("not a little-endian KTX file");
    }

    KtxFile file{.name = std::string(path), .format = word(12 + 4 * 4)};
    const auto* block = std::find_if(std::begin(kBlockFormats), std::end(kBlockFormats),
                                     [&](const BlockFormat& each) { return each.format == file.format; });
    if (block == std::end(kBlockFormats)) return fail("holds no ETC2 or ASTC texture");
    file.size = Int2(static_cast<int>(word(12 + 6 * 4)), static_cast<int>(word(12 + 7 * 4)));
    const std::uint32_t levelCount = word(12 + 11 * 4);
    const int fullChain = std::bit_width(static_cast<unsigned>(std::max(file.size.x, file.size.y)));
    if (file.size.x < 1 || file.size.y < 1 || file.size.x > 16384 || file.size.y > 16384 || levelCount < 1 ||
        (needsMipmaps && levelCount != static_cast<std::uint32_t>(fullChain))) {
        return fail("has the wrong size or number of levels");
    }

    std::size_t at = kHeaderSize + word(12 + 12 * 4);
    Int2 size = file.size;
    for (std::uint32_t level = 0; level < (needsMipmaps ? levelCount : 1); ++level, size = glm::max(size / 2, 1)) {
        const std::size_t expected = static_cast<std::size_t>((size.x + block->width - 1) / block->width) *
                                     ((size.y + block->height - 1) / block->height) * block->bytes;
        if (at + 4 > bytes.size() || word(at) != expected || at + 4 + expected > bytes.size()) {
            return fail("ends early or holds a level of the wrong size");
        }
        file.levels.push_back({at + 4, expected});
        at += 4 + expected;
    }
    return file;
}

/// The compressed format that the driver keeps as it is, if any: ASTC where it has it, which looks better for fewer
/// bytes. A browser's WebGL offers these as extensions only where the graphics card reads them. Mesa's OpenGL ES 3
/// takes ETC2 as part of the core, but may unpack it in software; there the PNGs serve, and the desktop looks as it
/// did.
std::optional<CompressedFormat> KeptCompressedFormat() {
    struct Answer {
        std::optional<CompressedFormat> format;

        Answer() {
            const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
            std::istringstream names(extensions != nullptr ? extensions : "");
            bool hasEtc2 = false, hasAstc = false;
            for (std::string name; names >> name;) {
                if (name.starts_with("GL_")) name.erase(0, 3);
                hasEtc2 |= name == "WEBGL_compressed_texture_etc";
                hasAstc |= name == "WEBGL_compressed_texture_astc";
            }
            if (hasEtc2) format = CompressedFormat::Etc2;
            if (hasAstc) format = CompressedFormat::Astc;
        }
    };
    return Gpu::IsAvailable() ? RunState<Answer>().format : std::nullopt;
}

/// A KTX file of compressed levels, as tools/textures/compress.py writes it, read in place of a picture. The levels are
/// read again when it is first drawn: a scene loads the pictures of everything that it may show, and a match shows
/// some of them never.
class CompressedTexture : public Texture {
public:
    CompressedTexture(KtxFile file, std::function<std::string()> read, TextureOptions options)
        : Texture(file.size, options), file_(std::move(file)), read_(std::move(read)) {}

    void Prepare() override {
        if (texture_) return;
        const std::string bytes = read_();
        const KtxFile::Level& last = file_.levels.back();
        if (bytes.size() < last.offset + last.size) throw AssetError(file_.name, "is shorter than when it was loaded");
        const int skipped = LevelsTheScreenCannotShow();
        Int2 size = LevelSize(skipped);
        Allocate(file_.format, LevelCount() - skipped, size);
        for (int level = skipped; level < LevelCount(); ++level, size = glm::max(size / 2, 1)) {
            const KtxFile::Level& data = file_.levels[level];
            glCompressedTexSubImage2D(GL_TEXTURE_2D, level - skipped, 0, 0, size.x, size.y, file_.format,
                                      static_cast<GLsizei>(data.size), bytes.data() + data.offset);
        }
        areMipmapsStale_ = false;
    }

protected:
    bool CanReread() const override { return true; }

private:
    Int2 LevelSize(int level) const { return glm::max(file_.size >> level, 1); }

    /// The top levels that are larger than the whole screen both ways, which are read only where a small part of the
    /// picture fills much of the screen. On a phone, which draws 844 by 390 pixels at the default quality, a kit's
    /// 1024 by 1024 would serve only the closest shots, and takes three quarters of its memory. The desktop's window is
    /// larger.
    int LevelsTheScreenCannotShow() const {
        const Int2 screen = screen::Size();
        const auto isLarger = [&](Int2 level) {
            return std::min(level.x, level.y) > std::min(screen.x, screen.y) &&
                   std::max(level.x, level.y) > std::max(screen.x, screen.y);
        };
        int skipped = 0;
        while (skipped + 1 < LevelCount() && isLarger(LevelSize(skipped))) ++skipped;
        return skipped;
    }

    KtxFile file_;
    std::function<std::string()> read_;
};

/// A picture whose file arrives late. It asks for the file when it is first drawn, not when it is loaded, since a
/// screen loads the pictures of every page it may show.
class FetchedTexture : public Texture {
public:
    FetchedTexture(std::string path, TextureOptions options)
        : Texture(Placeholder(), options), path_(std::move(path)) {}

    void Prepare() override {
        if (!fetching_ && isPlaceholder_) AskForTheFile();
        Texture::Prepare();
    }

    bool IsPlaceholder() const override { return isPlaceholder_; }

private:
    /// A card of faint white, which the interface's dark panels show as a lighter patch where the picture will come.
    static Bitmap Placeholder() { return Bitmap(Int2(4, 3), Color(1.0f, 1.0f, 1.0f, 0.12f)); }

    // The texture holds the question, and with it goes the answer: `this` outlives every call.
    void AskForTheFile() {
        fetching_ = assets::Fetch(path_, [this](const std::string& bytes) {
            // Decoded as it arrives, so that a file that is not a picture counts as one that never came.
            Bitmap picture = Bitmap::Decode(bytes, path_);
            isPlaceholder_ = false;
            fetching_ = nullptr;
            Replace([picture = std::move(picture)]() mutable { return std::move(picture); });
        });
    }

    std::string path_;
    std::shared_ptr<assets::Fetching> fetching_;
    bool isPlaceholder_ = true;
};

std::shared_ptr<Texture> LoadLate(std::string path, TextureOptions options) {
    if (std::shared_ptr<const std::string> bytes = assets::FetchedBefore(path)) {
        return std::make_shared<Texture>([bytes, path] { return Bitmap::Decode(*bytes, path); }, options);
    }
    return std::make_shared<FetchedTexture>(std::move(path), options);
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view assetPath, TextureOptions options) {
    return assets::Share<Texture>(assetPath, [&](std::string_view path) -> std::shared_ptr<Texture> {
        if (assets::ArrivesLate(path)) return LoadLate(std::string(path), options);
        if (const std::optional<CompressedFormat> format = KeptCompressedFormat()) {
            const std::string compressed = CompressedPath(path, *format);
            if (assets::Exists(compressed)) return FromKtxFile(compressed, options);
        }
        // A missing picture is reported now, with or without a display. Where a compressed copy serves, a browser
        // has not downloaded the picture at all.
        assets::DiskPath(path);
        auto picture = std::make_shared<Texture>([file = std::string(path)] { return Bitmap::Load(file); }, options);
        picture->reread_ = picture->source_;
        return picture;
    });
}

std::shared_ptr<Texture> Texture::FromKtx(std::string bytes, std::string_view name, TextureOptions options) {
    KtxFile file = ReadKtx(name, bytes, options.hasMipmaps);
    return std::make_shared<CompressedTexture>(
        std::move(file), [bytes = std::move(bytes)] { return bytes; }, options);
}

std::shared_ptr<Texture> Texture::FromKtxFile(const std::string& path, TextureOptions options) {
    KtxFile file = ReadKtx(path, assets::ReadFile(path), options.hasMipmaps);
    return std::make_shared<CompressedTexture>(
        std::move(file), [path] { return assets::ReadFile(path); }, options);
}

std::string Texture::CompressedPath(std::string_view assetPath, CompressedFormat format) {
    std::string path =
        (format == CompressedFormat::Astc ? "Compressed/ASTC/" : "Compressed/ETC2/") + std::string(assetPath);
    if (path.ends_with(".png")) path.replace(path.size() - 4, 4, ".ktx");
    return path;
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

void Texture::Replace(std::function<Bitmap()> source) {
    source_ = std::move(source);
    image_ = {};
    texture_ = GpuObject();
    MarkChanged();
}

void Texture::Update(Int2 corner, const Bitmap& patch) {
    MarkChanged();
    reread_ = nullptr;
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

int Texture::LevelCount() const {
    return options_.hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(size_.x, size_.y))) : 1;
}

void Texture::Allocate(const Pixel* pixels) {
    // With room for its mipmaps from the start, or the driver would have to move it to make them.
    Allocate(GL_RGBA8, LevelCount(), size_);
    if (pixels != nullptr) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Allocate(unsigned format, int levels, Int2 size) {
    texture_ = GpuObject(GpuObject::Kind::Texture);
    Gpu::BindTextureToChange(texture_.Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options_.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    areMipmapsStale_ = true;
    appliedQuality_ = -1;
}

void Texture::Prepare() {
    if (texture_) return;
    if (!source_ && reread_) source_ = reread_;
    Decode();
    Allocate(image_.Pixels());
    image_ = {};
}

bool Texture::ReleaseUpload() {
    if (!texture_ || !CanReread()) return false;
    texture_ = GpuObject();
    return true;
}

void Texture::Bind(int unit) {
    Gpu::BindTexture(unit, texture_.Name());
    if (!options_.hasMipmaps) return;
    const bool makesMipmaps = std::exchange(areMipmapsStale_, false);
    const bool filters = std::exchange(appliedQuality_, quality::Level()) != quality::Level();
    if (makesMipmaps || filters) Gpu::ActivateUnit(unit);
    if (makesMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (filters) FilterMipmaps(quality::Current(), options_.isGround);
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
