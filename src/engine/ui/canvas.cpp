/*
 * Paints trees of UI rectangles and computes the layout of their children. Each Canvas puts a
 * CanvasPainter on its own object; when asked to paint, that one walks the tree from the canvas's
 * rectangle, passing opacity, clipping and placement downwards. Layout writes a slot into each
 * member, measured with y up from the lower left corner. Enabled canvases are also kept in one
 * shared list, sorted by their order.
 */
#include "engine/ui/canvas.h"

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/painter.h"

namespace korvel {
namespace {

struct EnabledCanvases : std::vector<Canvas*> {};

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that do not meet give one of zero size, not one turned inside out.
    return {min, glm::max(glm::min(a.max, b.max), min)};
}

// The painter is taken by value, so the opacity and scissor set here reach this subtree and not
// its siblings.
void PaintTree(const RectTransform& rect, Painter painter) {
    if (rect.Group() != nullptr) painter.opacity *= Clamp01(rect.Group()->alpha);
    // Skips the whole subtree, since opacity is multiplied on the way down and cannot rise again.
    if (painter.opacity <= 0.0f || painter.PixelsPerUnit() <= 0.0f) return;

    const Placement placement = painter.placement;
    const Rect bounds = placement.ScreenBounds();
    // Skips just this rectangle's own graphics. The children are still visited, because they may
    // reach beyond its bounds.
    if (!painter.scissor || painter.scissor->Overlaps(bounds)) {
        for (const Graphic* graphic : rect.Graphics()) {
            if (graphic->IsEnabled()) graphic->Paint(painter);
        }
    }
    // Set after the own graphics are painted, so they are not cut by their own bounds. Nested
    // clips narrow each other.
    if (rect.ClipsChildren()) painter.scissor = Intersection(bounds, painter.scissor.value_or(bounds));

    rect.ArrangeChildren(placement);
    for (const RectTransform* child : rect.Children()) {
        if (!child->Owner().IsActiveInHierarchy()) continue;
        painter.placement = child->PlaceWithin(placement);
        PaintTree(*child, painter);
    }
}

class CanvasPainter : public OverlayPainter {
public:
    CanvasPainter(const Canvas& canvas, int order) : canvas_(canvas) { sortingOrder = order; }

    void Paint(Overlay& overlay) override {
        if (canvas_.worldCamera && !canvas_.worldCamera->IsActiveAndEnabled()) return;
        if (canvas_.IsEnabled()) PaintTree(canvas_.GetRect(), {overlay, canvas_.GetRect().Resolve()});
    }

private:
    const Canvas& canvas_;
};

/// How a grid of equal cells is divided.
struct Grid {
    Vec2 cell{0.0f};
    int columns = 1;
    Vec2 size{0.0f};

    Grid(const std::vector<RectTransform*>& members, float width, float spacing) {
        if (members.empty()) return;
        const int count = static_cast<int>(members.size());
        // The first member sets the cell for all. The minimum of 1 keeps an unsized one from
        // giving an empty cell.
        cell = glm::max(members.front()->sizeDelta, 1.0f);
        // One gap is added because n columns need n - 1 gaps: a width of 320 with cells of 100 and
        // gaps of 10 gives 330 / 110 = 3 columns. The 0.01 keeps rounding from losing a column
        // that fits exactly.
        columns = std::clamp(static_cast<int>((width + spacing + 0.01f) / (cell.x + spacing)), 1, count);
        // The rows are rounded up: 7 members in 3 columns make (7 + 2) / 3 = 3 rows.
        size = Vec2(columns, (count + columns - 1) / columns) * (cell + spacing) - spacing;
    }
};

/// The length that the members of a row or column ask for, gaps included.
float FixedLength(const std::vector<RectTransform*>& members, int axis, float spacing) {
    // Starts one gap below zero, since each member adds a gap after itself: 50 and 30 with a gap
    // of 10 give -10 + 60 + 40 = 90.
    float length = members.empty() ? 0.0f : -spacing;
    for (const RectTransform* member : members) length += std::max(member->sizeDelta[axis], 0.0f) + spacing;
    return length;
}

}  // namespace

