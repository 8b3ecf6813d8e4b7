/*
 * Measures letters and rasterises glyphs with SDL_ttf. Each typeface is opened on first use and
 * kept with the others in one run-wide state, which also starts and ends the library. Measures are
 * cached in ems, so they serve every text size. Glyphs are drawn enlarged by the subpixel count,
 * then averaged down to pixels and trimmed.
 */
#include "engine/ui/typeface.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include <SDL_ttf.h>

#include "engine/assets/assets.h"
#include "engine/render/surface.h"

namespace korvel {
namespace {

/// Measures are read at this size, where whole pixels are fine enough.
constexpr int kMeasuringSize = 1024;
// In the order of `Font`, whose values index both this array and the opened typefaces.
constexpr std::array kStyleNames{"Regular", "Medium", "Bold", "BoldItalic"};

struct Typefaces {
    Typefaces() { TTF_Init(); }
    ~Typefaces() {
        // The fonts must close before the library quits; left to the member's own destructor, they
        // would close after it.
        for (auto& typeface : opened) typeface.reset();
        TTF_Quit();
    }

    std::array<std::optional<Typeface>, kStyleNames.size()> opened;
};

/// A font cut short still opens, and then fails glyph by glyph: a game without text and without a word of complaint.
/// So every table that its directory lists must lie within the file.
void CheckWhole(std::string_view path) {
    const std::string diskPath = assets::DiskPath(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(diskPath, error);
    std::ifstream file(diskPath, std::ios::binary);
    // Reads up to four bytes, highest first: 0x01 0x02 gives 258. A read past the end of the file
    // throws.
    const auto bigEndian = [&](std::size_t at, std::size_t width) {
        std::array<unsigned char, 4> bytes{};
        file.seekg(static_cast<std::streamoff>(at));
        if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(width))) {
            throw AssetError(path, "the font is cut short");
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes[i];
        return value;
    };
    // The table count is at byte 4 and the records start at byte 12. Each is 16 bytes long, with
    // the table's offset at 8 and its length at 12.
    constexpr std::size_t kDirectory = 12;
    constexpr std::size_t kRecord = 16;
    const std::uint64_t tables = bigEndian(4, 2);
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t record = kDirectory + table * kRecord;
        // The sum is taken in 64 bits, so two large 32-bit values cannot wrap round and pass.
        if (error || bigEndian(record + 8, 4) + bigEndian(record + 12, 4) > size) {
            throw AssetError(path, "the font is cut short");
        }
    }
}

TTF_Font* Open(Font font) {
    const std::string path = std::string("Fonts/RobotoCondensed-") + kStyleNames[static_cast<int>(font)] + ".ttf";
    CheckWhole(path);
    TTF_Font* opened = TTF_OpenFont(assets::DiskPath(path).c_str(), kMeasuringSize);
    if (opened == nullptr) throw AssetError(path, TTF_GetError());
    // Hinting would fit the outlines to the pixel grid of one size, while the measures are scaled
    // to others.
    TTF_SetFontHinting(opened, TTF_HINTING_NONE);
    return opened;
}

// Rounds down where plain division rounds towards zero: -1 / 4 must give pixel -1, not 0, for ink
// left of the pen. The divisor must be positive.
int FloorDivide(int value, int divisor) { return (value - (value < 0 ? divisor - 1 : 0)) / divisor; }

/// Averages squares of `subpixels` into pixels and trims the empty margins. `corner` is where the surface's top left
/// corner lies from the pen, in subpixels with y down.
Raster Reduce(const SDL_Surface& surface, Int2 corner, int subpixels) {
    // Walked twice: once to find the bounds, once to add up the coverage.
    const auto forEachInked = [&](auto&& visit) {
        for (int y = 0; y < surface.h; ++y) {
            const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
            for (int x = 0; x < surface.w; ++x) {
                const int alpha = static_cast<int>(row[x] >> 24);
                if (alpha == 0) continue;
                visit(Int2(FloorDivide(corner.x + x, subpixels), FloorDivide(corner.y + y, subpixels)), alpha);
            }
        }
    };

    Int2 first(INT_MAX), last(INT_MIN);
    forEachInked([&](Int2 pixel, int) {
        first = glm::min(first, pixel);
        last = glm::max(last, pixel);
    });
    // No ink at all, as for a space, leaves the bounds inverted.
    if (first.x > last.x) return {};

    const Int2 size = last - first + 1;
    std::vector<int> coverage(size.x * size.y);
    forEachInked([&](Int2 pixel, int alpha) { coverage[(pixel.y - first.y) * size.x + pixel.x - first.x] += alpha; });

    Raster raster{Bitmap(size, kWhite), {first.x, -first.y}};
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // With 4 subpixels a pixel has 16 samples; 8 of them opaque give 8 * 255 / 16 = 127. The
        // quotient never exceeds 255.
        raster.bitmap.Pixels()[i].a = static_cast<std::uint8_t>(coverage[i] / (subpixels * subpixels));
    }
    return raster;
}

}  // namespace

Typeface& Typeface::Get(Font font) {
    std::optional<Typeface>& typeface = RunState<Typefaces>().opened[static_cast<int>(font)];
    // If opening throws, the slot stays empty and the next call tries again.
    return typeface ? *typeface : typeface.emplace(font);
}

// Opened twice, so that the size and outline set for drawing leave the measuring font untouched.
Typeface::Typeface(Font font) : measured_(Open(font)), drawn_(Open(font)) {}

Typeface::~Typeface() {
    TTF_CloseFont(measured_);
    TTF_CloseFont(drawn_);
}

float Typeface::Measure(const std::u32string& text) const {
    // Between two upright letters, so that what is measured is the pen's travel and not the ink.
    int width = 0;
    int frame = 0;
    // If "|A|" is 1250 wide and "||" is 600, the letter's travel is 650 / 1024, about 0.635 ems.
    TTF_SizeUTF8(measured_, EncodeUtf8(U"|" + text + U"|").c_str(), &width, nullptr);
    TTF_SizeUTF8(measured_, "||", &frame, nullptr);
    return static_cast<float>(width - frame) / kMeasuringSize;
}

float Typeface::Advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) entry->second = Measure({letter});
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace({left, right});
    // What the pair adds to its two advances: 1.10 for the pair against 0.60 and 0.55 gives -0.05.
    if (isNew) entry->second = Measure({left, right}) - Advance(left) - Advance(right);
    return entry->second;
}

// `drawn_` keeps the outline of the previous call, so it is cleared before the metrics are read
// and set again before drawing.
Raster Typeface::Rasterise(char32_t letter, int size, int outline, int shift, int subpixels) {
    TTF_SetFontOutline(drawn_, 0);
    TTF_SetFontSize(drawn_, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawn_, letter, &left, nullptr, nullptr, &top, nullptr);
    // The surface begins at the pen, or further left if the glyph overhangs, and at the ascent or
    // the glyph's top if higher. The outline widens it on each side. Left -2, shift 1, ascent 80,
    // top 70 and outline 4 give (-5, -84).
    const Int2 corner(std::min(left, 0) + shift - outline, -std::max(TTF_FontAscent(drawn_), top) - outline);

    TTF_SetFontOutline(drawn_, outline);
    const Surface surface(TTF_RenderGlyph32_Blended(drawn_, letter, {255, 255, 255, 255}));
    return surface ? Reduce(*surface, corner, subpixels) : Raster{};
}

}  // namespace korvel
