/*
 * Gathers the snappable elements under its object, hands them to `SnapManager` as one numbered
 * layer and later takes them back. With a panel, its appearing and disappearing events drive this;
 * without one, enabling and disabling do. The elements are collected afresh on each call, so the
 * hierarchy at that moment decides what is registered or withdrawn.
 */
#include "ui/navigation/snap_layer.h"

#include "ui/navigation/snap_manager.h"
#include "ui/panels/panel.h"

namespace korvel::ui {

void SnapLayer::OnCreate() { targetPanel_ = Owner().Get<Panel>(); }

void SnapLayer::OnEnable() {
    if (disableAutoRegistering) return;
    if (targetPanel_ != nullptr) {
        targetPanel_->onAppearingEvent.Connect(*this, &SnapLayer::RegisterLayer);
        targetPanel_->onDisappearingEvent.Connect(*this, &SnapLayer::UnRegisterLayer);
    }
    // A panel that is already open may have sent its appearing event before the connection was
    // made.
    if (targetPanel_ == nullptr || targetPanel_->IsActive()) RegisterLayer();
}

void SnapLayer::OnDisable() {
    if (targetPanel_ != nullptr) {
        targetPanel_->onAppearingEvent.Disconnect(*this);
        targetPanel_->onDisappearingEvent.Disconnect(*this);
    }
    // A layer that nobody can see must not keep the cursor.
    if (isRegistered_) UnRegisterLayer();
}

std::vector<ISnappable*> SnapLayer::Elements() const {
    std::vector<ISnappable*> elements = Owner().GetAllInChildren<ISnappable>();
    std::erase_if(elements, [this](const ISnappable* element) {
        // The nearest layer above an element owns it, so a nested layer's elements are left to
        // that layer.
        return element->Element().Owner().GetInParents<SnapLayer>() != this;
    });
    if (debugger) {
        for (const ISnappable* element : elements) log::Info(log::kUi, "{}", element->Element().Owner().Name());
    }
    return elements;
}

void SnapLayer::RegisterLayer() {
    log::Info(log::kUi, "[SnapLayer] RegisterLayer on {} => {}", layer, Owner().Name());
    std::vector<ISnappable*> targets;
    for (const Object* object : snapAtAppears) {
        if (auto* target = object->Get<ISnappable>()) targets.push_back(target);
    }
    isRegistered_ = true;
    SnapManager::Register(Elements(), layer, targets);
}

void SnapLayer::Withdraw(bool updateSnap) {
    log::Info(log::kUi, "[SnapLayer] UnRegisterLayer {}", layer);
    isRegistered_ = false;
    SnapManager::UnRegister(Elements(), layer, updateSnap);
}

void SnapLayer::UpdateLayer() {
    if (targetPanel_ != nullptr && !targetPanel_->IsActive()) return;
    // No snap in between, or the cursor could jump to a layer beneath and back.
    Withdraw(false);
    RegisterLayer();
}

}  // namespace korvel::ui
