#include "engine/render/bitmap.h"

#include <filesystem>
#include <memory>

#include <SDL_image.h>

#include "engine/assets/assets.h"

namespace korvel {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface Converted(const Surface& surface, Uint32 format) {
    return Surface(surface ? SDL_ConvertSurfaceFormat(surface.get(), format, 0) : nullptr);
}

}  // namespace

Pixel Pixel::From(Color color) {
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Bitmap::Bitmap(Int2 size, Color fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, Pixel::From(fill)) {}

Bitmap Bitmap::Load(std::string_view assetPath) { return Decode(Assets::ReadFile(assetPath), assetPath); }

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    // The decoder would add a line of its own to ours.
    if (bytes.starts_with("\x89PNG") && bytes.rfind("IEND") == bytes.npos)
        throw AssetError(name, "the picture is cut short");

    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const Surface surface = Converted(decoded, SDL_PIXELFORMAT_RGBA32);
    if (!surface || surface->w == 0 || surface->h == 0) throw AssetError(name, "the picture cannot be decoded");

    Bitmap image({surface->w, surface->h});
    std::copy_n(static_cast<const Pixel*>(surface->pixels), image.pixels_.size(), image.pixels_.begin());
    return image;
}

void Bitmap::SavePng(const std::string& path, Channels channels) const {
    const auto fail = [&](const std::string& reason) { throw FatalError(path + ": cannot be written: " + reason); };

    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) fail(error.message());

    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels()), size_.x, size_.y, 32,
                                                          size_.x * 4, SDL_PIXELFORMAT_RGBA32));
    const Surface surface = Converted(view, channels == Channels::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) fail(SDL_GetError());
}

}  // namespace korvel
