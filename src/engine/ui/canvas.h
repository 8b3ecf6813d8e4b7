#pragma once

#include "engine/ui/rect_transform.h"

namespace korvel {

class Camera;

/// The root of a UI tree. It covers the screen, at the scale at which the reference area just fits: a wider or taller
/// window has more units, never fewer. Canvases do not nest; several may stand side by side under a plain object.
class Canvas : public UiComponent {
public:
    static constexpr Vec2 kReferenceSize{1280.0f, 720.0f};

    /// Screen pixels per canvas unit.
    static float Scale();
    /// The smallest em, in canvas units, that any text is set at. Where the screen is under 500 points high, as a
    /// phone's held sideways is, the reference area shrinks the most, and no text may fall under 10 points. Elsewhere
    /// there is no such floor: 0.
    static float LeastTextSize();
    /// The screen in canvas units.
    static Vec2 Size();
    /// The enabled canvases, back to front.
    static const std::vector<Canvas*>& All();

    /// A higher order is drawn later and pointed at first.
    explicit Canvas(int sortOrder = 0);

    /// If it has one, the canvas is drawn only while that camera is on.
    Handle<const Camera> worldCamera;

    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder_;
};

/// Fades and switches off a whole subtree. Nested groups multiply.
class CanvasGroup : public UiComponent {
public:
    CanvasGroup();

    float alpha = 1.0f;
    /// When false, the toolkit's controls in the subtree ignore the user.
    bool interactable = true;
    /// When false, pointers pass through the subtree.
    bool blocksRaycasts = true;
};

/// Hides, from the eye and from pointers, whatever of the children lies outside the object's upright bounds.
class Mask : public UiComponent {
public:
    Mask();
};

/// Lines up the active children. Each keeps its size (`sizeDelta`); one of no size across the line fills that way, and
/// those of no size along a row or column share what is left.
class Layout : public UiComponent {
public:
    enum class Flow { Row, Column, Grid };

    explicit Layout(Flow flow, float spacing = 0.0f, Vec2 alignment = anchor::kCenter);

    /// A row runs to the right, a column down, and a grid of equal children in rows of as many as fit.
    Flow flow;
    float spacing;
    /// Where the children stand in the space they leave free.
    Vec2 alignment;
    Insets padding;
    /// Makes the object itself as long as its children: the content of a scroll view.
    bool fitsContent = false;

private:
    friend class RectTransform;

    Vec2 FittedSize(Vec2 size) const;
    void Arrange(Vec2 size) const;
    void ArrangeLine(Vec2 size) const;
    void ArrangeGrid(Vec2 size) const;
    std::vector<RectTransform*> Members() const;
    Vec2 Margins() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    int Axis() const { return flow == Flow::Row ? 0 : 1; }
};

}  // namespace korvel
