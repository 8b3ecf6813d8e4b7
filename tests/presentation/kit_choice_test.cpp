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
            EXPECT_FALSE(DoKitsClash(homeWearsAway ? home->AwayKit : home->HomeKit,
                                     awayWearsAway ? away->AwayKit : away->HomeKit))
                << home->TeamName << " v " << away->TeamName;
            EXPECT_EQ(!homeWearsAway && awayWearsAway, !DoKitsClash(home->HomeKit, away->AwayKit));
        }
    }
}

}  // namespace
}  // namespace korvel::presentation
