/*
 * Picks and runs what one player does in a step. Forced behaviours take the whole step; otherwise
 * the active one goes on until it gives up or its time is over, and then the list is scanned from
 * the top for one that starts. The active pointer refers into the owned list, and null makes the
 * next unforced step scan.
 */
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

    // A behaviour chosen at 10.0 s runs until the first step after 10.2 s and must then win the
    // scan again; the negative kNoTimeOut never expires.
    if (nextBehaviour >= 0.0f && nextBehaviour < time) activeBehaviour_ = nullptr;
    if (activeBehaviour_ == nullptr) return ScanBehaviours(time, isLogged);

    if (isLogged) log::Info(log::kMatch, "[ProcessBehaviours] Active behaviour => {}", activeBehaviour_->Id());
    if (!activeBehaviour_->Behave(true)) activeBehaviour_ = nullptr;
}

// Every forced behaviour runs, not just the first, and neither the active one nor its time is
// changed.
bool BehaviourSelection::RunForcedBehaviours(bool isLogged) {
    bool isAnyForced = false;
    for (const auto& behaviour : behaviours_) {
        if (!behaviour->forceBehaviour) continue;
        isAnyForced = true;
        if (isLogged) log::Info(log::kMatch, "[ProcessBehaviours] Forced behaviour => {}", behaviour->Id());
        behaviour->Behave(behaviour.get() == activeBehaviour_);
    }
    return isAnyForced;
}

void BehaviourSelection::ScanBehaviours(float time, bool isLogged) {
    for (const auto& behaviour : behaviours_) {
        // Behave(false) already acts when it starts, so the scan must stop at the first success.
        if (!behaviour->Behave(false)) continue;
        activeBehaviour_ = behaviour.get();
        nextBehaviour = time + kBehaviourChangeOffset;
        if (isLogged) log::Info(log::kMatch, "[ProcessBehaviours] Active behaviour changed to => {}", behaviour->Id());
        return;
    }
    if (isLogged) log::Info(log::kMatch, "[ProcessBehaviours] No behaviour started");
}

void BehaviourSelection::ActivateBehaviour(BehaviourId id) {
    log::Info(log::kMatch, "Activate behaviour {}", id);
    BaseBehaviour* behaviour = FindBehaviour(id);
    if (behaviour == nullptr)
        return log::Info(log::kMatch, "Activate behaviour {} but not found in behaviour list.", id);

    // The next unforced Select passes true to it, so it goes on as if already running and is not
    // asked to start.
    activeBehaviour_ = behaviour;
    nextBehaviour = kNoTimeOut;
}

void BehaviourSelection::ResetBehaviours() {
    for (const auto& behaviour : behaviours_) behaviour->forceBehaviour = false;
    activeBehaviour_ = nullptr;
    nextBehaviour = 0.0f;
}

BaseBehaviour* BehaviourSelection::FindBehaviour(BehaviourId id) const {
    const auto found = FindBy(behaviours_, id, &BaseBehaviour::Id);
    return found != behaviours_.end() ? found->get() : nullptr;
}

}  // namespace korvel::match
