/*
 * Passes stored integers through a range check on reading, so one outside 0 to `max` comes back as
 * the fallback, while writes store what they are given. Advancing a round and finding the current
 * tournament both rest on these checked reads.
 */
#include "foundation/data/preference_keys.h"

#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/utf8.h"

namespace korvel::prefs {

int IntKey::Get() const {
    const int value = preferences::GetInt(name, fallback);
    return value >= 0 && value <= max ? value : fallback;
}

int IntKey::GetStored() const { return preferences::GetInt(name, fallback); }

// The fallback is bounded as well: with a fallback of 1 and a `count` of 1, the result is 0.
int IntKey::GetBelow(int count) const { return IntKey{name, count - 1, fallback < count ? fallback : 0}.Get(); }

void IntKey::Set(int value) const { preferences::SetInt(name, value); }

// Clamping before adding keeps a count at the largest int from overflowing. A round at 4 stays
// there: min(4, 3) + 1 = 4.
void IntKey::Increment() const { Set(std::min(Get(), max - 1) + 1); }

std::string StringKey::Get() const { return preferences::GetString(name, fallback); }

void StringKey::Set(std::string_view value) const { preferences::SetString(name, value); }

bool StringKey::Fits(std::string_view text) const {
    // Counted in bytes first, so that no absurd length is ever decoded.
    constexpr std::size_t kLongestCharacter = 4;
    if (text.size() > static_cast<std::size_t>(longest) * kLongestCharacter) return false;
    const int length = CharacterCount(text);
    return length >= shortest && length <= longest;
}

void TournamentKeys::AdvanceRound() const {
    round.Increment();
    log::Info(log::kFoundation, "Now Next {}Round is => {}", logTag, round.Get());
}

const TournamentKeys* CurrentTournament() {
    const auto found = FindBy(kTournaments, kGameMode.Get(), &TournamentKeys::mode);
    return found != kTournaments.end() ? &*found : nullptr;
}

}  // namespace korvel::prefs
