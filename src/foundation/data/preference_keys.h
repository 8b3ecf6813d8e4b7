#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/data/match_create_request.h"

namespace korvel {

KORVEL_ENUM(GameMode, Friendly, International, European, Club);

/// Every key of the preference store. Stored progress relies on these spellings.
namespace Prefs {

/// An integer from 0 to `max`. Whatever else is stored under the name reads as `fallback`.
struct IntKey {
    std::string_view name;
    int max = std::numeric_limits<int>::max();
    int fallback = 0;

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

    bool Get() const { return IntKey{name, 1}.Get() == 1; }
    void Set(bool isOn) const { IntKey{name}.Set(isOn ? 1 : 0); }
};

template <NamedEnum E>
struct EnumKey {
    std::string_view name;
    E fallback{};

    IntKey AsInt() const { return {name, kEnumCount<E> - 1, Index(fallback)}; }
    E Get() const { return static_cast<E>(AsInt().Get()); }
    void Set(E value) const { IntKey{name}.Set(Index(value)); }
};

struct StringKey {
    std::string_view name;
    std::string_view fallback;

    std::string Get() const;
    void Set(std::string_view value) const;
};

inline constexpr FlagKey kHasStartedBefore{"newuserset"};
/// Whether the start-up ad is an interstitial, not the first run's app-open ad.
inline constexpr FlagKey kStartsWithInterstitial{"ResAds"};
inline constexpr StringKey kPlayerName{"name", "none"};
inline constexpr IntKey kFlagIndex{"flagindex"};
inline constexpr FlagKey kSoundOff{"mastersound"};
inline constexpr FlagKey kMusicOff{"Musicsound"};

inline constexpr EnumKey<AILevel> kAILevel{"SETTING_AILEVEL", AILevel::Legendary};
inline constexpr EnumKey<UserTeam> kSide{"SETTING_SIDE"};
inline constexpr EnumKey<DayTimes> kDayTime{"SETTING_DAYTIME"};
inline constexpr IntKey kQuality{.name = "SETTING_QUALITY", .fallback = 1};
inline constexpr IntKey kCamera{.name = "SETTING_CAMERA", .fallback = 1};

/// Goals of the home side, in every mode.
inline constexpr IntKey kGoalsScored{"tgoalindex"};
inline constexpr IntKey kMatchesWon{"tmatchwin"};
/// Tournament matches that were not won: a draw counts here.
inline constexpr IntKey kMatchesLost{"tmatchlose"};
inline constexpr IntKey kTournamentsWon{"ttourwins"};

inline constexpr EnumKey<GameMode> kGameMode{"modeindex"};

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
};

inline constexpr std::array<TournamentKeys, 3> kTournaments{{
    {GameMode::International,
     {"tourindex", 0},
     {"tourstart"},
     {"roundindex", kTournamentWon},
     {{{"secondindex"}, {"thirdindex"}, {"fourthindex"}}},
     {"playerindex"},
     "tteam",
     ""},
    {GameMode::European,
     {"T2tourindex", 0},
     {"T2tourstart"},
     {"T2roundindex", kTournamentWon},
     {{{"T2secondindex"}, {"T2thirdindex"}, {"T2fourthindex"}}},
     {"T2playerindex"},
     "t2team",
     "T2"},
    {GameMode::Club,
     {"T3tourindex", 0},
     {"T3tourstart"},
     {"T3roundindex", kTournamentWon},
     {{{"T3secondindex"}, {"T3thirdindex"}, {"T3fourthindex"}}},
     {"T3playerindex"},
     "T3team",
     "T3"},
}};

/// The keys of the tournament that the stored mode names; null in a friendly.
const TournamentKeys* CurrentTournament();

}  // namespace Prefs
}  // namespace korvel
