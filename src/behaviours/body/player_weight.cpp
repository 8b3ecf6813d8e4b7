/*
 * Turns a weight into one effect through a curve and a multiplier, then scales each listed bone by
 * it.
 */
#include "behaviours/body/player_weight.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace korvel::behaviours {

void PlayerWeight::SetWeight(float weight) {
    const float effect = weightEffectCurve(weight) * weightEffect;
    Log::Info("{}", effect);
    for (const BoneWeight& flesh : boneWeights) animator_.SetBoneScale(flesh.bone, flesh.ScaleAt(effect));
}

}  // namespace korvel::behaviours
