/*
 * Moves the content along one axis by drag, fling, wheel or scrollbar. The content's
 * `anchoredPosition` is the one record of how far it is scrolled. Drags and the wheel change it
 * freely, and `RefreshLayout`, run in each `LateUpdate`, holds it within range and updates the
 * bar.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace korvel {
namespace {

constexpr float kLineHeight = 10.0f;
/// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.05f;
constexpr float kShortestHandle = 0.12f;

float HandleLength(float size) { return std::max(size, kShortestHandle); }

/// Where a pixel lies along a rectangle, 0 to 1 within it.
float ShareAlong(const RectTransform& rect, Vec2 screenPoint, int axis) {
    const Placement placement = rect.Resolve();
    // The floor of one unit avoids dividing by zero in a rectangle without size.
    return (placement.ToLocal(screenPoint) - placement.local.min)[axis] / std::max(placement.local.Size()[axis], 1.0f);
}

}  // namespace

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    const float length = HandleLength(size_);
    // How far from the handle's middle it was gripped, kept so the handle does not jump. With
    // length 0.2 and value 0.5 the middle is 0.5, so a press at 0.55 grips at 0.05.
    grip_ = ShareAlong(GetRect(), event.position, axis_) - Lerp(length / 2, 1 - length / 2, value_);
    // A press beside the handle brings the handle there.
    if (std::abs(grip_) > length / 2) grip_ = 0.0f;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    if (view_ == nullptr || !IsInteractable()) return;
    const float length = HandleLength(size_);
    view_->SetNormalizedPosition(
        InverseLerp(length / 2, 1 - length / 2, ShareAlong(GetRect(), event.position, axis_) - grip_));
}

void Scrollbar::Show(ScrollView& view, int axis, float value, float size) {
    view_ = &view;
    axis_ = axis;
    value_ = value;
    size_ = size;
    if (handle == nullptr) return;
    handle->anchorMin[axis] = value * (1.0f - HandleLength(size));
    handle->anchorMax[axis] = handle->anchorMin[axis] + HandleLength(size);
}

// Zero when the content fits, which pins it to its start.
float ScrollView::Slack() const { return std::max((content->Size() - content->Parent()->Size())[Axis()], 0.0f); }

void ScrollView::RefreshLayout() {
    if (content == nullptr) return;
    const float slack = Slack();
    float& position = content->anchoredPosition[Axis()];
    // Scrolling on moves the content left, into negative x, or up, into positive y.
    const float held = horizontal ? std::clamp(position, -slack, 0.0f) : std::clamp(position, 0.0f, slack);
    // Being pushed back means an end was reached, so the fling stops there.
    if (std::exchange(position, held) != held) velocity_ = 0.0f;

    if (Scrollbar* bar = horizontal ? horizontalScrollbar : verticalScrollbar) {
        const float scrolled = InverseLerp(0.0f, slack, std::abs(position));
        // The vertical value is flipped because 1 is the top of the bar. The size is the visible
        // share: content of 400 with a slack of 300 gives 0.25.
        bar->Show(*this, Axis(), horizontal ? scrolled : 1.0f - scrolled,
                  1.0f - InverseLerp(0.0f, content->Size()[Axis()], slack));
    }
}

void ScrollView::SetNormalizedPosition(float value) {
    if (content == nullptr) return;
    velocity_ = 0.0f;
    content->anchoredPosition[Axis()] = Slack() * (horizontal ? -value : 1.0f - value);
    RefreshLayout();
}

void ScrollView::OnDisable() {
    velocity_ = 0.0f;
    isDragging_ = false;
}

void ScrollView::LateUpdate() {
    if (content == nullptr) return;
    // Kept above zero because the drag speed is divided by it.
    const float delta = std::max(Time::UnscaledDelta(), 1e-4f);
    if (isDragging_) {
        // A smoothed speed, a quarter new at 60 frames a second. Taking `dragged_` back to zero
        // lets the speed fade while the finger rests, so a late release does not fling.
        velocity_ = Lerp(velocity_, std::exchange(dragged_, 0.0f) / delta, delta * 15.0f);
    } else {
        content->anchoredPosition[Axis()] += velocity_ * delta;
        // The power of the frame time makes the glide the same at any frame rate.
        velocity_ = std::abs(velocity_) > 5.0f ? velocity_ * std::pow(kGlide, delta) : 0.0f;
    }
    RefreshLayout();
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    isDragging_ = true;
    velocity_ = dragged_ = 0.0f;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (content == nullptr) return;
    const float travel = event.delta[Axis()] / Canvas::Scale();
    content->anchoredPosition[Axis()] += travel;
    // Summed, since several drag events may come before the next `LateUpdate`.
    dragged_ += travel;
}

void ScrollView::OnEndDrag(const PointerEventData&) { isDragging_ = false; }

void ScrollView::OnScroll(const PointerEventData& event) {
    if (content == nullptr) return;
    velocity_ = 0.0f;
    const float notches = horizontal ? event.scroll.y - event.scroll.x : -event.scroll.y;
    content->anchoredPosition[Axis()] += notches * scrollSensitivity * kLineHeight;
}

}  // namespace korvel
