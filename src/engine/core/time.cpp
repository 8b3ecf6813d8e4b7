/*
 * Advances the clocks once a frame and deals out the fixed steps that scaled time has room for.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace korvel {

void Time::BeginFrame(double realSeconds) {
    ++state_.frame;
    state_.real += realSeconds;
    state_.realDelta = static_cast<float>(realSeconds);
    state_.unscaledDelta = std::min(state_.realDelta, kLongestFrame);
    state_.scaledDelta = state_.unscaledDelta * state_.scale;
    state_.unscaled += state_.unscaledDelta;
    state_.scaled += state_.scaledDelta;
}

bool Time::NextFixedStep() {
    // With `fixed` at 0.04 and `scaled` at 0.07, one step follows: 0.06 fits, 0.08 does not.
    state_.inFixedStep = state_.fixed + kFixedDelta <= state_.scaled;
    if (state_.inFixedStep) state_.fixed += kFixedDelta;
    return state_.inFixedStep;
}

}  // namespace korvel
