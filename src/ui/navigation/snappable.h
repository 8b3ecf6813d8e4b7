#pragma once

#include "engine/ui/rect_transform.h"

namespace korvel::ui {

/// A UI element that the keyboard and gamepad cursor can point at.
class ISnappable {
public:
    /// The component that implements this.
    virtual const UiComponent& Element() const = 0;
    /// Its centre on the screen, in pixels.
    Vec2 Position() const { return Element().GetRect().ScreenPosition(); }

    /// It uses left and right itself, so they do not move the cursor off it.
    virtual bool BlockHorizontalNavigation() const { return false; }
    virtual bool IsSnappable() const { return Element().IsActiveAndEnabled(); }

    /// The cursor arrives.
    virtual void OnSnap() {}
    virtual void OnSnapLeft() {}
    /// The user submits while the cursor is here.
    virtual void OnClick() {}

protected:
    ~ISnappable() = default;
};

}  // namespace korvel::ui
