#include "foundation/data/preference_keys.h"

#include "engine/core/algorithms.h"
#include "engine/platform/preferences.h"

namespace korvel::Prefs {

int IntKey::Get() const {
    const int value = Preferences::GetInt(name, fallback);
    return value >= 0 && value <= max ? value : fallback;
}

int IntKey::GetBelow(int count) const { return IntKey{name, count - 1, fallback < count ? fallback : 0}.Get(); }

void IntKey::Set(int value) const { Preferences::SetInt(name, value); }

void IntKey::Increment() const { Set(std::min(Get(), max - 1) + 1); }

std::string StringKey::Get() const { return Preferences::GetString(name, fallback); }

void StringKey::Set(std::string_view value) const { Preferences::SetString(name, value); }

const TournamentKeys* CurrentTournament() {
    const auto found = FindBy(kTournaments, kGameMode.Get(), &TournamentKeys::mode);
    return found != kTournaments.end() ? &*found : nullptr;
}

}  // namespace korvel::Prefs
