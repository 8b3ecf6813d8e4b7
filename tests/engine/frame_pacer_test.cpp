/*
 * Feeds the pacer invented points in time and checks when it lets the next frame start, so no test
 * sleeps or reads a clock.
 */
#include "engine/platform/frame_pacer.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, KeepsToTheDisplaysPeriodOrToSixtyFramesASecond) {
    // 0 stands for an unknown rate and falls back to 60. The period may be up to 2 percent shorter
    // than the display's, but not longer.
    for (const auto& [hertz, frames] : {std::pair{0, 60}, {60, 60}, {144, 144}}) {
        const std::chrono::duration<double> period = FramePacer::Period(hertz);
        const std::chrono::duration<double> displays = 1s / static_cast<double>(frames);
        EXPECT_LE(period, displays) << hertz << " Hz";
        EXPECT_GT(period, 0.98 * displays) << hertz << " Hz";
    }
}

TEST(FramePacer, QuickFramesStartAPeriodApartHoweverLateTheyWakeUp) {
    FramePacer pacer;
    const Clock::time_point start = pacer.NextStart(Clock::time_point(10s), 16ms);
    EXPECT_EQ(start, Clock::time_point(10s));
    // Each frame takes 3 ms, and waking from each wait is a millisecond late.
    Clock::time_point next = start;
    // Pacing from the time of waking would add up the delays; counting from the planned start
    // gives exactly 1600 ms.
    for (int frame = 1; frame <= 100; ++frame) next = pacer.NextStart(next + 1ms + 3ms, 16ms);
    EXPECT_EQ(next, start + 100 * 16ms);
}

TEST(FramePacer, ALateFrameIsFollowedAtOnceAndTheNextOnesDoNotHurryToCatchUp) {
    FramePacer pacer;
    const Clock::time_point start = pacer.NextStart(Clock::time_point(10s), 16ms);
    const Clock::time_point afterSlowFrame = pacer.NextStart(start + 50ms, 16ms);
    EXPECT_EQ(afterSlowFrame, start + 50ms);
    // The new rhythm starts at the late frame: 50 + 16 = 66 ms, not 64 on the old grid.
    EXPECT_EQ(pacer.NextStart(afterSlowFrame + 2ms, 16ms), afterSlowFrame + 16ms);
}

}  // namespace
}  // namespace korvel
