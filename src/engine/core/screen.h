#pragma once

#include "engine/core/math.h"

namespace korvel {

/// What the rest of the engine needs of the window that it draws in. The platform provides it; without a display there
/// is still a size, but no context.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// In pixels, never smaller than one each way.
    virtual Int2 Size() const = 0;
    /// How many pixels make one of the window's points, the unit in which a finger's size is known.
    virtual float PixelsPerPoint() const = 0;
    virtual void Resize(Int2 size) = 0;
    /// Whether there is a drawing context, current on this thread.
    virtual bool HasContext() const = 0;
    /// Whether somebody can see what is presented.
    virtual bool IsVisible() const = 0;
    /// Shows what has been drawn into the default framebuffer.
    virtual void Present() = 0;
};

/// The surface the game is drawn on. Screen points are in pixels, from the bottom left corner, y up.
namespace screen {

/// Never smaller than one pixel each way. There is a size even when nothing is drawn.
Int2 Size();
float PixelsPerPoint();
/// Resizes the window, as the user dragging its corner would.
void Resize(Int2 size);

}  // namespace screen
}  // namespace korvel
