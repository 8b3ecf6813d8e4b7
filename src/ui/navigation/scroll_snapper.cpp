/*
 * Eases a scroll view's content along until the followed element sits at the view's centre.
 * `Follow` picks the view, starts a time limit and makes sure that the view and its scrollbars
 * carry a drag detector; each `Step` then moves the content by a share of the way left. The
 * detectors only raise a flag, which `Step` reads: once the user drags or scrolls, or the time is
 * up, the view is let go until the next `Follow`.
 */
#include "ui/navigation/scroll_snapper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace korvel::ui {
namespace {

constexpr float kSensitivity = 8.0f;
/// A scrollbar's value or size this close to 0 or 1 counts as being there.
constexpr float kEndTolerance = 0.002f;

bool ShowsEverything(const Scrollbar* bar) { return bar != nullptr && bar->Size() > 1.0f - kEndTolerance; }

/// Whether moving the content that way would push against the end that the bar has reached.
bool IsAtEnd(const Scrollbar* bar, float move) {
    // A negative move is held once the bar is near 1, any other once it is near 0. Without a bar
    // nothing counts as an end.
    return bar != nullptr && (move < 0.0f ? bar->Value() > 1.0f - kEndTolerance : bar->Value() < kEndTolerance);
}

}  // namespace

void SnapScrollViewExtension::OnBeginDrag(const PointerEventData&) {
    log::Info(log::kUi, "Drag start.");
    isDraggingByUser_ = true;
}

void SnapScrollViewExtension::OnEndDrag(const PointerEventData&) {
    isDraggingByUser_ = false;
    log::Info(log::kUi, "Drag end.");
}

void SnapScrollViewExtension::OnMove(Vec2) {
    log::Info(log::kUi, "Moving.");
    HoldBriefly();
}

void SnapScrollViewExtension::OnScroll(const PointerEventData&) {
    log::Info(log::kUi, "Scrolling.");
    HoldBriefly();
}

void SnapScrollViewExtension::HoldBriefly() {
    isDraggingByUser_ = true;
    // An earlier timer left running would clear the flag in the middle of this hold.
    currentTimer_.Stop();
    // Two frames, on the timers' own clock.
    currentTimer_ = StartTimer(*this, 2.0f * Time::RealDelta(), [this] { isDraggingByUser_ = false; });
}

Vec2 NavigationScrollSnapper::CalculateSnapPosition(const ScrollView& view, Vec2 screenPoint) {
    const Vec2 along = view.horizontal ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f);
    const Placement window = view.GetRect().Resolve();
    // With the window's centre at y 0 and the point at y -300, a vertical view's content gains 300
    // in y; x is multiplied by 0 and stays.
    return view.content->anchoredPosition + (window.local.Center() - window.ToLocal(screenPoint)) * along;
}

void NavigationScrollSnapper::Follow(ScrollView* view) {
    view_ = view;
    extensions_.clear();
    if (view == nullptr) return;

    view->scrollSensitivity = view->scrollSensitivity > 0.0f ? kSensitivity : -kSensitivity;
    snapFor_ = Time::UnscaledNow() + kSnapForSeconds;
    log::Info(log::kUi, "Scroll rected snap.");
    const UiComponent* const parts[] = {view, view->horizontalScrollbar, view->verticalScrollbar};
    for (const UiComponent* part : parts) {
        if (part == nullptr) continue;
        auto* extension = part->Owner().Get<SnapScrollViewExtension>();
        extensions_.emplace_back(extension != nullptr ? extension : &part->Owner().Add<SnapScrollViewExtension>());
    }
}

void NavigationScrollSnapper::Step(Vec2 elementPosition) {
    if (!view_) return;
    const auto isDragged = [](const auto& extension) { return extension && extension->IsDraggingByUser(); };
    const bool isAnyDragged = std::any_of(extensions_.begin(), extensions_.end(), isDragged);
    if (Time::UnscaledNow() > snapFor_ || isAnyDragged) return Follow(nullptr);
    if (ShowsEverything(view_->verticalScrollbar) || ShowsEverything(view_->horizontalScrollbar)) return;

    Vec2& position = view_->content->anchoredPosition;
    const Vec2 move = CalculateSnapPosition(*view_, elementPosition) - position;
    view_->RefreshLayout();
    const bool isHeld =
        view_->horizontal ? IsAtEnd(view_->horizontalScrollbar, move.x) : IsAtEnd(view_->verticalScrollbar, move.y);
    // At a speed of 10, a frame of 0.02 s covers a fifth of the way. The clamp keeps a frame
    // longer than 0.1 s from overshooting.
    if (!isHeld) position += move * Clamp01(Time::UnscaledDelta() * kSnapSpeed);
}

}  // namespace korvel::ui
