#include "presentation/graphics/kit_choice.h"

#include <algorithm>

namespace korvel::presentation {
namespace {

constexpr Color kSpareShirts[] = {Rgb(0xF9D417), Rgb(0xF531C4), Rgb(0x17DCC6), Rgb(0xF5761A),
                                  Rgb(0x7A3CF0), Rgb(0xF4F4F2), Rgb(0x16171B)};

/// From far away the pattern and the shorts run into the shirt.
Color Blurred(const KitEntry& kit) { return Lerp(kit.Color1, kit.Color2, 0.3f); }

float Contrast(Color a, Color b) { return Distance(Vec3(a), Vec3(b)); }

Color ShirtClearOf(std::initializer_list<Color> worn, Color usual) {
    const auto contrast = [worn](Color shirt) {
        float least = HUGE_VALF;
        for (const Color& other : worn) least = std::min(least, Contrast(shirt, other));
        return least;
    };
    if (contrast(usual) >= kClearKitContrast) return usual;
    return std::ranges::max(kSpareShirts, {}, contrast);
}

}  // namespace

float KitContrast(const KitEntry& a, const KitEntry& b) {
    return std::min(Contrast(a.Color1, b.Color1), Contrast(Blurred(a), Blurred(b)));
}

std::array<bool, 2> SuggestKits(const TeamEntry& home, const TeamEntry& away) {
    constexpr std::array<bool, 2> kChoices[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    // Capped, so that the first choice which is clear enough wins.
    return std::ranges::max(kChoices, {}, [&](const std::array<bool, 2>& kits) {
        return std::min(KitContrast(KitOf(home, kits[0]), KitOf(away, kits[1])), kClearKitContrast);
    });
}

Color KeeperShirt(const KitEntry& own, const KitEntry& opponents) {
    return ShirtClearOf({own.Color1, opponents.Color1, Blurred(opponents)}, own.GKColor1);
}

Color RefereeShirt(Color usual, const KitEntry& home, const KitEntry& away) {
    return ShirtClearOf(
        {home.Color1, Blurred(home), KeeperShirt(home, away), away.Color1, Blurred(away), KeeperShirt(away, home)},
        usual);
}

}  // namespace korvel::presentation
