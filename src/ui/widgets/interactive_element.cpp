/*
 * Turns pointer and snap cursor events into signals, animations and events on the bus. The snap
 * calls go through the pointer handlers with an empty event, so both kinds of input follow one
 * path. `isHovered_` holds where the pointer is and `looksHovered_` what was last shown; they can
 * differ while a click animation blocks changes. That block lasts until the animation finishes, or
 * until the element is enabled or made to appear again.
 */
#include "ui/widgets/interactive_element.h"

#include "engine/core/log.h"
#include "foundation/events/ui_events.h"

namespace korvel::ui {
namespace {

CanvasGroup* GroupOn(Object& object) {
    CanvasGroup* group = object.Get<CanvasGroup>();
    return group != nullptr ? group : &object.Add<CanvasGroup>();
}

}  // namespace

void AbstractInteractiveUI::OnPointerClick(const PointerEventData&) { event_manager::Trigger(UIClickEvent{}); }
void AbstractInteractiveUI::OnPointerEnter(const PointerEventData&) { event_manager::Trigger(UIPointerEnterEvent{}); }
void AbstractInteractiveUI::OnPointerExit(const PointerEventData&) { event_manager::Trigger(UIPointerExitEvent{}); }

InteractiveUIElement::InteractiveUIElement() : canvasGroup(GroupOn(Owner())) {}

/// An element that was hidden under the pointer or in mid-click comes back at rest.
void InteractiveUIElement::OnEnable() {
    if (!blockAnimations_ && !looksHovered_) return;
    blockAnimations_ = isHovered_ = false;
    pointerExitAnimation.Play(*this);
    // The flag is cleared before the listeners run, and they hear of an end only if a hover was
    // showing.
    if (std::exchange(looksHovered_, false)) onUnHover();
}

void InteractiveUIElement::Appear() {
    if (!IsAlive()) return;
    Owner().SetActive(true);
    blockAnimations_ = false;
    // Still inactive, for instance under an inactive parent: the end state is set at once, without
    // an animation.
    if (!IsActiveAndEnabled()) {
        canvasGroup->alpha = 1.0f;
        return FinishAppearing();
    }

    // This also stops a disappearance under way, which would otherwise end by deactivating the
    // object.
    StopAll(false);
    if (dontWaitAnimationToEnableInteraction) isInteractable_ = true;
    appearAnimation.Play(*this, [this] { FinishAppearing(); });
}

void InteractiveUIElement::FinishAppearing() {
    isInteractable_ = true;
    onAppeared();
}

void InteractiveUIElement::Disappear() {
    if (!IsActiveAndEnabled()) {
        canvasGroup->alpha = 0.0f;
        return Owner().SetActive(false);
    }

    // Off before the animation starts, so that clicks and hovers are refused while the element
    // goes.
    isInteractable_ = false;
    StopAll(false);
    pointerExitAnimation.Play(*this);
    disappearAnimation.Play(*this, [this] {
        if (!keepObjectActiveWhenDisappeared) Owner().SetActive(false);
    });
}

void InteractiveUIElement::StopAll(bool ignoreAppearAnimations) {
    if (blockAnimations_) log::Info(log::kUi, "kills.");
    // `ShowHover` passes true: the pointer may arrive while the element is still appearing, if
    // interaction does not wait for that, and must not cut the appearance short.
    if (!ignoreAppearAnimations) {
        appearAnimation.Stop();
        disappearAnimation.Stop();
    }
    pointerHoverAnimation.Stop();
    pointerExitAnimation.Stop();
    pointerClickAnimation.Stop();
}

void InteractiveUIElement::OnPointerClick(const PointerEventData& event) {
    if (!IsInteractable() || blockAnimations_) return;
    AbstractInteractiveUI::OnPointerClick(event);
    StopAll(false);
    onClick();
    // With no animation to wait for, the late click follows at once and the block is never set.
    if (pointerClickAnimation.IsEmpty()) return onLateClick();

    blockAnimations_ = true;
    pointerClickAnimation.Play(*this, [this] { FinishClick(); });
}

void InteractiveUIElement::FinishClick() {
    blockAnimations_ = false;
    onLateClick();
    // The pointer may have come or gone during the animation. `ShowHover` noted that but showed
    // nothing, so the look catches up here.
    ShowHover(isHovered_);
}

bool InteractiveUIElement::ShowHover(bool isHovered) {
    isHovered_ = isHovered;
    if (!IsInteractable() || blockAnimations_ || !IsActiveAndEnabled()) return false;

    looksHovered_ = isHovered;
    StopAll(true);
    (isHovered ? pointerHoverAnimation : pointerExitAnimation).Play(*this);
    (isHovered ? onHover : onUnHover)();
    return true;
}

void InteractiveUIElement::OnPointerEnter(const PointerEventData& event) {
    if (ShowHover(true)) AbstractInteractiveUI::OnPointerEnter(event);
}

void InteractiveUIElement::OnPointerExit(const PointerEventData& event) {
    if (ShowHover(false)) AbstractInteractiveUI::OnPointerExit(event);
}

void InteractiveUIElement::OnSnap() {
    if (IsSnappable()) OnPointerEnter({});
}

void InteractiveUIElement::OnSnapLeft() {
    if (IsSnappable()) OnPointerExit({});
}

void InteractiveUIElement::OnClick() {
    if (IsSnappable()) OnPointerClick({});
}

}  // namespace korvel::ui
