#include "engine/render/bitmap.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/muted_standard_error.h"
#include "engine/render/surface.h"

namespace korvel {
namespace {

void CheckDecoded(const Surface& surface, std::string_view file) {
    if (!surface || surface->w == 0 || surface->h == 0) throw AssetError(file, "the picture cannot be decoded");
}

/// The decoders trust the size that a picture claims, and a large enough claim overflows inside them. No picture of
/// ours comes near; a texture this size is as large as a phone takes.
constexpr double kLargestSide = 8192.0;

void CheckSide(double side, std::string_view file) {
    if (!(side <= kLargestSide)) {
        throw AssetError(file, fmt::format("the picture claims a side of {} pixels, more than {}", side, kLargestSide));
    }
}

/// The width and height in the header.
void CheckPngSize(std::string_view bytes, std::string_view file) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::size_t kEndOfSize = 24;
    // Anything else the decoder refuses on its own.
    if (!bytes.starts_with(kSignature) || bytes.size() < kEndOfSize) return;
    const auto bigEndian = [bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
        return value;
    };
    CheckSide(bigEndian(16), file);
    CheckSide(bigEndian(20), file);
}

/// A length of the outermost element, in pixels as the decoder reckons them at 96 dots an inch.
std::optional<double> SvgLength(std::string_view root, std::string_view attribute) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t at = root.find(opening);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string text(root.substr(at + opening.size(), 32));
    char* unit = nullptr;
    const double number = std::strtod(text.c_str(), &unit);
    constexpr std::pair<std::string_view, double> kUnits[] = {
        {"in", 96.0}, {"cm", 96.0 / 2.54}, {"mm", 96.0 / 25.4}, {"pt", 96.0 / 72.0}, {"pc", 16.0}};
    for (const auto& [name, pixels] : kUnits) {
        if (std::string_view(unit).starts_with(name)) return number * pixels;
    }
    return number;
}

/// A drawing cut short would be drawn in part, so it must end its outermost element; and its size is checked as a
/// PNG's is.
void CheckSvg(std::string_view bytes, std::string_view file) {
    std::string_view text = bytes;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.ends_with("</svg>")) throw AssetError(file, "the drawing is cut short: it does not end with </svg>");

    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) throw AssetError(file, "the drawing has no <svg> element");
    const std::string_view root = text.substr(start, text.find('>', start) - start);
    // Without a width or a height of its own, the drawing is as large as its view box.
    std::array<double, 4> viewBox{};
    if (const std::size_t at = root.find(" viewBox=\""); at != std::string_view::npos) {
        std::istringstream numbers(std::string(root.substr(at + 10, root.find('"', at + 10) - at - 10)));
        for (double& number : viewBox) numbers >> number;
    }
    CheckSide(SvgLength(root, "width").value_or(viewBox[2]), file);
    CheckSide(SvgLength(root, "height").value_or(viewBox[3]), file);
}

Surface DecodeSurface(std::string_view bytes, std::string_view name) {
    if (name.ends_with(".svg"))
        CheckSvg(bytes, name);
    else
        CheckPngSize(bytes, name);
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

Bitmap Bitmap::Load(std::string_view assetPath) { return Decode(assets::ReadFile(assetPath), assetPath); }

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    return ToBitmap(DecodeSurface(bytes, name), name);
}

void Bitmap::Verify(std::string_view assetPath) { DecodeSurface(assets::ReadFile(assetPath), assetPath); }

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
