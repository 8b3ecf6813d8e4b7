/*
 * Carries a screen between open and closed. `Appear` and `Disappear` flip `isActive_` first, which
 * stops repeated calls, then run the hooks, then play an animation whose end calls the last hook.
 * The group's object is therefore switched off only after the closing animation has completed.
 */
#include "ui/panels/panel.h"

#include "foundation/audio/ui_sounds.h"
#include "foundation/events/ui_events.h"

namespace korvel::ui {

void Panel::OnEnable() { event_manager::Subscribe(*this, &Panel::CloseAll); }
void Panel::OnDisable() { event_manager::UnSubscribe(*this, &Panel::CloseAll); }

void Panel::Update() {
    if (std::exchange(previewAppear, false)) AppearPreview();
    if (std::exchange(previewDisappear, false)) DisappearPreview();
}

void Panel::Appear() {
    if (std::exchange(isActive_, true)) return;
    canvasGroup->Owner().SetActive(true);
    if (!IsActiveAndEnabled()) return;

    // Stopping drops the pending `OnDisappeared`, which would otherwise deactivate the group while
    // it is opening again.
    disappearAnimation.Stop();
    OnAppearing();
    // A hook may have closed it again.
    if (isActive_) appearAnimation.Play(*this, [this] { OnAppeared(); });
}

void Panel::Disappear() {
    if (!isActive_ || !IsActiveAndEnabled()) return;
    isActive_ = false;
    Deactivated();
    if (!canvasGroup->Owner().IsActiveInHierarchy()) return;

    appearAnimation.Stop();
    OnDisappearing();
    // If a hook has reopened the panel, its opening animation is already under way and must not be
    // faded out.
    if (!isActive_) disappearAnimation.Play(*this, [this] { OnDisappeared(); });
}

void Panel::OnAppearing() {
    canvasGroup->blocksRaycasts = canvasGroup->interactable = true;
    onAppearingEvent();
    PlayUISound(appearSoundId);
}

void Panel::OnAppeared() { appearedEvent(); }

void Panel::Deactivated() { canvasGroup->blocksRaycasts = canvasGroup->interactable = false; }

void Panel::OnDisappearing() {
    onDisappearingEvent();
    PlayUISound(disappearSoundId);
}

void Panel::OnDisappeared() {
    if (!dontDisableWhenDisappear) canvasGroup->Owner().SetActive(false);
    disappearEvent();
}

}  // namespace korvel::ui
