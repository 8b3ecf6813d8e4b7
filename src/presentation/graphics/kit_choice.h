#pragma once

#include <array>

#include "foundation/data/database.h"

// Who wears what, so that nobody on the pitch is taken for somebody else.
namespace korvel::presentation {

/// How far apart two kits look from the stand: about 0.35 for navy and black, 1.7 for black and white.
float KitContrast(const KitEntry& a, const KitEntry& b);
inline constexpr float kClearKitContrast = 0.45f;

/// The kits to offer first, home side first and true for an away kit: home against away, unless those two clash.
std::array<bool, 2> SuggestKits(const TeamEntry& home, const TeamEntry& away);

/// The keeper's own shirt, or a spare one if it clashes with either side's.
Color KeeperShirt(const KitEntry& own, const KitEntry& opponents);
/// The referees' `usual` shirt, or a spare one if it clashes with either side's or either keeper's.
Color RefereeShirt(Color usual, const KitEntry& home, const KitEntry& away);

}  // namespace korvel::presentation
