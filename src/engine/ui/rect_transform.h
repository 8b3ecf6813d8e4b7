#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// The UI is a tree of rectangles under a `Canvas`, measured in canvas units with y up. Nothing is cached and nothing
// runs each frame: a rectangle is worked out when it is drawn, pointed at or asked for, so fields may be set freely.
namespace korvel {

class CanvasGroup;
class Graphic;
class Layout;
class Mask;

/// Points of a rectangle, as shares of its size, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f}, kBottom{0.5f, 0.0f}, kBottomRight{1.0f, 0.0f};
}  // namespace anchor

struct Insets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float x, float y = 0.0f) { return {x, y, x, y}; }
};

/// Where a rectangle lies on the screen. Its local space has the origin at the pivot.
struct Placement {
    Rect local;
    Vec2 origin;        ///< The pivot, in screen pixels.
    Vec2 xAxis, yAxis;  ///< Screen pixels per local unit.

    Vec2 ToScreen(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Vec2 ToLocal(Vec2 screenPoint) const;
    Rect ScreenBounds() const;
};

/// The rectangle of a UI object. Every object between it and its canvas has one too.
class RectTransform : public Component {
public:
    /// A new object under `parent` whose rectangle fills the parent's.
    static RectTransform& Create(std::string name, Object& parent);
    /// The object's rectangle; it is given one that fills its parent if it has none.
    static RectTransform& Of(Object& object);
    RectTransform& AddChild(std::string name) { return Create(std::move(name), Owner()); }
    /// Adds a component to the same object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Owner().Add<T>(std::forward<Args>(args)...);
    }

    RectTransform();
    ~RectTransform() override;

    /// The part of the parent that this rectangle follows, as shares of the parent's size.
    Vec2 anchorMin{0.0f}, anchorMax{1.0f};
    Vec2 pivot = anchor::kCenter;
    /// From the point among the anchors that matches the pivot, to the pivot.
    Vec2 anchoredPosition{0.0f};
    /// How much larger than the space between the anchors: simply the size when they coincide.
    Vec2 sizeDelta{0.0f};
    /// Degrees, counter-clockwise about the pivot.
    float rotation = 0.0f;
    Vec2 scale{1.0f};
    /// Keeps its own place in a parent that has a `Layout`.
    bool ignoresLayout = false;

    /// A fixed size, with its own point `anchor` standing `offset` from the same point of the parent.
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent, less the insets.
    RectTransform& Stretch(Insets insets = {});
    /// Fills the part of the parent between two anchors, less the insets.
    RectTransform& Span(Vec2 min, Vec2 max, Insets insets = {});
    /// Runs the whole length of one edge (`Anchor::kTop`, `kLeft`...), `margin` away from it.
    RectTransform& Dock(Vec2 edge, float thickness, float margin = 0.0f);

    Placement Resolve() const;
    Vec2 Size() const { return Resolve().local.Size(); }
    /// The bounds in screen pixels.
    Rect ScreenRect() const { return Resolve().ScreenBounds(); }
    /// The centre in screen pixels.
    Vec2 ScreenPosition() const { return ScreenRect().Center(); }
    /// Moves the rectangle so that its centre is at that pixel.
    void SetScreenPosition(Vec2 screenPoint);

    RectTransform* Parent() const { return parent_; }
    /// In drawing order, back to front.
    const std::vector<RectTransform*>& Children() const { return children_; }
    void BringToFront();

    /// The steps of `Resolve`, for whoever walks the tree from the top: a parent arranges before a child is placed.
    void ArrangeChildren(const Placement& own) const;
    Placement PlaceWithin(const Placement& parent) const;
    const std::vector<Graphic*>& Graphics() const { return graphics_; }
    const CanvasGroup* Group() const { return group_; }
    bool ClipsChildren() const;

private:
    friend class CanvasGroup;
    friend class Graphic;
    friend class Layout;
    friend class Mask;

    bool IsLaidOut() const;

    RectTransform* parent_ = nullptr;
    std::vector<RectTransform*> children_;
    std::vector<Graphic*> graphics_;
    CanvasGroup* group_ = nullptr;
    Layout* layout_ = nullptr;
    Mask* mask_ = nullptr;
    /// What the parent's layout gave it, from the parent's bottom left corner.
    Rect slot_;
};

/// Base of the components that need their object to have a rectangle.
class UiComponent : public Component {
public:
    RectTransform& GetRect() const { return rect_; }

protected:
    UiComponent();

private:
    RectTransform& rect_;
};

}  // namespace korvel
