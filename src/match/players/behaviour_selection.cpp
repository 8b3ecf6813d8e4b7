#include "match/players/behaviour_selection.h"

#include <algorithm>

#include "engine/core/algorithms.h"
#include "engine/core/log.h"

namespace korvel::match {
namespace {

/// How long a chosen behaviour runs before the whole list is asked again (s).
constexpr float kBehaviourChangeOffset = 0.2f;
constexpr float kNoTimeOut = -1.0f;

}  // namespace

void BehaviourSelection::Select(float time, bool isLogged) {
    if (RunForcedBehaviours(isLogged)) return;

    if (NextBehaviour >= 0.0f && NextBehaviour < time) activeBehaviour_ = nullptr;
    if (activeBehaviour_ == nullptr) return ScanBehaviours(time, isLogged);

    if (isLogged) Log::Info("[ProcessBehaviours] Active behaviour => {}", activeBehaviour_->Id());
    if (!activeBehaviour_->Behave(true)) activeBehaviour_ = nullptr;
}

bool BehaviourSelection::RunForcedBehaviours(bool isLogged) {
    bool isAnyForced = false;
    for (const auto& behaviour : behaviours_) {
        if (!behaviour->ForceBehaviour) continue;
        isAnyForced = true;
        if (isLogged) Log::Info("[ProcessBehaviours] Forced behaviour => {}", behaviour->Id());
        behaviour->Behave(behaviour.get() == activeBehaviour_);
    }
    return isAnyForced;
}

void BehaviourSelection::ScanBehaviours(float time, bool isLogged) {
    for (const auto& behaviour : behaviours_) {
        if (!behaviour->Behave(false)) continue;
        activeBehaviour_ = behaviour.get();
        NextBehaviour = time + kBehaviourChangeOffset;
        if (isLogged) Log::Info("[ProcessBehaviours] Active behaviour changed to => {}", behaviour->Id());
        return;
    }
    if (isLogged) Log::Info("[ProcessBehaviours] No behaviour started");
}

void BehaviourSelection::ActivateBehaviour(BehaviourId id) {
    Log::Info("Activate behaviour {}", id);
    BaseBehaviour* behaviour = FindBehaviour(id);
    if (behaviour == nullptr) return Log::Info("Activate behaviour {} but not found in behaviour list.", id);

    activeBehaviour_ = behaviour;
    NextBehaviour = kNoTimeOut;
}

void BehaviourSelection::ResetBehaviours() {
    for (const auto& behaviour : behaviours_) behaviour->ForceBehaviour = false;
    activeBehaviour_ = nullptr;
    NextBehaviour = 0.0f;
}

BaseBehaviour* BehaviourSelection::FindBehaviour(BehaviourId id) const {
    const auto found = FindBy(behaviours_, id, &BaseBehaviour::Id);
    return found != behaviours_.end() ? found->get() : nullptr;
}

}  // namespace korvel::match
