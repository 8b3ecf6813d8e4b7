#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace korvel {

struct Pixel {
    std::uint8_t r, g, b, a;

    static Pixel From(Color color);
    Color ToColor() const { return Color(r, g, b, a) / 255.0f; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Rows run from the top down; colours are not multiplied by their opacity.
class Bitmap {
public:
    enum class Channels { Rgb, Rgba };

    Bitmap() = default;
    explicit Bitmap(Int2 size, Color fill = kClear);

    /// Decodes a PNG or SVG asset. Throws an `AssetError`.
    static Bitmap Load(std::string_view assetPath);
    /// Decodes the bytes of a picture file; `name` is used in the `AssetError`.
    static Bitmap Decode(std::string_view bytes, std::string_view name);
    /// Throws what `Load` would.
    static void Verify(std::string_view assetPath);

    Int2 Size() const { return size_; }
    Pixel& At(int x, int y) { return pixels_[y * size_.x + x]; }
    const Pixel& At(int x, int y) const { return pixels_[y * size_.x + x]; }
    Pixel* Pixels() { return pixels_.data(); }
    const Pixel* Pixels() const { return pixels_.data(); }

    /// Writes a file, creating its folder. Throws a `FatalError` that names the path.
    void SavePng(const std::string& path, Channels channels = Channels::Rgba) const;

private:
    Int2 size_{0};
    std::vector<Pixel> pixels_;
};

}  // namespace korvel
