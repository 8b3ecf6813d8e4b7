#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace korvel {

FramePacer::Clock::duration FramePacer::Period(int hertz) {
    constexpr int kCommonRate = 60;
    // A shade short of the display's period: one that rounds its rate down must not be made to skip its turn.
    constexpr double kShare = 0.99;
    const double seconds = kShare / (hertz > 0 ? hertz : kCommonRate);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

FramePacer::Clock::time_point FramePacer::NextStart(Clock::time_point end, Clock::duration period) {
    start_ = std::max(start_ + period, end);
    return start_;
}

}  // namespace korvel
