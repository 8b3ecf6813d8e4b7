#include "engine/render/bitmap.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/assets/assets.h"
#include "engine/core/muted_standard_error.h"
#include "engine/render/surface.h"

namespace korvel {
namespace {

void CheckDecoded(const Surface& surface, std::string_view file) {
    if (!surface || surface->w == 0 || surface->h == 0) throw AssetError(file, "the picture cannot be decoded");
}

Surface DecodeSurface(std::string_view bytes, std::string_view name) {
    const MutedStandardError muted;  // The decoder would add a line of its own to ours.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    CheckDecoded(surface, name);
    return surface;
}

}  // namespace

Surface ViewOf(const Bitmap& bitmap) {
    const Int2 size = bitmap.Size();
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels()), size.x, size.y, 32,
                                                      size.x * 4, SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(const Surface& decoded, std::string_view file) {
    CheckDecoded(decoded, file);
    Bitmap bitmap({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, ViewOf(bitmap).get(), nullptr);
    return bitmap;
}

Pixel Pixel::From(Color color) {
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Bitmap::Bitmap(Int2 size, Color fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, Pixel::From(fill)) {}

Bitmap Bitmap::Load(std::string_view assetPath) { return Decode(Assets::ReadFile(assetPath), assetPath); }

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    return ToBitmap(DecodeSurface(bytes, name), name);
}

void Bitmap::Verify(std::string_view assetPath) { DecodeSurface(Assets::ReadFile(assetPath), assetPath); }

void Bitmap::SavePng(const std::string& path, Channels channels) const {
    const auto fail = [&](const std::string& reason) { throw FatalError(path + ": cannot be written: " + reason); };

    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) fail(error.message());

    const Uint32 format = channels == Channels::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    const Surface surface(SDL_ConvertSurfaceFormat(ViewOf(*this).get(), format, 0));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) fail(SDL_GetError());
}

}  // namespace korvel
