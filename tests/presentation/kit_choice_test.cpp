#include "presentation/graphics/kit_choice.h"

#include "support/engine_test.h"

namespace korvel::presentation {
namespace {

using KitChoice = EngineTest;

TEST_F(KitChoice, IsHomeAgainstAwayUnlessTheShirtsClashAndNoFixtureIsLeftWithAClash) {
    const auto& teams = DatabaseService::LoadTeamsInternationl();
    for (const auto& home : teams) {
        for (const auto& away : teams) {
            const auto [homeWearsAway, awayWearsAway] = SuggestKits(*home, *away);
            const float contrast = KitContrast(KitOf(*home, homeWearsAway), KitOf(*away, awayWearsAway));
            EXPECT_GT(contrast, 0.35f) << home->TeamName << " v " << away->TeamName;
            if (KitContrast(home->HomeKit, away->AwayKit) < kClearKitContrast) continue;
            EXPECT_TRUE(!homeWearsAway && awayWearsAway);
        }
    }
}

TEST_F(KitChoice, NoKeeperOrRefereeLooksLikeAnOutfieldPlayer) {
    const auto& teams = DatabaseService::LoadTeamsInternationl();
    for (const auto& home : teams) {
        for (const auto& away : teams) {
            const KitEntry &ours = home->HomeKit, &theirs = away->AwayKit;
            for (const Color& shirt :
                 {KeeperShirt(ours, theirs), KeeperShirt(theirs, ours), RefereeShirt(kBlack, ours, theirs)}) {
                const float contrast =
                    std::min(Distance(Vec3(shirt), Vec3(ours.Color1)), Distance(Vec3(shirt), Vec3(theirs.Color1)));
                ASSERT_GT(contrast, 0.45f) << home->TeamName << " v " << away->TeamName;
            }
        }
    }
}

}  // namespace
}  // namespace korvel::presentation
