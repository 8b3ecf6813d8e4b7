#include "frontend/preload/stored_progress.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/quality.h"
#include "engine/ui/utf8.h"
#include "frontend/home/my_home.h"
#include "frontend/tournaments/tournament.h"
#include "presentation/match_panels/match_pause_panel.h"

namespace korvel::frontend {
namespace {

using Preferences::Kind;

/// An integer key that holds 0 to `max` once it is stored.
struct IntRule {
    Prefs::IntKey key;
    /// What the game takes a value out of the range for: the reader's fallback, or 0 where a selector restores the
    /// value and so turns it into its `Min`.
    int outOfRange;
    /// What it takes a string or any other kind for: the reader's fallback.
    int unusable;
};

IntRule Flag(Prefs::FlagKey key) { return {{key.name, 1}, 0, 0}; }
IntRule Count(Prefs::IntKey key) { return {key, key.fallback, key.fallback}; }
IntRule Choice(Prefs::IntKey key, int count) { return {{key.name, count - 1, key.fallback}, 0, key.fallback}; }
template <NamedEnum E>
IntRule Choice(Prefs::EnumKey<E> key) {
    return Choice(key.AsInt(), kEnumCount<E>);
}

std::vector<IntRule> Rules() {
    const int flags = static_cast<int>(CountryFlags::Current().countries.size());
    const int cameras = static_cast<int>(presentation::MatchPausePanel::kCameraTypes.size());
    // A user team may be any team: a settings selector stores its value there too.
    const int teams = kClubRules.teams.end;
    std::vector<IntRule> rules{
        Flag(Prefs::kStartsWithInterstitial),
        Flag(Prefs::kSoundOff),
        Flag(Prefs::kMusicOff),
        Choice(Prefs::kFlagIndex, flags),
        Choice(Prefs::kAILevel),
        Choice(Prefs::kSide),
        Choice(Prefs::kDayTime),
        Choice(Prefs::kQuality, Quality::kLevelCount),
        Choice(Prefs::kCamera, cameras),
        Count(Prefs::kGoalsScored),
        Count(Prefs::kMatchesWon),
        Count(Prefs::kMatchesLost),
        Count(Prefs::kTournamentsWon),
        Count(Prefs::kGameMode.AsInt()),
    };
    for (const Prefs::TournamentKeys& keys : Prefs::kTournaments) {
        rules.insert(rules.end(),
                     {Count(keys.tourIndex), Flag(keys.underWay), Count(keys.round), Choice(keys.playerIndex, teams)});
        for (const Prefs::FlagKey drawn : keys.drawn) rules.push_back(Flag(drawn));
    }
    return rules;
}

bool IsUsable(const IntRule& rule) {
    const Kind kind = Preferences::KindOf(rule.key.name);
    const int value = Preferences::GetInt(rule.key.name);
    return kind == Kind::Missing || (kind == Kind::Int && value >= 0 && value <= rule.key.max);
}

bool IsUsableName() {
    const std::string_view key = Prefs::kPlayerName.name;
    if (Preferences::KindOf(key) == Kind::Missing) return true;
    if (Preferences::KindOf(key) != Kind::String) return false;
    const std::string name = Preferences::GetString(key, "");
    // Counted in bytes first, so that no absurd length is ever decoded.
    constexpr std::size_t kLongestCharacter = 4;
    if (name.size() > Profile::kLongestName * kLongestCharacter) return false;
    const int length = CharacterCount(name);
    return length >= Profile::kShortestName && length <= Profile::kLongestName;
}

bool HoldsAnythingUsable(const std::vector<IntRule>& rules) {
    const auto isStored = [](std::string_view key) { return Preferences::KindOf(key) != Kind::Missing; };
    return std::any_of(rules.begin(), rules.end(),
                       [&](const IntRule& rule) { return isStored(rule.key.name) && IsUsable(rule); }) ||
           (isStored(Prefs::kPlayerName.name) && IsUsableName());
}

/// Returns whether anything was mended.
bool MendKeys() {
    const std::vector<IntRule> rules = Rules();
    bool isDamaged = false;
    const auto mend = [&isDamaged](std::string_view key, int value) {
        Log::Warning("The stored {} cannot be used.", key);
        Preferences::SetInt(key, value);
        isDamaged = true;
    };

    // A lost mark of the first start must not cost the player his name and settings.
    const IntRule started = Flag(Prefs::kHasStartedBefore);
    const bool isMarkLost = !IsUsable(started) || Preferences::KindOf(started.key.name) == Kind::Missing;
    if (isMarkLost && HoldsAnythingUsable(rules))
        mend(started.key.name, 1);
    else if (!IsUsable(started))
        mend(started.key.name, 0);

    for (const IntRule& rule : rules) {
        if (IsUsable(rule)) continue;
        const bool isOutOfRange = Preferences::KindOf(rule.key.name) == Kind::Int;
        mend(rule.key.name, isOutOfRange ? rule.outOfRange : rule.unusable);
    }
    if (IsUsableName()) return isDamaged;
    Log::Warning("The stored {} cannot be used.", Prefs::kPlayerName.name);
    Prefs::kPlayerName.Set(Prefs::kPlayerName.fallback);
    return true;
}

}  // namespace

void MendStoredProgress() {
    bool isDamaged = MendKeys();
    for (const TournamentRules* rules : {&kInternationalRules, &kEuropeanRules, &kClubRules}) {
        isDamaged |= Tournament(*rules).MendBracket();
    }
    if (isDamaged) Preferences::SetAsideBeforeSaving();
}

}  // namespace korvel::frontend
