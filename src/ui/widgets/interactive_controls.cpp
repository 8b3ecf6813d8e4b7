/*
 * Lets the snap cursor edit a text field, push a slider and flip a toggle. The field being edited
 * sits in one slot shared by the whole run: selecting a field fills it, and the end of an edit
 * empties it after a delay. A slider listens for navigation only between snap and unsnap; input
 * events store a direction, and the frame update repeats the step while it is held.
 */
#include "ui/widgets/interactive_controls.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "foundation/input/game_input.h"

namespace korvel::ui {
namespace {

constexpr float kSliderStep = 0.05f;
constexpr float kSecondsBetweenSteps = 0.1f;

Handle<InteractiveInput>& CurrentInput() { return RunState<Handle<InteractiveInput>>(); }

// A diagonal such as (0.7, 0.7) fails on y and a light push such as (0.4, 0) fails on x.
bool IsSideways(Vec2 direction) { return std::abs(direction.x) >= 0.5f && std::abs(direction.y) <= 0.2f; }

}  // namespace

InteractiveInput* InteractiveInput::Current() { return CurrentInput().Get(); }

void InteractiveInput::OnCreate() {
    inputField_ = Owner().Get<InputField>();
    inputField_->onSelect.Connect(*this, [this] { CurrentInput() = this; });
    inputField_->onEndEdit.Connect(*this, [this](const std::string&) { Run(ForgetCurrent()); });
}

Task<> InteractiveInput::ForgetCurrent() {
    // Until this has passed, `Current` still returns the field whose edit just ended.
    co_await Delay(100ms);
    CurrentInput() = nullptr;
}

void InteractiveInput::OnClick() {
    if (inputField_->IsFocused()) return event_system::SetSelected(nullptr);
    inputField_->Select();
}

void InteractiveSlider::OnSnap() {
    inputListener_.emplace(game_input::kUIMap);
    inputListener_->RegisterAction("Navigate", std::bind_front(&InteractiveSlider::Navigate, this));
}

void InteractiveSlider::OnSnapLeft() {
    inputListener_.reset();
    // Otherwise `Update` would go on moving the slider in the last direction held.
    currentPointerDirection_ = Vec2(0.0f);
}

bool InteractiveSlider::Navigate(const InputContext& context) {
    currentPointerDirection_ = context.ReadVector();
    log::Info(log::kUi, "slider update.");
    // At once, since a tap may be over before the frame's update.
    Update();
    return IsSideways(context.ReadVector());
}

void InteractiveSlider::Update() {
    // `Navigate` and the frame's update share this gate, so one push does not step twice in a
    // frame.
    if (!IsSideways(currentPointerDirection_) || Time::Now() <= nextInput_) return;
    nextInput_ = Time::Now() + kSecondsBetweenSteps;
    slider_->SetValue(slider_->Value() + currentPointerDirection_.x * (slider_->wholeNumbers ? 1.0f : kSliderStep));
}

void InteractiveToggle::OnCreate() {
    toggle_ = Owner().Get<Toggle>();
    toggle_->onValueChanged.Connect(*this, [this](bool isOn) { (isOn ? onTrue : onFalse)(); });
}

}  // namespace korvel::ui
