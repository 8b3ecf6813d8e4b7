#pragma once

#include <chrono>

namespace korvel {

/// Spaces frames a display's period apart. Where showing a frame waits for the display this changes nothing; where it
/// does not (no swap interval, or one that a driver accepts and ignores), the loop would otherwise draw as fast as it
/// can.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Of a display whose rate is `hertz`; 0 for one whose rate is not known.
    static Clock::duration Period(int hertz);

    /// When the next frame should start, for a frame that has just ended at `end`. A frame that ends late starts the
    /// next one at once, and the frames after it keep the period from there instead of hurrying to catch up.
    Clock::time_point NextStart(Clock::time_point end, Clock::duration period);

private:
    Clock::time_point start_{};
};

}  // namespace korvel
