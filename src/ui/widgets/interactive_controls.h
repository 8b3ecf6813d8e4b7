#pragma once

#include <optional>

#include "engine/ui/controls.h"
#include "foundation/input/input_listener.h"
#include "ui/navigation/snappable.h"

// Each of these stands on the object of one of the toolkit's controls and lets the snap cursor work it.
namespace korvel::ui {

class InteractiveInput : public UiComponent, public ISnappable {
public:
    /// The input that is being edited, or was until a moment ago; else null.
    static InteractiveInput* Current();

    void OnCreate() override;

    const UiComponent& Element() const override { return *this; }
    /// Starts or ends the editing.
    void OnClick() override;

private:
    static Task<> ForgetCurrent();

    InputField* inputField_ = nullptr;
};

/// While the cursor is on it, left and right move the slider.
class InteractiveSlider : public UiComponent, public ISnappable {
public:
    void OnCreate() override { slider_ = Owner().Get<Slider>(); }
    void OnDisable() override { OnSnapLeft(); }
    void Update() override;

    const UiComponent& Element() const override { return *this; }
    bool BlockHorizontalNavigation() const override { return true; }
    void OnSnap() override;
    void OnSnapLeft() override;

private:
    bool Navigate(const InputContext& context);

    Slider* slider_ = nullptr;
    std::optional<InputListener> inputListener_;
    Vec2 currentPointerDirection_{0.0f};
    float nextInput_ = 0.0f;
};

class InteractiveToggle : public UiComponent, public IPointerHandler, public ISnappable {
public:
    Signal<> onTrue;
    Signal<> onFalse;
    Signal<> onSnap;
    Signal<> onSnapLeft;

    void OnCreate() override;

    void OnPointerEnter(const PointerEventData&) override { OnSnap(); }
    void OnPointerExit(const PointerEventData&) override { OnSnapLeft(); }

    const UiComponent& Element() const override { return *this; }
    void OnSnap() override { onSnap(); }
    void OnSnapLeft() override { onSnapLeft(); }
    void OnClick() override { toggle_->SetOn(!toggle_->IsOn()); }

private:
    Toggle* toggle_ = nullptr;
};

}  // namespace korvel::ui
