/*
 * Requests picture files that are delivered some frames after they are asked for, and checks when
 * their bytes are handed over. assets::Fetch takes a path and a callback and returns a handle; the
 * callback runs during later frames, and a failed request is repeated for as long as its handle is
 * held. One test measures how many files come in per frame, the other counts failed tries before
 * and after the handle is dropped.
 */
#include "engine/assets/late_files.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/wall_clock.h"

namespace korvel {
namespace {

using LateFiles = EngineTest;

TEST_F(LateFiles, ArriveInLaterFramesAFewAtATime) {
    const std::vector<std::string> crests = {"Pictures/Crests/Brookfield.png", "Pictures/Crests/Cresthill.png",
                                             "Pictures/Crests/Eastshore.png",  "Pictures/Crests/Glenview.png",
                                             "Pictures/Crests/Kingscourt.png", "Pictures/Crests/Lakeridge.png"};
    std::map<std::string, std::string> arrived;
    std::vector<std::shared_ptr<assets::Fetching>> asked;
    for (const std::string& path : crests) {
        ASSERT_TRUE(assets::ArrivesLate(path)) << path;
        asked.push_back(assets::Fetch(path, [&, path](const std::string& bytes) { arrived[path] = bytes; }));
    }
    EXPECT_TRUE(arrived.empty()) << "nothing is handed over before a frame";

    std::size_t mostInAFrame = 0;
    std::size_t before = 0;
    ASSERT_TRUE(StepUntilOnTheWallClock([&] { Step(); },
                                        [&] {
                                            // std::exchange returns the previous total and stores
                                            // the new one, so the difference is what came since
                                            // the last check: totals of 0, 4 and 6 give 4 and then
                                            // 2.
                                            mostInAFrame = std::max(
                                                mostInAFrame, arrived.size() - std::exchange(before, arrived.size()));
                                            return arrived.size() == crests.size();
                                        }));
    EXPECT_LE(mostInAFrame, 4u);
    for (const std::string& path : crests) EXPECT_EQ(arrived[path], assets::ReadFile(path)) << path;
}

TEST_F(LateFiles, OneThatCannotBeHadIsAskedForAgainUntilItIsDropped) {
    const LogCapture log;
    int arrivals = 0;
    auto missing = assets::Fetch("Pictures/Crests/Nowhere.png", [&](const std::string&) { ++arrivals; });
    StepFor(12s);
    EXPECT_EQ(log.Count("Could not fetch Pictures/Crests/Nowhere.png"), 3) << "at once, after 5 s and after 10 s";

    missing = nullptr;
    StepFor(12s);
    EXPECT_EQ(log.Count("Could not fetch"), 3);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(assets::ArrivesLate("Pictures/Menu/Logo.png"));
}

}  // namespace
}  // namespace korvel
