#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

namespace korvel {

struct TextureOptions {
    bool repeats = false;
    /// Keeps a picture that is drawn smaller than it is from sparkling.
    bool hasMipmaps = true;
    /// Fills much of the picture, at a shallow angle: how well it is filtered depends on the quality level.
    bool isGround = false;
};

/// The GPU-compressed formats that the build makes copies of pictures in.
enum class CompressedFormat { Etc2, Astc };

/// A picture for shaders; (0, 0) is its top left corner and (1, 1) its bottom right. Nothing is decoded or uploaded
/// until it is first drawn.
class Texture {
public:
    /// A PNG or SVG asset, shared with everybody who loads the same path. Throws an `AssetError` if it is missing.
    /// Where the driver keeps ASTC or ETC2 compressed and the build made a copy of the picture in that format, the
    /// copy is read in its place, mipmaps and all, less the top levels that are larger than the screen both ways: see
    /// `CompressedPath`. A picture that arrives late
    /// (`Assets::ArrivesLate`) is fetched when it is first drawn, and is drawn as a faint placeholder until then.
    static std::shared_ptr<Texture> Load(std::string_view assetPath, TextureOptions options = {});
    /// Where the build puts a picture's compressed copy: "Compressed/ETC2/" or "Compressed/ASTC/" and its path, with
    /// ".ktx" for ".png".
    static std::string CompressedPath(std::string_view assetPath, CompressedFormat format);
    /// A compressed copy (a KTX file of ETC2 or ASTC levels), whatever the driver takes. Throws an `AssetError` that
    /// names the file if it is not one, or lacks a level that `options` needs. It keeps the bytes, to upload them again
    /// after `ReleaseUpload`.
    static std::shared_ptr<Texture> FromKtx(std::string bytes, std::string_view name, TextureOptions options = {});

    explicit Texture(Bitmap image, TextureOptions options = {});
    /// `source` is called when the pixels are first needed, which without a display is never.
    explicit Texture(std::function<Bitmap()> source, TextureOptions options = {});
    virtual ~Texture();

    /// How many textures exist now.
    static int LiveCount();

    /// Whether it stands in for a picture whose file has not arrived yet.
    virtual bool IsPlaceholder() const { return false; }

    /// In pixels. This decodes a picture that has not been needed yet.
    Int2 Size();
    /// Overwrites the pixels whose top left corner is `corner`.
    void Update(Int2 corner, const Bitmap& patch);
    /// Changes whenever the pixels are overwritten, or drawn into apart from the frame's own drawing. No other texture
    /// of the run has had the same.
    std::uint64_t Version() const { return version_; }
    void MarkChanged() { version_ = NewContentSerial(); }

    /// For the renderer: brings the driver's copy up to date. Not for the middle of a pass.
    virtual void Prepare();
    /// Gives back the driver's copy of a picture that can be made again as it was, from its file or its compressed
    /// bytes, which happens when it is next drawn. Says whether it did: a picture painted in memory, patched or drawn
    /// into is kept.
    bool ReleaseUpload();
    /// Whether the driver holds a copy.
    bool IsUploaded() const { return static_cast<bool>(texture_); }
    /// For the renderer: puts a prepared texture on a unit.
    void Bind(int unit);

protected:
    Texture(Int2 size, TextureOptions options);

    /// Takes other pixels, of whatever size, from `source` when they are first needed.
    void Replace(std::function<Bitmap()> source);
    /// Makes the driver's texture from `pixels`, which may be null.
    void Allocate(const Pixel* pixels);
    /// Makes the driver's texture with room for `levels` levels of `format` from `size` down, and leaves it bound.
    void Allocate(unsigned format, int levels, Int2 size);
    /// With its mipmaps, or without.
    int LevelCount() const;
    const TextureOptions& Options() const { return options_; }
    virtual bool CanReread() const { return static_cast<bool>(reread_); }

    GpuObject texture_;
    bool areMipmapsStale_ = true;

private:
    void Decode();
    /// Checks a compressed copy now, and reads its levels again when it is first drawn.
    static std::shared_ptr<Texture> FromKtxFile(const std::string& path, TextureOptions options);

    std::shared_ptr<const void> censusToken_;  ///< How often it is shared says how many textures exist.
    TextureOptions options_;
    Int2 size_{0};
    std::function<Bitmap()> source_;
    std::function<Bitmap()> reread_;  ///< For a picture from a file, once its copy has been given back.
    Bitmap image_;                    ///< Until it is uploaded.
    int appliedQuality_ = -1;
    std::uint64_t version_ = NewContentSerial();
};

/// A texture that a camera draws into. It starts out clear.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Int2 size, TextureOptions options = {.hasMipmaps = false});

    /// The contents; clear without a display.
    Bitmap Read();

    void Prepare() override;
    /// For the renderer: the framebuffer that draws into this texture.
    unsigned BeginDrawing(bool needsDepth);

private:
    GpuObject framebuffer_;
    GpuObject depth_;
};

}  // namespace korvel
