#pragma once

#include <memory>

#include <SDL_surface.h>

#include "engine/render/bitmap.h"

// SDL's own kind of picture, for the few files that hand one to it or get one from it.
namespace korvel {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Shares the bitmap's pixels, to be read only.
Surface ViewOf(const Bitmap& bitmap);
/// Throws an `AssetError` that names `file` if a decoder gave no picture.
Bitmap ToBitmap(const Surface& decoded, std::string_view file);

}  // namespace korvel
