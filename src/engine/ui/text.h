#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/utf8.h"

namespace korvel {

enum class Font { Regular, Medium, Bold, BoldItalic };

struct TextStyle {
    Font font = Font::Medium;
    /// Height of the em, in canvas units.
    float size = 24.0f;
    Color color = kWhite;
    /// Where the text stands in its rectangle. Vertically it is the capitals that are aligned.
    Vec2 alignment = anchor::kCenter;
    /// Shows capitals whatever the text holds.
    bool upperCase = false;
    /// Extra space between letters, in ems.
    float tracking = 0.0f;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = false;
    /// Text that overflows is set smaller, down to this share of `size`; a line still too long ends in an ellipsis.
    float minShrink = 0.6f;
    float outline = 0.0f;
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 label, rasterised at the size it has on the screen. Setting `text` costs only the copy.
class Text : public Graphic {
public:
    explicit Text(std::string content = {}, const TextStyle& textStyle = {});
    ~Text() override;

    std::string text;
    /// Its colour only gives `color` its first value.
    TextStyle style;

    /// The width of the longest line as it is set now, in canvas units. Loads the font.
    float Width() const;
    /// Whether it is cut short or spills over even at its smallest size. Loads the font.
    bool Overflows() const;
    /// The height of the em as it is set now, after any shrinking to fit, in canvas units. Loads the font.
    float FittedSize() const;

    void Paint(Painter& painter) const override;

private:
    struct Setting;

    const Setting& Set(Vec2 room) const;

    mutable std::unique_ptr<Setting> setting_;
};

/// A transparent texture with the text on it; the style's sizes are in texels. It is rasterised when first drawn.
std::shared_ptr<Texture> MakeTextTexture(std::string text, const TextStyle& style, Int2 size);

}  // namespace korvel
