#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace korvel {

Component::Component() : owner_(World::Get().ReceivingObject()) {}

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    AnnounceState();
}

bool Component::IsActiveAndEnabled() const { return isEnabled_ && owner_.IsActiveInHierarchy(); }

TaskId Component::StartRoutine(Task<> routine) {
    return owner_.IsActiveInHierarchy() ? routines_.Run(std::move(routine)) : TaskId{};
}

void Component::AnnounceState() {
    if (!isCreated_ || isRunning_ == IsActiveAndEnabled()) return;
    isRunning_ = !isRunning_;
    isRunning_ ? OnEnable() : OnDisable();
}

}  // namespace korvel
