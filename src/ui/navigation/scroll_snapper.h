#pragma once

#include "engine/ui/scroll_view.h"
#include "foundation/animation/animation_query.h"

namespace korvel::ui {

/// Notices the user scrolling a view or dragging one of its bars.
class SnapScrollViewExtension : public Component, public IDragHandler, public IMoveHandler, public IScrollHandler {
public:
    bool IsDraggingByUser() const { return isDraggingByUser_; }

    void OnDisable() override { isDraggingByUser_ = false; }
    void OnBeginDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;
    void OnMove(Vec2) override;
    void OnScroll(const PointerEventData&) override;

private:
    void HoldBriefly();

    bool isDraggingByUser_ = false;
    AnimationQuery currentTimer_;
};

/// Scrolls the element under the snap cursor into sight, for a while or until the user takes over.
class NavigationScrollSnapper {
public:
    static constexpr float kSnapForSeconds = 2.0f;
    static constexpr float kSnapSpeed = 10.0f;

    /// The content's anchored position that brings a screen point to the view's centre, along the way it scrolls.
    static Vec2 CalculateSnapPosition(const ScrollView& view, Vec2 screenPoint);

    /// Null for an element that stands in no scroll view.
    void Follow(ScrollView* view);
    void Step(Vec2 elementPosition);

private:
    Handle<ScrollView> view_;
    std::vector<Handle<SnapScrollViewExtension>> extensions_;
    float snapFor_ = 0.0f;
};

}  // namespace korvel::ui
