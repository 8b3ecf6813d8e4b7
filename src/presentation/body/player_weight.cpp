/*
 * Turns a build into one effect through the curve and scales each listed bone from its default
 * scale, so repeated calls do not add up.
 */
#include "presentation/body/player_weight.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace korvel::presentation {

void PlayerWeight::SetWeight(float weight) {
    const float effect = weightEffectCurve(weight) * weightEffect;
    log::Info(log::kBehaviours, "{}", effect);
    for (const BoneWeight& flesh : boneWeights) animator_.SetBoneScale(flesh.bone, flesh.ScaleAt(effect));
}

}  // namespace korvel::presentation
