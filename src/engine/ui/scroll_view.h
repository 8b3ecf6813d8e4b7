#pragma once

#include "engine/ui/controls.h"

namespace korvel {

class ScrollView;

/// Shows and sets how far a `ScrollView` has scrolled. Its own rectangle is the track.
class Scrollbar : public Control, public IDragHandler {
public:
    RectTransform* handle = nullptr;

    /// 0 at the left or the bottom of the content, 1 at the right or the top.
    float Value() const { return value_; }
    /// The share of the content that is in view.
    float Size() const { return size_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    friend class ScrollView;

    void Show(ScrollView& view, int axis, float value, float size);

    ScrollView* view_ = nullptr;
    int axis_ = 1;
    float value_ = 1.0f;
    float size_ = 1.0f;
    float grip_ = 0.0f;  ///< Where the handle is held, from its centre, as a share of the track.
};

/// Moves `content` within its parent, the viewport, by drag and wheel, and keeps it from leaving. The content hangs
/// from the viewport's top (or left) by that pivot, so its anchored position is zero at the start of the list.
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    RectTransform* content = nullptr;
    /// It scrolls one way only: sideways, or else up and down.
    bool horizontal = false;
    /// Lines per wheel notch; negative turns the wheel round.
    float scrollSensitivity = 8.0f;
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;

    /// Holds the content within the viewport and brings the scrollbars up to date, as happens each frame.
    void RefreshLayout();
    /// Scrolls to a scrollbar value.
    void SetNormalizedPosition(float value);

    void OnDisable() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override;
    void OnScroll(const PointerEventData& event) override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// How much longer the content is than the viewport.
    float Slack() const;

    float velocity_ = 0.0f;  ///< Units per second.
    float dragged_ = 0.0f;   ///< Units, this frame.
    bool isDragging_ = false;
};

}  // namespace korvel
