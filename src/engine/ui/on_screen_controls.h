#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

// Each needs a raycast target on its object or below it, and lets go of its control when it is hidden.
namespace korvel {

/// Holds a key or button down for as long as any pointer holds it.
class OnScreenButton : public UiComponent, public IPointerHandler {
public:
    explicit OnScreenButton(std::string controlPath) : controlPath_(std::move(controlPath)) {}

    Signal<bool> onPressedChanged;

    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void SetPressed(bool isPressed);

    std::string controlPath_;
    std::vector<int> pointers_;
};

/// A stick that comes to the thumb: wherever a pointer lands in this rectangle is its centre until that pointer lifts.
class OnScreenStick : public UiComponent, public IPointerHandler, public IDragHandler {
public:
    explicit OnScreenStick(std::string controlPath) : controlPath_(std::move(controlPath)) {}

    /// Returns to where it was built when the stick is let go.
    RectTransform* base = nullptr;
    /// A child of the base, centred in it.
    RectTransform* knob = nullptr;
    /// Canvas units from the centre to full deflection.
    float movementRange = 60.0f;
    Signal<bool> onPressedChanged;

    void OnCreate() override { restPosition_ = base->anchoredPosition; }
    void OnDisable() override { LetGo(); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Deflect(Vec2 deflection);
    void LetGo();

    std::string controlPath_;
    std::optional<int> pointer_;
    Vec2 restPosition_{0.0f};
};

}  // namespace korvel
