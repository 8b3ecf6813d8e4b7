#pragma once

#include "engine/core/math.h"

/// The surface the game is drawn on. Screen points are in pixels, from the bottom left corner, y up.
namespace korvel::Screen {

/// Never smaller than one pixel each way. There is a size even when nothing is drawn.
Int2 Size();
/// Resizes the window, as the user dragging its corner would.
void Resize(Int2 size);

}  // namespace korvel::Screen
