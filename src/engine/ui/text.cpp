/*
 * Sets UTF-8 text in a rectangle and draws it. The typesetter breaks and shrinks the lines, then
 * yields a block of letters with pens measured from the bottom left corner. `Text` keeps its last
 * block and sets it anew when an input differs; painting turns the pens into atlas glyphs at the
 * screen's scale. `MakeTextTexture` starts from the same kind of block but stamps the glyphs into
 * a bitmap. Both lay the outline down before the letters.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace korvel {
namespace {

constexpr char32_t kEllipsis = U'…';

struct PlacedLetter {
    char32_t letter;
    Vec2 pen;  ///< From the rectangle's bottom left corner.
};

/// A text as it is set in a rectangle.
struct TextBlock {
    std::vector<PlacedLetter> letters;
    float size = 0.0f;
    float width = 0.0f;
    // Stays true after the text has been cut to fit.
    bool overflows = false;
};

std::u32string Spell(const std::string& text, const TextStyle& style) {
    std::u32string spelt = DecodeUtf8(text);
    if (style.upperCase) {
        for (char32_t& letter : spelt) letter = ToUpper(letter);
    }
    return spelt;
}

/// Breaks, shrinks and aligns. Lines are measured in ems.
class Typesetter {
public:
    /// No letter is set smaller than `leastSize`, whatever the style asks for.
    Typesetter(const std::string& text, const TextStyle& style, Vec2 room, float leastSize = 0.0f)
        : text_(Spell(text, style)),
          style_(style),
          room_(room),
          leastSize_(leastSize),
          tracking_(style.tracking),
          typeface_(Typeface::Get(style.font)) {}

    // Tries ever smaller sizes until the text fits. With size 24 and `minShrink` 0.9 these are 24,
    // 23.04, 22.08 and 21.6. Lines are broken again at each size, because the room in ems grows as
    // the letters shrink.
    TextBlock Set() {
        constexpr float kShrinkStep = 0.04f;
        TextBlock block;
        for (float share = 1.0f;; share = std::max(share - kShrinkStep, style_.minShrink)) {
            block.size = std::max(style_.size * share, leastSize_);
            BreakLines(room_.x / block.size);
            block.overflows = !Fits(room_ / block.size);
            // The floor of two steps ends the loop even when `minShrink` is zero, before the size
            // that the room is divided by gets there.
            const bool isSmallest = share <= std::max(style_.minShrink, 2 * kShrinkStep) || block.size <= leastSize_;
            if (!block.overflows || isSmallest) break;
        }
        // Text that cannot be set smaller gives up its letter spacing before it loses letters.
        if (block.overflows && tracking_ > 0.0f) {
            tracking_ = 0.0f;
            BreakLines(room_.x / block.size);
            block.overflows = !Fits(room_ / block.size);
        }
        if (block.overflows) Truncate(room_ / block.size);
        Place(block);
        return block;
    }

private:
    /// The pen's travel from one letter to the next.
    float Stride(std::u32string_view line, std::size_t i) const {
        // The last letter has no gap after it, so tracking does not push a centred line to one
        // side.
        const float gap = i + 1 < line.size() ? typeface_.Kerning(line[i], line[i + 1]) + tracking_ : 0.0f;
        return typeface_.Advance(line[i]) + gap;
    }

    float Width(std::u32string_view line) const {
        float width = 0.0f;
        for (std::size_t i = 0; i < line.size(); ++i) width += Stride(line, i);
        return width;
    }

    // From the top of the first line's capitals to the last baseline: three lines take 0.711 + 2 *
    // 1.22 = 3.151 ems.
    float Height() const { return Typeface::kCapHeight + Typeface::kLineHeight * (lines_.size() - 1.0f); }

    bool Fits(Vec2 room) const {
        // A single line is judged by its width alone, however low the rectangle is.
        return (lines_.size() == 1 || Height() <= room.y) &&
               std::all_of(lines_.begin(), lines_.end(), [&](const auto& line) { return Width(line) <= room.x; });
    }

    void BreakLines(float width) {
        lines_.assign(1, {});
        for (const char32_t letter : text_) {
            if (letter == U'\n') {
                lines_.emplace_back();
                continue;
            }
            std::u32string& line = lines_.back();
            line += letter;
            const std::size_t space = line.rfind(U' ');
            // A space may hang over the edge; breaking at it would carry an empty word down. A
            // word with no space before it stays whole, even if too long.
            if (!style_.wrap || letter == U' ' || space == line.npos || Width(line) <= width) continue;
            std::u32string word = line.substr(space + 1);
            line.resize(space);
            lines_.push_back(std::move(word));
        }
    }

    void Truncate(Vec2 room) {
        while (lines_.size() > 1 && Height() > room.y) {
            lines_.pop_back();
            // If several lines go, each ellipsis but the last is dropped along with its line.
            lines_.back() += kEllipsis;
        }
        // Each pass swaps the last two letters for one ellipsis, swallowing the previous one:
        // "Hello" becomes "Hel…", then "He…". It stops at one letter.
        for (std::u32string& line : lines_) {
            while (line.size() > 1 && Width(line) > room.x) line.replace(line.size() - 2, 2, 1, kEllipsis);
        }
    }

    void Place(TextBlock& block) const {
        const float height = Height() * block.size;
        // The first line's baseline. One line of size 20 in a room 100 high, aligned at 0.5, is
        // 14.22 high and stands at 42.89, so its capitals are centred.
        float baseline = (room_.y - height) * style_.alignment.y + height - Typeface::kCapHeight * block.size;
        for (const std::u32string& line : lines_) {
            const float width = Width(line) * block.size;
            float x = (room_.x - width) * style_.alignment.x;
            for (std::size_t i = 0; i < line.size(); ++i) {
                // Spaces and control characters are not drawn, but still move the pen.
                if (line[i] > U' ') block.letters.push_back({line[i], {x, baseline}});
                x += Stride(line, i) * block.size;
            }
            block.width = std::max(block.width, width);
            baseline -= Typeface::kLineHeight * block.size;
        }
    }

    std::u32string text_;
    // Only referred to, so the style must outlive the typesetter.
    const TextStyle& style_;
    Vec2 room_;
    float leastSize_;
    float tracking_;
    Typeface& typeface_;
    std::vector<std::u32string> lines_;
};

/// The key of a letter whose pen stands at `penX` pixels; `size` and `outline` are in pixels too.
Atlas::GlyphKey KeyOf(char32_t letter, Font font, float size, float outline, float penX) {
    // The pen's fraction of a pixel becomes a whole step, so the atlas needs few variants of a
    // letter. At size 20 there are 4 steps, and a pen at 10.6 gives step 2.
    const int subpixels = Typeface::Subpixels(size);
    const int shift = static_cast<int>((penX - std::floor(penX)) * subpixels);
    return {letter, font, std::max(RoundToInt(size * subpixels), 1), RoundToInt(outline * subpixels), shift, subpixels};
}

/// Calls `paint(outline, color)` for the outline, if there is one, and then for the letters themselves.
template <class Paint>
void ForEachCoat(const TextStyle& style, Color color, Paint&& paint) {
    // The outline takes on the text's opacity too, so both fade together.
    if (style.outline > 0.0f) paint(style.outline, WithAlpha(style.outlineColor, style.outlineColor.a * color.a));
    paint(0.0f, color);
}

void Stamp(Bitmap& target, const Raster& raster, Int2 pen, Color color) {
    // The pen counts up from the bottom, rows down from the top: in a bitmap 64 high, a pen at 20
    // and an offset of 15 give row 29.
    const Int2 corner(pen.x + raster.offset.x, target.Size().y - pen.y - raster.offset.y);
    const Int2 first = glm::max(-corner, 0);
    const Int2 end = glm::min(raster.bitmap.Size(), target.Size() - corner);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float cover = color.a * raster.bitmap.At(x, y).ToColor().a;
            if (cover == 0.0f) continue;
            Pixel& pixel = target.At(corner.x + x, corner.y + y);
            // Colours are not premultiplied, so the new one is weighted by its share of the
            // resulting opacity. Half cover over half opacity gives 0.75 and a weight of 2/3; over
            // a clear pixel the weight is 1.
            const float alpha = Lerp(pixel.ToColor().a, 1.0f, cover);
            pixel = Pixel::From(WithAlpha(Lerp(pixel.ToColor(), color, cover / alpha), alpha));
        }
    }
}

}  // namespace

/// The block, and what it was set from.
struct Text::Setting {
    std::string text;
    TextStyle style;
    Vec2 room;
    float leastSize;
    TextBlock block;
};

Text::Text(std::string content, const TextStyle& textStyle) : text(std::move(content)), style(textStyle) {
    color = style.color;
}

// Defined here because `Setting` is incomplete in the header, and the `unique_ptr` needs it whole
// to delete it.
Text::~Text() = default;

// The reference holds until a call with other inputs replaces the setting. `color` is not among
// them, so a fade does not set the text again.
const Text::Setting& Text::Set(Vec2 room) const {
    const float least = Canvas::LeastTextSize();
    if (!setting_ || setting_->text != text || setting_->style != style || Distance(setting_->room, room) > 0.01f ||
        setting_->leastSize != least) {
        setting_ =
            std::make_unique<Setting>(Setting{text, style, room, least, Typesetter(text, style, room, least).Set()});
    }
    return *setting_;
}

float Text::Width() const { return Set(GetRect().Size()).block.width; }

bool Text::Overflows() const { return Set(GetRect().Size()).block.overflows; }

float Text::FittedSize() const { return Set(GetRect().Size()).block.size; }

void Text::Paint(Painter& painter) const {
    if (text.empty()) return;
    const Placement& placement = painter.placement;
    const TextBlock& block = Set(placement.local.Size()).block;
    const float scale = painter.RasterScale();
    const bool isUpright = painter.IsUpright();

    ForEachCoat(style, color, [&](float outline, Color coat) {
        for (const auto& [letter, localPen] : block.letters) {
            const Vec2 pen = placement.ToScreen(placement.local.min + localPen);
            const auto key = KeyOf(letter, style.font, block.size * scale, outline * scale, isUpright ? pen.x : 0.0f);
            // Upright text lands on whole pixels, and the key's shift supplies the fraction
            // across. Otherwise the shift is zero and the exact pen is used.
            const Vec2 pixel(std::floor(pen.x), std::round(pen.y));
            painter.DrawSprite(Atlas::Get().Glyph(key), isUpright ? pixel : pen, coat);
        }
    });
}

// The function runs later, so it holds its own copies of the text, style and size.
std::shared_ptr<Texture> MakeTextTexture(std::string text, const TextStyle& style, Int2 size) {
    return std::make_shared<Texture>(std::function<Bitmap()>([text = std::move(text), style, size] {
        // The clear texels carry the edge's colour, so that filtering leaves no dark rim.
        Bitmap bitmap(size, WithAlpha(style.outline > 0.0f ? style.outlineColor : style.color, 0.0f));
        const TextBlock block = Typesetter(text, style, size).Set();
        ForEachCoat(style, style.color, [&](float outline, Color coat) {
            for (const auto& [letter, pen] : block.letters) {
                const Raster raster =
                    Typeface::Get(style.font).Rasterise(letter, RoundToInt(block.size), RoundToInt(outline), 0, 1);
                Stamp(bitmap, raster, glm::round(pen), coat);
            }
        });
        return bitmap;
    }));
}

}  // namespace korvel
