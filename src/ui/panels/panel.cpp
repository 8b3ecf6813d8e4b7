#include "ui/panels/panel.h"

#include "foundation/audio/ui_sounds.h"
#include "foundation/events/ui_events.h"

namespace korvel::ui {

void Panel::OnEnable() { EventManager::Subscribe(*this, &Panel::CloseAll); }
void Panel::OnDisable() { EventManager::UnSubscribe(*this, &Panel::CloseAll); }

void Panel::Update() {
    if (std::exchange(PreviewAppear, false)) AppearPreview();
    if (std::exchange(PreviewDisappear, false)) DisappearPreview();
}

void Panel::Appear() {
    if (std::exchange(isActive_, true)) return;
    canvasGroup->Owner().SetActive(true);
    if (!IsActiveAndEnabled()) return;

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
    if (!isActive_) disappearAnimation.Play(*this, [this] { OnDisappeared(); });
}

void Panel::OnAppearing() {
    canvasGroup->blocksRaycasts = canvasGroup->interactable = true;
    OnAppearingEvent();
    PlayUISound(appearSoundId);
}

void Panel::OnAppeared() { AppearedEvent(); }

void Panel::Deactivated() { canvasGroup->blocksRaycasts = canvasGroup->interactable = false; }

void Panel::OnDisappearing() {
    OnDisappearingEvent();
    PlayUISound(disappearSoundId);
}

void Panel::OnDisappeared() {
    if (!dontDisableWhenDisappear) canvasGroup->Owner().SetActive(false);
    DisappearEvent();
}

}  // namespace korvel::ui
