/*
 * Keeps the values behind toggles, sliders, text fields and dropdowns, and pushes each change onto
 * the graphics that show it. Clicks and drags must pass the interactable check and then go through
 * the same setters that other code calls. A value setter stores the cleaned value, refreshes the
 * parts, and signals only if the stored value differs from the one before. A text field's focus
 * follows the event system's selection, which also brings it the typed text.
 */
#include "engine/ui/controls.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace korvel {
namespace {

/// The blinking bar after the last letter of the label whose object it shares.
class Caret : public Image {
public:
    explicit Caret(const Text& label) : Image(label.color), label_(label) {}

    void Paint(Painter& painter) const override {
        if (std::fmod(Time::UnscaledNow(), 1.0f) > 0.6f) return;
        const Rect room = painter.placement.local;
        const float width = label_.Width();
        // The alignment shares out the free room: in a room from 0 to 200, a text 50 wide aligned
        // at 0.5 starts at 75, so the bar stands at 75 + 50 + 2 = 127.
        const float x = room.min.x + (room.Size().x - width) * label_.style.alignment.x + width + 2.0f;
        const float reach = label_.style.size / 2;
        Painter bar = painter;
        bar.placement.local = {{x, room.Center().y - reach}, {x + 2.0f, room.Center().y + reach}};
        Image::Paint(bar);
    }

private:
    const Text& label_;
};

bool IsControlCharacter(char32_t letter) { return letter < U' ' || (letter >= 0x7F && letter < 0xA0); }

}  // namespace

bool Control::IsInteractable() const {
    for (const RectTransform* rect = &GetRect(); rect != nullptr; rect = rect->Parent()) {
        if (rect->Group() != nullptr && !rect->Group()->interactable) return false;
    }
    return interactable;
}

void Toggle::SetOn(bool isOn) {
    if (isOn == isOn_) return;
    SetOnWithoutNotify(isOn);
    onValueChanged(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    isOn_ = isOn;
    if (onGraphic != nullptr) onGraphic->SetActive(isOn);
    if (offGraphic != nullptr) offGraphic->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetOn(!isOn_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding comes first, so the bounds win over whole numbers: with a minimum of 0.5, 0.2
    // rounds to 0 and ends at 0.5. `minValue` may not exceed `maxValue`, as std::clamp requires.
    value_ = std::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    const float share = InverseLerp(minValue, maxValue, value_);
    if (fill != nullptr) fill->fillAmount = share;
    if (handle != nullptr) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const Placement track = GetRect().Resolve();
    const float share = InverseLerp(track.local.min.x, track.local.max.x, track.ToLocal(event.position).x);
    SetValue(Lerp(minValue, maxValue, share));
}

void InputField::SetValue(std::string value) {
    std::u32string letters = DecodeUtf8(value);
    std::erase_if(letters, IsControlCharacter);
    // The limit counts code points, not bytes. Typing at the limit yields the old text again, so
    // nothing is signalled.
    if (characterLimit > 0 && std::ssize(letters) > characterLimit) letters.resize(characterLimit);
    value = EncodeUtf8(letters);
    if (value == value_) return;

    value_ = std::move(value);
    Show();
    onValueChanged(value_);
}

void InputField::Type(std::string_view text) { SetValue(value_ + std::string(text)); }

void InputField::Backspace() {
    std::u32string letters = DecodeUtf8(value_);
    if (!letters.empty()) letters.pop_back();
    SetValue(EncodeUtf8(letters));
}

void InputField::OnCreate() {
    if (label != nullptr) caret_ = &label->Owner().Add<Caret>(*label);
    Show();
}

void InputField::OnDisable() {
    // Clearing the selection reaches only components that are still active and enabled, hence the
    // direct call after it. If both arrive, the second finds `isFocused_` false and does nothing.
    if (event_system::Selected() == &Owner()) event_system::SetSelected(nullptr);
    OnDeselect();
}

void InputField::OnSelect() {
    if (isFocused_ || !IsInteractable()) return;
    isFocused_ = true;
    input::SetTextEntry(true);
    Show();
    onSelect();
}

void InputField::OnDeselect() {
    // The flag falls before `onEndEdit` runs, so a listener that changes the selection cannot end
    // the same edit twice.
    if (!std::exchange(isFocused_, false)) return;
    input::SetTextEntry(false);
    Show();
    onEndEdit(value_);
}

void InputField::Show() {
    if (label != nullptr) label->text = value_;
    if (placeholder != nullptr) placeholder->SetEnabled(value_.empty() && !isFocused_);
    if (caret_ != nullptr) caret_->SetEnabled(isFocused_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options, value and caption stay as they are. Options filled in later show in the
    // caption only after another call.
    if (options.empty()) return;
    value_ = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption != nullptr) caption->text = options[value_];
}

void Dropdown::Choose(int index) {
    // Closed first, so that a listener to `onValueChanged` already finds the list shut. Choosing
    // the current option just closes it.
    SetOpen(false);
    SetValue(index);
}

void Dropdown::SetOpen(bool isOpen) {
    if (list != nullptr) list->SetActive(isOpen);
    if (isOpen) GetRect().BringToFront();
}

void Dropdown::OnCreate() {
    SetOpen(false);
    SetValueWithoutNotify(value_);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetOpen(!IsOpen());
}

}  // namespace korvel
