/*
 * Turns atlas sprites into overlay quads under the object's placement, opacity and scissor.
 */
#include "engine/ui/painter.h"

#include <array>

#include "engine/ui/canvas.h"

namespace korvel {

bool Painter::IsUpright() const {
    return placement.xAxis.y == 0.0f && placement.yAxis.x == 0.0f && placement.xAxis.x > 0.0f &&
           placement.xAxis.x == placement.yAxis.y;
}

float Painter::RasterScale() const {
    constexpr float kSteps = 10.0f;
    const float canvasScale = Canvas::Scale();
    // Rounds to tenths of the canvas scale: at scale 2, 2.46 pixels per unit gives 12.3, then 12,
    // so 2.4. The floor of one step keeps a vanishing object from making `DrawSprite` divide by
    // zero.
    return canvasScale * std::max(std::round(PixelsPerUnit() / canvasScale * kSteps), 1.0f) / kSteps;
}

void Painter::DrawSprite(const Atlas::Sprite& sprite, Vec2 pen, Color color) const {
    const auto& [area, uv] = sprite;
    if (area.min == area.max) return;
    const float scale = RasterScale();
    const auto corner = [&](float x, float y, float u, float v) {
        return OverlayVertex{pen + (placement.xAxis * x + placement.yAxis * y) / scale, {u, v}, Faded(color)};
    };
    // The bottom corners take the larger v, because v runs down the page while y runs up.
    const std::array corners{
        corner(area.min.x, area.min.y, uv.min.x, uv.max.y), corner(area.max.x, area.min.y, uv.max.x, uv.max.y),
        corner(area.max.x, area.max.y, uv.max.x, uv.min.y), corner(area.min.x, area.max.y, uv.min.x, uv.min.y)};
    overlay.AddQuad({.texture = &Atlas::Get().Page(), .scissor = scissor}, corners);
}

}  // namespace korvel
