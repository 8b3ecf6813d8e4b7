/*
 * Turns pointer events into values for `on_screen::SetControl`. A button keeps the ids of all
 * pointers on it and reports only the first press and the last release, while a stick follows one
 * pointer and ignores others until it lifts.
 */
#include "engine/ui/on_screen_controls.h"

#include "engine/input/input_actions.h"
#include "engine/ui/canvas.h"

namespace korvel {

void OnScreenButton::OnPointerDown(const PointerEventData& event) {
    pointers_.push_back(event.pointerId);
    if (pointers_.size() == 1) SetPressed(true);
}

void OnScreenButton::OnPointerUp(const PointerEventData& event) {
    if (std::erase(pointers_, event.pointerId) > 0 && pointers_.empty()) SetPressed(false);
}

void OnScreenButton::OnDisable() {
    // The list is emptied first, so a pointer that lifts afterwards finds nothing to erase and the
    // release is sent once.
    if (!std::exchange(pointers_, {}).empty()) SetPressed(false);
}

void OnScreenButton::SetPressed(bool isPressed) {
    on_screen::SetControl(controlPath_, {isPressed ? 1.0f : 0.0f, 0.0f});
    onPressedChanged(isPressed);
}

void OnScreenStick::OnPointerDown(const PointerEventData& event) {
    if (pointer_) return;
    pointer_ = event.pointerId;
    base->SetScreenPosition(event.position);
    onPressedChanged(true);
}

void OnScreenStick::OnDrag(const PointerEventData& event) {
    if (pointer_ != event.pointerId) return;
    // From pixels to a share of the range: 60 pixels at a canvas scale of 2 and a range of 60 give
    // 0.5.
    const Vec2 offset = (event.position - base->ScreenPosition()) / (Canvas::Scale() * movementRange);
    Deflect(Length(offset) > 1.0f ? Normalized(offset) : offset);
}

void OnScreenStick::OnPointerUp(const PointerEventData& event) {
    if (pointer_ == event.pointerId) LetGo();
}

void OnScreenStick::Deflect(Vec2 deflection) {
    knob->anchoredPosition = deflection * movementRange;
    on_screen::SetControl(controlPath_, deflection);
}

void OnScreenStick::LetGo() {
    if (!std::exchange(pointer_, std::nullopt)) return;
    base->anchoredPosition = restPosition_;
    Deflect(Vec2(0.0f));
    onPressedChanged(false);
}

}  // namespace korvel
