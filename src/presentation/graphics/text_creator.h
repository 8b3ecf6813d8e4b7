#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"

namespace korvel {
class Texture;
}

/// Lettering for shirts.
namespace korvel::presentation::text_creator {

/// Of the square textures, in texels.
inline constexpr int kResolution = 256;

/// A new texture with the text across its middle, in capitals, edged in the opposite colour so that it reads on any
/// cloth. At size 3, two digits fill it; a longer text is set smaller to fit. Nothing is drawn until it is first seen.
std::shared_ptr<Texture> Render(std::string text, Color color, float size);

}  // namespace korvel::presentation::text_creator
