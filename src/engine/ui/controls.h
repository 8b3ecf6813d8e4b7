#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

// The controls bring behaviour only. Whoever builds one gives it its parts, which are objects below it, and a graphic
// that is a raycast target.
namespace korvel {

class Control : public UiComponent, public IPointerHandler, public ISelectHandler {
public:
    bool interactable = true;

    /// Its own flag and that of every canvas group above it.
    bool IsInteractable() const;
};

class Toggle : public Control {
public:
    /// Active while it is on, and while it is off. Either may be absent.
    Object* onGraphic = nullptr;
    Object* offGraphic = nullptr;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    void OnCreate() override { SetOnWithoutNotify(isOn_); }
    void OnPointerClick(const PointerEventData&) override;

private:
    bool isOn_ = false;
};

/// Runs left to right across its own rectangle.
class Slider : public Control, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Image* fill = nullptr;
    RectTransform* handle = nullptr;
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnCreate() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const PointerEventData& event) override { OnDrag(event); }
    void OnDrag(const PointerEventData& event) override;

private:
    float value_ = 0.0f;
};

/// One line of text, edited for as long as it is the selection. Enter and Escape end the editing.
class InputField : public Control {
public:
    Text* label = nullptr;
    /// Shown while the text is empty; may be absent.
    Graphic* placeholder = nullptr;
    /// In characters; 0 for none.
    int characterLimit = 0;
    Signal<> onSelect;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    bool IsFocused() const { return isFocused_; }
    /// Starts editing.
    void Select() { event_system::SetSelected(&Owner()); }

    void Type(std::string_view text);
    void Backspace();

    void OnCreate() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Show();

    std::string value_;
    Graphic* caret_ = nullptr;
    bool isFocused_ = false;
};

/// A caption that opens a list of options when clicked.
class Dropdown : public Control {
public:
    Text* caption = nullptr;
    /// Active while the list is open. Its options call `Choose`.
    Object* list = nullptr;
    std::vector<std::string> options;
    Signal<int> onValueChanged;

    int Value() const { return value_; }
    /// Held within the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Takes that option and closes the list.
    void Choose(int index);
    bool IsOpen() const { return list != nullptr && list->IsActiveSelf(); }
    void SetOpen(bool isOpen);

    void OnCreate() override;
    void OnPointerClick(const PointerEventData&) override;

private:
    int value_ = 0;
};

}  // namespace korvel