float Canvas::Scale() {
    const Vec2 fit = Vec2(screen::Size()) / kReferenceSize;
    // The smaller ratio, so the whole reference area fits on the screen; the other direction gets
    // extra canvas units.
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::Size() { return Vec2(screen::Size()) / Scale(); }

float Canvas::LeastTextSize() {
    constexpr float kShortScreenPoints = 500.0f;
    constexpr float kLeastTextPoints = 10.0f;
    const float pixelsPerPoint = screen::PixelsPerPoint();
    // Zero means no lower limit. A screen 400 points high, with 2 pixels per point and a scale of
    // 1.25, gives 10 * 2 / 1.25 = 16 canvas units.
    if (static_cast<float>(screen::Size().y) >= kShortScreenPoints * pixelsPerPoint) return 0.0f;
    return kLeastTextPoints * pixelsPerPoint / Scale();
}

const std::vector<Canvas*>& Canvas::All() { return RunState<EnabledCanvases>(); }

Canvas::Canvas(int sortOrder) : sortOrder_(sortOrder) { Owner().Add<CanvasPainter>(*this, sortOrder); }

void Canvas::OnEnable() {
    auto& canvases = RunState<EnabledCanvases>();
    const auto isAfter = [](int order, const Canvas* canvas) { return order < canvas->sortOrder_; };
    // Upper bound puts a canvas behind those of equal order, so among equals the one enabled last
    // comes last.
    canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), sortOrder_, isAfter), this);
}

void Canvas::OnDisable() { std::erase(RunState<EnabledCanvases>(), this); }

CanvasGroup::CanvasGroup() { GetRect().group_ = this; }

Mask::Mask() { GetRect().mask_ = this; }

Layout::Layout(Flow direction, float gap, Vec2 standing) : flow(direction), spacing(gap), alignment(standing) {
    GetRect().layout_ = this;
}

std::vector<RectTransform*> Layout::Members() const {
    std::vector<RectTransform*> members = GetRect().Children();
    std::erase_if(members, [](const RectTransform* child) {
        // Asks for the child's own active flag, so the layout measures the same while a parent is
        // switched off.
        return child->ignoresLayout || !child->IsAlive() || !child->Owner().IsActiveSelf();
    });
    return members;
}

Vec2 Layout::FittedSize(Vec2 size) const {
    // A grid's height follows from its width, so the width passed in must be the final one.
    const float length = flow == Flow::Grid ? Grid(Members(), size.x - Margins().x, spacing).size.y
                                            : FixedLength(Members(), Axis(), spacing);
    size[Axis()] = length + Margins()[Axis()];
    return size;
}

void Layout::Arrange(Vec2 size) const {
    if (flow == Flow::Grid) return ArrangeGrid(size - Margins());
    ArrangeLine(size - Margins());
}

void Layout::ArrangeLine(Vec2 size) const {
    const std::vector<RectTransform*> members = Members();
    const int along = Axis();
    const int across = 1 - along;
    // A size of zero or less marks a member that shares the spare length.
    const auto flexible =
        std::count_if(members.begin(), members.end(), [&](auto* member) { return member->sizeDelta[along] <= 0; });
    // In a row of 300 with gaps of 10 and members of 50, 0 and 0, 70 is fixed and 230 spare, so
    // each flexible member gets 115. They start at 0, 60 and 185 and end at 300.
    const float spare = size[along] - FixedLength(members, along, spacing);
    const float share = flexible > 0 ? std::max(spare, 0.0f) / static_cast<float>(flexible) : 0.0f;

    // Measured from the left of a row and from the top of a column.
    float cursor = flexible > 0 ? 0.0f : spare * (flow == Flow::Row ? alignment.x : 1.0f - alignment.y);
    for (RectTransform* member : members) {
        Vec2 extent = member->sizeDelta;
        if (extent[along] <= 0.0f) extent[along] = share;
        if (extent[across] <= 0.0f) extent[across] = size[across];

        Vec2 corner = (size - extent) * alignment;
        // The cursor of a column runs down while y runs up: in a height of 200, a first member of
        // 50 gets its lower edge at 150.
        corner[along] = flow == Flow::Row ? cursor : size.y - cursor - extent.y;
        corner += Vec2(padding.left, padding.bottom);
        member->slot_ = {corner, corner + extent};
        cursor += extent[along] + spacing;
    }
}

void Layout::ArrangeGrid(Vec2 size) const {
    const std::vector<RectTransform*> members = Members();
    const Grid grid(members, size.x, spacing);
    // The lower left corner of the top left cell, with the grid as a whole aligned in the space
    // left over.
    const Vec2 first = Vec2(padding.left, padding.bottom + grid.size.y - grid.cell.y) + (size - grid.size) * alignment;
    for (int i = 0; RectTransform * member : members) {
        // Fills row by row downwards: with 3 columns, member 4 lands one step right and one step
        // down from the first.
        const Vec2 corner = first + Vec2(i % grid.columns, -(i / grid.columns)) * (grid.cell + spacing);
        member->slot_ = {corner, corner + grid.cell};
        ++i;
    }
}

}  // namespace korvel
