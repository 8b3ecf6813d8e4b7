/*
 * Renders shirt lettering into a square texture, deriving letter size and outline from one `size`
 * factor.
 */
#include "presentation/graphics/text_creator.h"

#include "engine/ui/text.h"

namespace korvel::presentation {

std::shared_ptr<Texture> text_creator::Render(std::string text, Color color, float size) {
    constexpr float kTexelsPerEm = 76.0f;
    // At size 3 the letters are 228 of the 256 texels and the outline is 6. Subtracting from white
    // also alters alpha, so the text's own is put back.
    const TextStyle style{.font = Font::Bold,
                          .size = kTexelsPerEm * size,
                          .color = color,
                          .upperCase = true,
                          .minShrink = 0.4f,
                          .outline = 1.5f + 1.5f * size,
                          .outlineColor = WithAlpha(kWhite - color, color.a)};
    return MakeTextTexture(std::move(text), style, Int2(kResolution));
}

}  // namespace korvel::presentation
