#pragma once

#include "engine/core/signal.h"
#include "engine/ui/event_system.h"
#include "ui/navigation/snappable.h"
#include "ui/panels/ui_animation.h"

namespace korvel::ui {

/// Tells the event bus of clicks and hovers, which is how they get their sound.
class AbstractInteractiveUI : public UiComponent, public IPointerHandler {
public:
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
};

/// A button: it answers the pointer and the snap cursor alike. Pointers need a raycast target on it or below it.
class InteractiveUIElement : public AbstractInteractiveUI, public ISnappable {
public:
    InteractiveUIElement();

    /// The group on its own object; one is added if there is none yet.
    CanvasGroup* const canvasGroup;
    UIArrayAnimation appearAnimation;
    UIArrayAnimation disappearAnimation;
    UIArrayAnimation pointerHoverAnimation;
    UIArrayAnimation pointerExitAnimation;
    /// Further clicks are ignored while it plays.
    UIArrayAnimation pointerClickAnimation;
    bool dontWaitAnimationToEnableInteraction = false;
    bool keepObjectActiveWhenDisappeared = false;
    /// Off for an element that only appears and disappears, such as a row of a list.
    bool isInteractionEverEnabled = true;

    Signal<> onClick;
    /// After the click animation, unless the element was hidden meanwhile.
    Signal<> onLateClick;
    Signal<> onHover;
    Signal<> onUnHover;
    Signal<> onAppeared;

    bool IsInteractable() const { return isInteractionEverEnabled && isInteractable_; }
    void SetInteractable(bool isInteractable) { isInteractable_ = isInteractable; }
    bool IsHovered() const { return isHovered_; }
    void SetRaycast(bool value) { canvasGroup->blocksRaycasts = canvasGroup->interactable = value; }

    virtual void Appear();
    virtual void Disappear();

    void OnEnable() override;
    void OnDisable() override { StopAll(false); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    const UiComponent& Element() const override { return *this; }
    bool IsSnappable() const override { return IsActiveAndEnabled() && IsInteractable(); }
    void OnSnap() override;
    void OnSnapLeft() override;
    void OnClick() override;

protected:
    virtual void StopAll(bool ignoreAppearAnimations);

    bool blockAnimations_ = false;

private:
    /// False when the element is in no state to show it.
    bool ShowHover(bool isHovered);
    void FinishClick();
    void FinishAppearing();

    bool isInteractable_ = true;
    bool isHovered_ = false;
    bool looksHovered_ = false;
};

}  // namespace korvel::ui
