#include "engine/core/animation_curve.h"

#include <utility>

namespace korvel {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

AnimationCurve AnimationCurve::Linear(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        Key& from = keys[i - 1];
        Key& to = keys[i];
        from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time >= keys_.back().time) return keys_.back().value;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also when time is not a number

    // Curves have a handful of keys, so a scan beats a binary search.
    const Key* to = keys_.data();
    while (to->time <= time) ++to;
    const Key* from = to - 1;

    const float span = to->time - from->time;
    const float s = (time - from->time) / span;
    const float ease = s * s * (3.0f - 2.0f * s);
    const float bend = s * (1.0f - s) * ((1.0f - s) * from->outTangent - s * to->inTangent);
    return from->value + (to->value - from->value) * ease + span * bend;
}

}  // namespace korvel
