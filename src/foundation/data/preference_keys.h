#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/match_create_request.h"

namespace korvel {

KORVEL_ENUM(GameMode, Friendly, International, European, Club);

/// Every key of the preference store, each declared once with its name, type, default and range. Stored progress relies
/// on these spellings, and the repair of damaged progress walks `kNumberKeys`, `kPlayerName` and `kTournaments`.
namespace prefs {

/// The lists that a stored choice picks from where only a later layer holds the list: the repair of damaged progress
/// asks that layer how long each one is.
KORVEL_ENUM(ListedIn, CountryFlags, Teams, MatchCameras, QualityLevels);

/// A count that nothing tops.
inline constexpr int kNoLimit = std::numeric_limits<int>::max();

/// An integer from 0 to its highest value. Whatever else is stored under the name reads as `fallback`, and the repair
/// of damaged progress stores a value out of the range as 0 and one of another kind as `fallback`.
struct IntKey {
    std::string_view name;
    /// Where `listedIn` is set, the highest value is one less than that list's length; `max` only bounds the readers
    /// that do not know it.
    int max;
    int fallback = 0;
    std::optional<ListedIn> listedIn;

    constexpr IntKey(std::string_view name, int max, int fallback = 0) : name(name), max(max), fallback(fallback) {}
    /// A choice of one entry of a list that only a later layer holds.
    constexpr IntKey(std::string_view name, ListedIn list, int fallback = 0)
        : name(name), max(kNoLimit), fallback(fallback), listedIn(list) {}

    int Get() const;
    /// As stored, whatever its range. For a choice that a selector restores: it turns a value out of its range into
    /// its `Min`, and stores that.
    int GetStored() const;
    /// For a choice among `count` things that only the caller knows.
    int GetBelow(int count) const;
    void Set(int value) const;
    /// Adds one, stopping at `max`.
    void Increment() const;
};

/// Stored as 0 or 1; off by default.
struct FlagKey {
    std::string_view name;

    constexpr IntKey AsInt() const { return {name, 1}; }
    bool Get() const { return AsInt().Get() == 1; }
    void Set(bool isOn) const { AsInt().Set(isOn ? 1 : 0); }
};

/// Stored as the member's index.
template <NamedEnum E>
struct EnumKey {
    std::string_view name;
    E fallback{};

    constexpr IntKey AsInt() const { return {name, kEnumCount<E> - 1, Index(fallback)}; }
    E Get() const { return static_cast<E>(AsInt().Get()); }
    void Set(E value) const { AsInt().Set(Index(value)); }
};

/// Text of `shortest` to `longest` characters; anything else stored under the name is damage.
struct StringKey {
    std::string_view name;
    std::string_view fallback;
    int shortest;
    int longest;

    std::string Get() const;
    void Set(std::string_view value) const;
    bool Fits(std::string_view text) const;
};

inline constexpr FlagKey kHasStartedBefore{"newuserset"};
/// Whether the start-up ad is an interstitial, not the first run's app-open ad.
inline constexpr FlagKey kStartsWithInterstitial{"ResAds"};
inline constexpr StringKey kPlayerName{"name", "none", 2, 10};
inline constexpr IntKey kFlagIndex{"flagindex", ListedIn::CountryFlags};
inline constexpr FlagKey kSoundOff{"mastersound"};
inline constexpr FlagKey kMusicOff{"Musicsound"};

inline constexpr EnumKey<AILevel> kAILevel{"SETTING_AILEVEL", AILevel::Legendary};
inline constexpr EnumKey<UserTeam> kSide{"SETTING_SIDE"};
inline constexpr EnumKey<DayTimes> kDayTime{"SETTING_DAYTIME"};
inline constexpr IntKey kQuality{"SETTING_QUALITY", ListedIn::QualityLevels, 1};
inline constexpr IntKey kCamera{"SETTING_CAMERA", ListedIn::MatchCameras, 1};

/// Goals of the home side, in every mode.
inline constexpr IntKey kGoalsScored{"tgoalindex", kNoLimit};
inline constexpr IntKey kMatchesWon{"tmatchwin", kNoLimit};
/// Tournament matches that were not won: a draw counts here.
inline constexpr IntKey kMatchesLost{"tmatchlose", kNoLimit};
inline constexpr IntKey kTournamentsWon{"ttourwins", kNoLimit};

inline constexpr EnumKey<GameMode> kGameMode{"modeindex"};

KORVEL_ENUM(ConsentAnswer, None, Given, Refused);
/// The answer to the consent form, where the game stands in for the ad networks' own consent service.
inline constexpr EnumKey<ConsentAnswer> kConsentAnswer{"adconsent"};

/// Rounds count from 0, the round of 16.
inline constexpr int kFinalRound = 3;
inline constexpr int kTournamentWon = 4;

struct TournamentKeys {
    GameMode mode;
    IntKey tourIndex;
    FlagKey underWay;
    IntKey round;
    /// Whether the quarter-finals, the semi-finals and the final have been drawn.
    std::array<FlagKey, 3> drawn;
    /// The id of the user's team.
    IntKey playerIndex;
    /// With a suffix such as "r1a2", the key of a bracket slot.
    std::string_view slotPrefix;
    /// Tells its lines in the log from those of the other tournaments.
    std::string_view logTag;

    /// A won tie takes the user into the next round, and the final to `kTournamentWon`, where he stays.
    void AdvanceRound() const;
    /// All but the bracket slots, which hold the ids of teams drawn into it.
    constexpr std::array<IntKey, 7> StateKeys() const {
        return {tourIndex, underWay.AsInt(), round, drawn[0].AsInt(), drawn[1].AsInt(), drawn[2].AsInt(), playerIndex};
    }
};

inline constexpr std::array<TournamentKeys, 3> kTournaments{{
    {GameMode::International,
     {"tourindex", 0},
     {"tourstart"},
     {"roundindex", kTournamentWon},
     {{{"secondindex"}, {"thirdindex"}, {"fourthindex"}}},
     {"playerindex", ListedIn::Teams},
     "tteam",
     ""},
    {GameMode::European,
     {"T2tourindex", 0},
     {"T2tourstart"},
     {"T2roundindex", kTournamentWon},
     {{{"T2secondindex"}, {"T2thirdindex"}, {"T2fourthindex"}}},
     {"T2playerindex", ListedIn::Teams},
     "t2team",
     "T2"},
    {GameMode::Club,
     {"T3tourindex", 0},
     {"T3tourstart"},
     {"T3roundindex", kTournamentWon},
     {{{"T3secondindex"}, {"T3thirdindex"}, {"T3fourthindex"}}},
     {"T3playerindex", ListedIn::Teams},
     "T3team",
     "T3"},
}};

/// The integer keys of the profile, the settings and the lifetime counts.
inline constexpr std::array kNumberKeys{
    kHasStartedBefore.AsInt(),
    kStartsWithInterstitial.AsInt(),
    kFlagIndex,
    kSoundOff.AsInt(),
    kMusicOff.AsInt(),
    kAILevel.AsInt(),
    kSide.AsInt(),
    kDayTime.AsInt(),
    kQuality,
    kCamera,
    kGoalsScored,
    kMatchesWon,
    kMatchesLost,
    kTournamentsWon,
    kGameMode.AsInt(),
    kConsentAnswer.AsInt(),
};

/// The keys of the tournament that the stored mode names; null in a friendly.
const TournamentKeys* CurrentTournament();

}  // namespace prefs
}  // namespace korvel
