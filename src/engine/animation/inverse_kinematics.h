#pragma once

#include <span>

#include "engine/animation/skeleton.h"

/// These work on a pose whose bones are all given within the model.
namespace korvel {

/// Turns a bone about its joint, with everything that hangs from it.
void TurnBranch(const Skeleton& skeleton, std::span<BonePose> pose, int bone, Quat turn);

/// Bends the two bones above `end`, keeping the middle joint's hinge, so that `end` comes as near `goal` as it can.
void ReachFor(const Skeleton& skeleton, std::span<BonePose> pose, int end, const BonePose& goal);

}  // namespace korvel
