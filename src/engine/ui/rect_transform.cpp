/*
 * Works out rectangles on demand, by resolving the chain of parents from the canvas down to the
 * one asked for. Each placement carries a pivot and two axes in screen pixels, so scale and
 * rotation build up along the chain. The link to the parent is made on construction and undone on
 * destruction.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace korvel {
namespace {

Placement WholeScreen() {
    const float scale = Canvas::Scale();
    const Vec2 half = Canvas::Size() * 0.5f;
    return {.local = {-half, half}, .origin = Vec2(screen::Size()) * 0.5f, .xAxis = {scale, 0}, .yAxis = {0, scale}};
}

}  // namespace

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
    // The determinant of the two axes. It is zero when a scale is zero, and then no inverse
    // exists, so a fixed corner is returned in place of a division by zero.
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0.0f) return local.max;
    const Vec2 offset = screenPoint - origin;
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, xAxis.x * offset.y - xAxis.y * offset.x) / area;
}

// The upright box around a rectangle that may be turned: 100 by 20 at a quarter turn gives 20 by
// 100.
Rect Placement::ScreenBounds() const {
    const Vec2 center = ToScreen(local.Center());
    const Vec2 half = (glm::abs(xAxis) * local.Size().x + glm::abs(yAxis) * local.Size().y) * 0.5f;
    return {center - half, center + half};
}

RectTransform& RectTransform::Create(std::string name, Object& parent) {
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

RectTransform& RectTransform::Of(Object& object) {
    RectTransform* rect = object.Get<RectTransform>();
    return rect != nullptr ? *rect : object.Add<RectTransform>();
}

RectTransform::RectTransform() {
    // Looked up here, so a parent needs its rectangle before its children get theirs.
    if (Object* parent = Owner().Parent()) parent_ = parent->Get<RectTransform>();
    if (parent_ != nullptr) parent_->children_.push_back(this);
}

RectTransform::~RectTransform() {
    // Not in `OnDestroy`, which the objects of a failed build never hear.
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    // Children may outlive this rectangle and must not keep a pointer to it.
    for (RectTransform* child : children_) child->parent_ = nullptr;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = offset;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(Insets insets) { return Span(Vec2(0.0f), Vec2(1.0f), insets); }

RectTransform& RectTransform::Span(Vec2 min, Vec2 max, Insets insets) {
    anchorMin = min;
    anchorMax = max;
    pivot = anchor::kCenter;
    // In a parent 200 wide, insets of 10 left and 30 right shift the centre by -10 and take 40 off
    // the size, leaving 10 to 170.
    anchoredPosition = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f;
    sizeDelta = -Vec2(insets.left + insets.right, insets.bottom + insets.top);
    return *this;
}

RectTransform& RectTransform::Dock(Vec2 edge, float thickness, float margin) {
    // The axis across the edge: `kTop` has x at 0.5 and so is thin in y, `kLeft` in x.
    const int axis = edge.x == 0.5f ? 1 : 0;
    Stretch();
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = edge[axis];
    // The margin points inward from either edge.
    anchoredPosition[axis] = edge[axis] > 0.5f ? -margin : margin;
    sizeDelta[axis] = thickness;
    return *this;
}

Placement RectTransform::Resolve() const {
    if (parent_ == nullptr) return PlaceWithin(WholeScreen());
    const Placement parent = parent_->Resolve();
    // The slot that `PlaceWithin` reads is filled by the parent's layout, so arranging comes
    // first.
    if (IsLaidOut()) parent_->ArrangeChildren(parent);
    return PlaceWithin(parent);
}

void RectTransform::ArrangeChildren(const Placement& own) const {
    if (layout_ != nullptr) layout_->Arrange(own.local.Size());
}

Placement RectTransform::PlaceWithin(const Placement& parent) const {
    const bool isLaidOut = IsLaidOut();
    const Rect frame = isLaidOut ? slot_ : Rect{parent.local.Size() * anchorMin, parent.local.Size() * anchorMax};
    // In a layout `sizeDelta` can only shrink the slot: in a slot of 100, -20 gives 80 and 20
    // still gives 100.
    Vec2 size = glm::max(frame.Size() + (isLaidOut ? glm::min(sizeDelta, 0.0f) : sizeDelta), 0.0f);
    if (layout_ != nullptr && layout_->fitsContent) size = layout_->FittedSize(size);

    const Vec2 turn =
        rotation == 0.0f ? Vec2(1.0f, 0.0f) : Vec2(std::cos(Radians(rotation)), std::sin(Radians(rotation)));
    // Anchors count from the parent's bottom left corner but its local origin is its pivot, hence
    // the added `local.min`.
    return {.local = {-pivot * size, (1.0f - pivot) * size},
            .origin = parent.ToScreen(parent.local.min + frame.min + frame.Size() * pivot + anchoredPosition),
            .xAxis = (parent.xAxis * turn.x + parent.yAxis * turn.y) * scale.x,
            .yAxis = (parent.yAxis * turn.x - parent.xAxis * turn.y) * scale.y};
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
    const Placement parent = parent_ != nullptr ? parent_->Resolve() : WholeScreen();
    // Only the difference of the two points is added, which makes the result independent of
    // anchors and pivot.
    anchoredPosition += parent.ToLocal(screenPoint) - parent.ToLocal(ScreenPosition());
}

void RectTransform::BringToFront() {
    if (parent_ == nullptr) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

bool RectTransform::ClipsChildren() const { return mask_ != nullptr && mask_->IsEnabled(); }

bool RectTransform::IsLaidOut() const { return parent_ != nullptr && parent_->layout_ != nullptr && !ignoresLayout; }

UiComponent::UiComponent() : rect_(RectTransform::Of(Owner())) {}

}  // namespace korvel
