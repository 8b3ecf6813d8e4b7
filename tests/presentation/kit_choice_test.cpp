#include "presentation/match_panels/upcoming_match_panel.h"
#include "support/engine_test.h"

namespace korvel::presentation {
namespace {

using KitChoice = EngineTest;

TEST_F(KitChoice, IsHomeAgainstAwayUnlessTheShirtsClashAndNoFixtureIsLeftWithAClash) {
    const auto& teams = DatabaseService::LoadTeamsInternationl();
    for (const auto& home : teams) {
        for (const auto& away : teams) {
            const auto [homeWearsAway, awayWearsAway] = SuggestKits(*home, *away);
            const float contrast = KitContrast(homeWearsAway ? home->AwayKit : home->HomeKit,
                                               awayWearsAway ? away->AwayKit : away->HomeKit);
            EXPECT_GT(contrast, 0.35f) << home->TeamName << " v " << away->TeamName;
            if (KitContrast(home->HomeKit, away->AwayKit) < kClearKitContrast) continue;
            EXPECT_TRUE(!homeWearsAway && awayWearsAway);
        }
    }
}

}  // namespace
}  // namespace korvel::presentation
