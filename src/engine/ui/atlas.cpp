/*
 * Packs glyphs and icons into a texture page from left to right in rows, called shelves. Glyph and
 * Icon look in their caches first and otherwise rasterise and hand the result to Add, which copies
 * it to the cursor and returns where it lies. When no room is left, StartPage opens a fresh page
 * and empties both caches, because their coordinates belong to the old one.
 */
#include "engine/ui/atlas.h"

#include <SDL_image.h>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/render/surface.h"

namespace korvel {
namespace {

/// Right of the white stripe, with a pixel's gap.
constexpr Int2 kFirstPlace{Atlas::kStripeWidth + 1, 0};

Raster RasteriseIcon(const std::string& assetPath, int size) {
    const std::string file = assets::ReadFile(assetPath);
    // The stream reads straight from the string's memory, so the string must live until the stream
    // is closed.
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, size, size));
    SDL_RWclose(source);
    // Centres the icon on the pen: a 32 by 32 icon gets the offset (-16, 16), which Add turns into
    // an area from -16 to 16 both ways.
    return {ToBitmap(surface, assetPath), {-surface->w / 2, surface->h / 2}};
}

}  // namespace

Atlas& Atlas::Get() { return RunState<Atlas>(); }

Atlas::Sprite Atlas::Glyph(const GlyphKey& key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const Sprite sprite =
        Add(Typeface::Get(key.font).Rasterise(key.letter, key.size, key.outline, key.shift, key.subpixels));
    // Stored after Add has returned, since Add may start a page and clear this map.
    return glyphs_[key] = sprite;
}

Atlas::Sprite Atlas::Icon(const std::string& assetPath, int size) {
    const std::pair key(size, assetPath);
    if (const auto found = icons_.find(key); found != icons_.end()) return found->second;
    const Sprite sprite = Add(RasteriseIcon(assetPath, size));
    return icons_[key] = sprite;
}

void Atlas::StartPage(int height) {
    // Full pages from an earlier frame are dropped when the first page of a new frame fills up.
    if (std::exchange(fullPagesFrame_, Time::Frame()) != Time::Frame()) fullPages_.clear();
    fullPages_.push_back(std::move(page_));
    pageHeight_ = height;
    page_ = std::make_shared<Texture>(Bitmap(Int2(kWidth, height), WithAlpha(kWhite, 0.0f)),
                                      TextureOptions{.hasMipmaps = false});
    page_->Update(Int2(0), Bitmap(Int2(kStripeWidth, height), kWhite));
    glyphs_.clear();
    icons_.clear();
    cursor_ = kFirstPlace;
    shelfHeight_ = 0;
}

Atlas::Sprite Atlas::Add(const Raster& raster) {
    const Int2 size = raster.bitmap.Size();
    // At most 2043 wide and 1024 high. As pages double up to 2048, whatever passes finds room on
    // some new page, which ends the recursion below.
    if (size.x == 0 || size.x > kWidth - kFirstPlace.x || size.y > kWidth / 2) return {};

    // A sprite 60 wide at x = 2000 would reach 2060, past 2048, so it opens a new shelf at x = 5,
    // below the tallest sprite of the last one.
    if (cursor_.x + size.x > kWidth) cursor_ = {kFirstPlace.x, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > pageHeight_) {
        StartPage(std::min(2 * pageHeight_, kWidth));
        return Add(raster);
    }
    const Int2 corner = cursor_;
    page_->Update(corner, raster.bitmap);
    // A pixel's gap keeps neighbours from bleeding into a sprite that is scaled or turned.
    cursor_.x += size.x + 1;
    shelfHeight_ = std::max(shelfHeight_, size.y + 1);

    const Vec2 pageSize(kWidth, pageHeight_);
    return {.area = {raster.offset - Int2(0, size.y), raster.offset + Int2(size.x, 0)},
            .uv = {Vec2(corner) / pageSize, Vec2(corner + size) / pageSize}};
}

}  // namespace korvel
