#include "frontend/preload/stored_progress.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/quality.h"
#include "frontend/home/my_home.h"
#include "frontend/tournaments/tournament.h"
#include "presentation/match_panels/match_pause_panel.h"

namespace korvel::frontend {
namespace {

using preferences::Kind;

/// The highest value a key may hold, where a later layer holds the list it chooses from.
int HighestOf(const prefs::IntKey& key) {
    if (!key.listedIn) return key.max;
    switch (*key.listedIn) {
        case prefs::ListedIn::CountryFlags: return static_cast<int>(CountryFlags::Current().countries.size()) - 1;
        // A user team may be any team: a settings selector stores its value there too.
        case prefs::ListedIn::Teams: return kClubRules.teams.end - 1;
        case prefs::ListedIn::MatchCameras:
            return static_cast<int>(presentation::MatchPausePanel::kCameraTypes.size()) - 1;
        case prefs::ListedIn::QualityLevels: return quality::kLevelCount - 1;
    }
    return key.max;
}

/// Every integer key, with the range that its stored value must keep.
std::vector<prefs::IntKey> NumberKeys() {
    std::vector<prefs::IntKey> keys(prefs::kNumberKeys.begin(), prefs::kNumberKeys.end());
    for (const prefs::TournamentKeys& tournament : prefs::kTournaments) {
        const auto state = tournament.StateKeys();
        keys.insert(keys.end(), state.begin(), state.end());
    }
    for (prefs::IntKey& key : keys) key.max = HighestOf(key);
    return keys;
}

bool IsUsable(const prefs::IntKey& key) {
    const Kind kind = preferences::KindOf(key.name);
    const int value = preferences::GetInt(key.name);
    return kind == Kind::Missing || (kind == Kind::Int && value >= 0 && value <= key.max);
}

bool IsUsableName() {
    const std::string_view key = prefs::kPlayerName.name;
    if (preferences::KindOf(key) == Kind::Missing) return true;
    return preferences::KindOf(key) == Kind::String && prefs::kPlayerName.Fits(preferences::GetString(key));
}

bool HoldsAnythingUsable(const std::vector<prefs::IntKey>& keys) {
    const auto isStored = [](std::string_view key) { return preferences::KindOf(key) != Kind::Missing; };
    return std::any_of(keys.begin(), keys.end(),
                       [&](const prefs::IntKey& key) { return isStored(key.name) && IsUsable(key); }) ||
           (isStored(prefs::kPlayerName.name) && IsUsableName());
}

/// Returns whether anything was mended.
bool MendKeys() {
    const std::vector<prefs::IntKey> keys = NumberKeys();
    bool isDamaged = false;
    const auto mend = [&isDamaged](std::string_view key, int value) {
        log::Warning(log::kFrontend, "The stored {} cannot be used.", key);
        preferences::SetInt(key, value);
        isDamaged = true;
    };

    // A lost mark of the first start must not cost the player his name and settings.
    const prefs::IntKey started = prefs::kHasStartedBefore.AsInt();
    const bool isMarkLost = !IsUsable(started) || preferences::KindOf(started.name) == Kind::Missing;
    if (isMarkLost && HoldsAnythingUsable(keys)) mend(started.name, 1);

    // A value out of its range is taken for 0, which is also what a selector restores it as; one of another kind
    // reads as the reader's fallback.
    for (const prefs::IntKey& key : keys) {
        if (IsUsable(key)) continue;
        const bool isOutOfRange = preferences::KindOf(key.name) == Kind::Int;
        mend(key.name, isOutOfRange ? 0 : key.fallback);
    }
    if (IsUsableName()) return isDamaged;
    log::Warning(log::kFrontend, "The stored {} cannot be used.", prefs::kPlayerName.name);
    prefs::kPlayerName.Set(prefs::kPlayerName.fallback);
    return true;
}

}  // namespace

void MendStoredProgress() {
    bool isDamaged = MendKeys();
    for (const TournamentRules* rules : {&kInternationalRules, &kEuropeanRules, &kClubRules}) {
        isDamaged |= Tournament(*rules).MendBracket();
    }
    if (isDamaged) preferences::SetAsideBeforeSaving();
}

}  // namespace korvel::frontend
