#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/typeface.h"

namespace korvel {

/// The one texture that holds the glyphs and icons in use and a white stripe, so that most of the UI is one batch.
/// A page starts short, since a phone's screen fills a tenth of a tall one, and each page that fills up is followed by
/// one twice as tall, up to a square, as a larger screen asks for larger letters.
class Atlas {
public:
    struct Sprite {
        Rect area;  ///< Pixels from the pen, y up.
        Rect uv;
    };

    /// The sizes are in subpixels, as `Typeface::Rasterise` takes them.
    struct GlyphKey {
        char32_t letter;
        Font font;
        int size, outline, shift, subpixels;

        auto operator<=>(const GlyphKey&) const = default;
    };

    static constexpr int kWidth = 2048;
    static constexpr int kShortestPage = 256;
    /// The stripe runs down the left edge of every page, so it is found at the same place whatever the page's height.
    static constexpr int kStripeWidth = 4;
    static constexpr Vec2 kWhiteUv{0.5f * kStripeWidth / kWidth, 0.5f};

    static Atlas& Get();
    Atlas() { StartPage(kShortestPage); }

    /// Asking for a sprite may start a new page, so ask for the page afterwards.
    Sprite Glyph(const GlyphKey& key);
    Sprite Icon(const std::string& assetPath, int size);
    Texture& Page() const { return *page_; }

private:
    void StartPage(int height);
    Sprite Add(const Raster& raster);

    std::shared_ptr<Texture> page_;
    /// The pages that filled up in one frame, since what was painted earlier in it still refers to them.
    std::vector<std::shared_ptr<Texture>> fullPages_;
    long fullPagesFrame_ = 0;
    std::map<GlyphKey, Sprite> glyphs_;
    std::map<std::pair<int, std::string>, Sprite> icons_;
    int pageHeight_ = 0;
    Int2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace korvel
