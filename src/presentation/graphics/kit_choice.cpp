#include "presentation/graphics/kit_choice.h"

#include <algorithm>

#include "engine/core/algorithms.h"

namespace korvel::presentation {
namespace {

/// The best liked first.
constexpr Color kSpareShirts[] = {Rgb(0xF9D417), Rgb(0x17DCC6), Rgb(0xF531C4),
                                  Rgb(0xF5761A), Rgb(0x7A3CF0), Rgb(0xF4F4F2)};

/// From far away the pattern and the shorts run into the shirt.
Color Blurred(const KitEntry& kit) { return Lerp(kit.color1, kit.color2, 0.3f); }

float Contrast(Color a, Color b) { return Distance(Vec3(a), Vec3(b)); }

/// How well a lone shirt stands out from both sides. The eye is poor at telling small things apart by their blue.
float ContrastWithSides(Color shirt, const KitEntry& a, const KitEntry& b) {
    constexpr Color kWeights{1.0f, 1.1f, 0.7f, 0.0f};
    const auto from = [shirt, kWeights](Color other) { return Contrast(shirt * kWeights, other * kWeights); };
    return std::min({from(a.color1), from(Blurred(a)), from(b.color1), from(Blurred(b))});
}

Color UsualOrSpare(Color usual, const auto& contrast) {
    if (contrast(usual) >= kClearKitContrast) return usual;
    return *MaxBy(kSpareShirts, [&](Color shirt) { return std::min(contrast(shirt), kClearKitContrast); });
}

}  // namespace

float KitContrast(const KitEntry& a, const KitEntry& b) {
    return std::min(Contrast(a.color1, b.color1), Contrast(Blurred(a), Blurred(b)));
}

std::array<bool, 2> SuggestKits(const TeamEntry& home, const TeamEntry& away) {
    constexpr std::array<bool, 2> kChoices[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    // Capped, so that the first choice which is clear enough wins.
    return *MaxBy(kChoices, [&](const std::array<bool, 2>& kits) {
        return std::min(KitContrast(home.Kit(kits[0]), away.Kit(kits[1])), kClearKitContrast);
    });
}

Color KeeperShirt(const KitEntry& own, const KitEntry& opponents) {
    return UsualOrSpare(own.gkColor1, [&](Color shirt) { return ContrastWithSides(shirt, own, opponents); });
}

Color RefereeShirt(Color usual, const KitEntry& home, const KitEntry& away) {
    return UsualOrSpare(usual, [&](Color shirt) {
        // He is seldom near a keeper, so half the difference will do.
        const float fromKeepers =
            std::min(Contrast(shirt, KeeperShirt(home, away)), Contrast(shirt, KeeperShirt(away, home)));
        return std::min(ContrastWithSides(shirt, home, away), 2.0f * fromKeepers);
    });
}

}  // namespace korvel::presentation
