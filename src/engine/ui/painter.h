#pragma once

#include <optional>

#include "engine/render/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/rect_transform.h"

namespace korvel {

/// What a graphic draws with: the overlay, and where, how faded and how clipped its object is.
class Painter {
public:
    Overlay& overlay;
    Placement placement;
    float opacity = 1.0f;
    std::optional<Rect> scissor;

    /// Whether local units are neither turned nor stretched, so that sprites can lie on whole pixels.
    bool IsUpright() const;
    /// Screen pixels per local unit.
    float PixelsPerUnit() const { return Length(placement.yAxis); }
    /// Pixels per local unit to rasterise at. It moves in steps, so that a scale animation makes few sprites.
    float RasterScale() const;

    Color Faded(Color color) const { return WithAlpha(color, color.a * opacity); }
    /// Draws a sprite of the atlas with its pen at a screen point.
    void DrawSprite(const Atlas::Sprite& sprite, Vec2 pen, Color color) const;
};

}  // namespace korvel
