#pragma once

#include "engine/render/bitmap.h"

/// The picture as a whole.
namespace korvel::graphics {

struct Statistics {
    /// Of the frame drawn last, shadows and overlay included.
    int drawCalls = 0;
    int triangles = 0;
    /// Textures and render textures that exist now, drawn yet or not.
    int liveTextures = 0;
    /// Frames drawn for the window since start-up. One that would come out as the last did is not drawn again.
    int framesDrawn = 0;
};

Statistics Stats();

/// Draws the cameras, then the overlay, and shows the result, unless nothing in it has changed since the picture that
/// the window shows. For the frame loop.
void DrawFrame();
/// For the platform, when the window has lost what it showed: the next frame shows its picture again.
void ShowAgain();
/// The picture of the frame drawn last, as the window shows it; black before the first.
Bitmap LastFrame();

/// Draws the scene and the overlay as they stand, at `sizeMultiplier` times the screen's size. Black without a display.
Bitmap CaptureScreen(int sizeMultiplier = 1);

/// Returns when everything asked of the driver has really been drawn.
void WaitUntilDrawn();

}  // namespace korvel::graphics
