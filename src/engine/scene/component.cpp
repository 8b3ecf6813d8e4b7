/*
 * Ties a component's hooks and routines to whether it is enabled on an active object.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace korvel {

Component::Component() : owner_(World::Get().ReceivingObject()) {}

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    AnnounceState();
}

bool Component::IsActiveAndEnabled() const { return isEnabled_ && owner_.IsActiveInHierarchy(); }

void Component::StartRoutine(Task<> routine) {
    // On an inactive object the routine is dropped, not kept for later; isEnabled_ plays no part.
    if (owner_.IsActiveInHierarchy()) routines_.Run(std::move(routine));
}

void Component::AnnounceState() {
    if (!isCreated_ || isRunning_ == IsActiveAndEnabled()) return;
    // Flipped before the hook runs, so an OnEnable that calls SetEnabled(false) gets its OnDisable
    // at once, nested inside.
    isRunning_ = !isRunning_;
    isRunning_ ? OnEnable() : CallPartingHook(&Component::OnDisable);
}

void Component::CallPartingHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        log::Error(log::kScene, "A component of \"{}\" failed as it was put away: {}", owner_.Name(), error.what());
    }
}

}  // namespace korvel
