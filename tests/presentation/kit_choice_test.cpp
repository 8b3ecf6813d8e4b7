/*
 * Tries every pairing of the international teams, a team against itself included, and checks that
 * the chosen shirts can be told apart. The first test covers the two sides, the second the keepers
 * and the referee.
 */
#include "presentation/graphics/kit_choice.h"

#include "support/engine_test.h"

namespace korvel::presentation {
namespace {

using KitChoice = EngineTest;

TEST_F(KitChoice, IsHomeAgainstAwayUnlessTheShirtsClashAndNoFixtureIsLeftWithAClash) {
    const auto& teams = database_service::LoadTeamsInternationl();
    for (const auto& home : teams) {
        for (const auto& away : teams) {
            const auto [homeWearsAway, awayWearsAway] = SuggestKits(*home, *away);
            const float contrast = KitContrast(home->Kit(homeWearsAway), away->Kit(awayWearsAway));
            EXPECT_GT(contrast, 0.35f) << home->teamName << " v " << away->teamName;
            // Below this contrast the usual home and away kits clash and any choice that passed
            // the check above will do. Otherwise the suggestion must be exactly home against away.
            if (KitContrast(home->homeKit, away->awayKit) < kClearKitContrast) continue;
            EXPECT_TRUE(!homeWearsAway && awayWearsAway);
        }
    }
}

TEST_F(KitChoice, NoKeeperOrRefereeLooksLikeAnOutfieldPlayer) {
    const auto& teams = database_service::LoadTeamsInternationl();
    for (const auto& home : teams) {
        for (const auto& away : teams) {
            const KitEntry &ours = home->homeKit, &theirs = away->awayKit;
            for (const Color& shirt :
                 {KeeperShirt(ours, theirs), KeeperShirt(theirs, ours), RefereeShirt(kBlack, ours, theirs)}) {
                // Colours are compared as points in space, and the nearer of the two shirts
                // decides.
                const float contrast =
                    std::min(Distance(Vec3(shirt), Vec3(ours.color1)), Distance(Vec3(shirt), Vec3(theirs.color1)));
                ASSERT_GT(contrast, 0.45f) << home->teamName << " v " << away->teamName;
            }
        }
    }
}

}  // namespace
}  // namespace korvel::presentation
