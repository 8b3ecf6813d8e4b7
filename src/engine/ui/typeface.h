#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/ui/text.h"

struct _TTF_Font;

namespace korvel {

/// A glyph or an icon in pixels.
struct Raster {
    Bitmap bitmap;
    /// From the pen on the baseline to the top left corner, y up.
    Int2 offset{0};
};

/// One font file: its measures, in ems, and its glyphs.
class Typeface {
public:
    static constexpr float kCapHeight = 0.711f;
    static constexpr float kLineHeight = 1.22f;

    /// Opened on first use.
    static Typeface& Get(Font font);
    /// Into how many steps a pixel is divided for text of that size (pixels to the em), for even spacing.
    static int Subpixels(float size) { return size <= 40.0f ? 4 : size <= 100.0f ? 2 : 1; }

    explicit Typeface(Font font);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right);
    /// White with the glyph's coverage as its opacity. `size`, `outline` and the `shift` to the right are in subpixels.
    Raster Rasterise(char32_t letter, int size, int outline, int shift, int subpixels);

private:
    float Measure(const std::u32string& text) const;

    _TTF_Font* measured_;
    _TTF_Font* drawn_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace korvel
