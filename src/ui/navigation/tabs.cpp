/*
 * Turns clicks and shoulder-button steps into one active tab and the panel that belongs to it.
 * Either kind of input ends in `SetIndex`, which restyles the members through `SetIndexSilent` and
 * then sends `onNavigationUpdate`, the signal on which `NavigationCategory` swaps panels. An index
 * is a position in `members_`, and the click and hover handlers hold theirs by value, so
 * `RefreshMembers` has to run again when tabs are added, removed or switched on or off.
 */
#include "ui/navigation/tabs.h"

#include "foundation/audio/ui_sounds.h"
#include "foundation/input/game_input.h"
#include "ui/navigation/snap_layer.h"
#include "ui/navigation/snap_manager.h"
#include "ui/panels/panel.h"

namespace korvel::ui {
namespace {

/// Whether it would be active if `root` were; a tab bar is usually built on a screen that is still closed.
bool IsActiveBelow(const Object& object, const Object& root) {
    // The root's own state is not asked. The object must be the root or lie below it, since the
    // walk up ends only there or at an object that is switched off.
    return &object == &root || (object.IsActiveSelf() && IsActiveBelow(*object.Parent(), root));
}

}  // namespace

void NavigationMember::SetAsActiveMember() {
    // `OnPointerClick` signals only for an interactable member, so this keeps a click on the
    // active tab from selecting it again.
    if (!disableSingleForcing) SetInteractable(false);
    blockAnimations_ = false;
    StopAll(true);
    isCurrentlySelected_ = true;
    onActive();
    onDeactiveAnimation.Stop();
    onActiveAnimation.Play(*this);
    pointerExitAnimation.Play(*this);
}

void NavigationMember::NoLongerActive() {
    onDeactive();
    StopAll(true);
    if (!Owner().IsActiveInHierarchy()) return;

    SetInteractable(true);
    blockAnimations_ = isCurrentlySelected_ = false;
    onActiveAnimation.Stop();
    onDeactiveAnimation.Play(*this);
}

/// A tab that was hidden in mid-fade must not come back looking half active.
void NavigationMember::OnEnable() {
    InteractiveUIElement::OnEnable();
    onActiveAnimation.StopWithInstantFinish();
    onDeactiveAnimation.StopWithInstantFinish();
}

void NavigationMember::OnPointerClick(const PointerEventData& event) {
    InteractiveUIElement::OnPointerClick(event);
    if (IsInteractable()) onNavigationMemberClick();
}

void NavigationManager::RefreshMembers() {
    members_.clear();
    for (NavigationMember* member : Owner().GetAllInChildren<NavigationMember>()) {
        // Disconnecting comes before the check below, so a repeated refresh does not connect twice
        // and a tab since switched off loses its old index.
        for (Signal<>* signal : {&member->onNavigationMemberClick, &member->onHover, &member->onUnHover}) {
            signal->Disconnect(*this);
        }
        if (!IsActiveBelow(member->Owner(), Owner())) continue;

        // Skipped members take no number: of three tabs with the second switched off, the third
        // gets index 1.
        const int index = Length();
        members_.push_back(member);
        member->onNavigationMemberClick.Connect(*this, [this, index] { OnInteraction(index); });
        member->onHover.Connect(*this, [this, index] { onNavigationHover(index); });
        member->onUnHover.Connect(*this, [this] { onNavigationHover(kNoTab); });
    }
}

void NavigationManager::Start() {
    if (selectOnAwake != kNoTab) OnInteraction(selectOnAwake);
}

void NavigationManager::OnInteraction(int index) {
    PlayUISound(onSelectSoundId);
    SetIndex(index);
}

NavigationMember* NavigationManager::GetActiveMember() const {
    // The index can be `kNoTab`, and it can also lie past the end, because `RefreshMembers` leaves
    // it alone when the bar shrinks.
    return currentIndex_ >= 0 && currentIndex_ < Length() ? members_[currentIndex_] : nullptr;
}

void NavigationManager::SetIndexSilent(int value) {
    // With three tabs, 7 becomes 2 and -5 becomes -1. With none, both limits are -1, so the result
    // is `kNoTab`.
    currentIndex_ = std::clamp(value, kNoTab, Length() - 1);
    if (!isClickable) return;

    for (int i = 0; i < Length(); ++i) {
        // Choosing the tab that is already active runs its activation again, `onActive` included,
        // whereas the others are told only if they were selected.
        if (i == currentIndex_) {
            members_[i]->SetAsActiveMember();
        } else if (members_[i]->IsCurrentlySelected()) {
            members_[i]->NoLongerActive();
        }
    }
    onNavUpdate();
}

void NavigationManager::SetIndex(int value, bool ignoreSnap) {
    SetIndexSilent(value);
    if (!isClickable) return;

    onNavigationUpdate(currentIndex_);
    if (snapOnSelection && !ignoreSnap && GetActiveMember() != nullptr) SnapManager::AutoSnap(GetActiveMember(), true);
}

void NavigationManager::SetInteraction(bool value) {
    for (NavigationMember* member : members_) member->SetInteractable(value);
}

void NavigationCategory::Show(int index) {
    log::Info(log::kUi, "Catergory Update {}", index);
    const std::vector<Panel*>& panels = parts_->panels;
    // An index without a panel, `kNoTab` included, leaves `shown` null, so the loop closes them
    // all.
    Panel* shown = index >= 0 && index < std::ssize(panels) ? panels[index] : nullptr;
    for (Panel* panel : panels) {
        if (panel != nullptr && panel != shown) panel->Disappear();
    }
    if (shown != nullptr) shown->Appear();
}

void NavigationGamepadInput::OnEnable() {
    inputListener_.emplace(game_input::kUIMap);
    inputListener_->RegisterAction("Left", [this](const InputContext&) { return Step(-1); });
    inputListener_->RegisterAction("Right", [this](const InputContext&) { return Step(1); });
}

void NavigationGamepadInput::Update() {
    const SnapManager* cursor = SnapManager::Current();
    if (navigationHelpers != nullptr) navigationHelpers->SetActive(cursor != nullptr && cursor->IsCursorOn());
}

bool NavigationGamepadInput::Step(int by) {
    const SnapLayer* snapLayer = Owner().GetInParents<SnapLayer>();
    if (snapLayer == nullptr || !SnapManager::IsActiveLayer(snapLayer->layer)) return true;

    NavigationManager& manager = *Owner().Get<NavigationManager>();
    const int next = manager.CurrentIndex() + by;
    // With four tabs, 3 + 1 = 4 goes round to 0 and 0 - 1 = -1 to 3. From `kNoTab`, a step right
    // gives 0 and a step left gives 3.
    const int index = next < 0 ? manager.Length() - 1 : next >= manager.Length() ? 0 : next;
    // The cursor moves to the tab first, so that the tab's panel can then take it from there.
    manager.SetIndexSilent(index);
    SnapManager::AutoSnap(manager.GetActiveMember(), true);
    manager.SetIndex(index);
    return true;
}

}  // namespace korvel::ui
