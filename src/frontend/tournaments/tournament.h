#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/data/preference_keys.h"

namespace korvel::frontend {

/// A run of team ids: from `first` up to, but not including, `end`.
struct TeamRange {
    int first;
    int end;

    bool Contains(int teamId) const { return teamId >= first && teamId < end; }
};

/// All that tells one tournament from another.
struct TournamentRules {
    const prefs::TournamentKeys& keys;
    TeamRange teams;
    /// The picker opens on one of these.
    TeamRange firstPicks;
    /// Its card on the home screen tells the round and the two teams of a run under way.
    bool hasRoundSummary = false;
};

inline constexpr TournamentRules kInternationalRules{prefs::kTournaments[0], {0, 31}, {0, 30}, true};
inline constexpr TournamentRules kEuropeanRules{prefs::kTournaments[1], {31, 47}, {32, 47}};
inline constexpr TournamentRules kClubRules{prefs::kTournaments[2], {47, 63}, {48, 63}};

/// A sixteen-team knockout, kept entirely in the preference store.
///
/// Round r has 16 >> r places. Places 2p and 2p + 1 meet, and the winner takes place p of the next round. The user
/// always holds place 0; the other ties are never played, but tossed for once he has won his.
class Tournament {
public:
    static constexpr int PlacesIn(int round) { return 16 >> round; }

    explicit Tournament(const TournamentRules& rules) : rules_(rules) {}

    const TournamentRules& Rules() const { return rules_; }

    /// Started, and with a stored bracket that can be played.
    bool IsUnderWay() const;
    /// From 0, the round of 16, to `Prefs::kTournamentWon`.
    int Round() const { return rules_.keys.round.Get(); }
    bool IsWon() const { return Round() == prefs::kTournamentWon; }
    int UserTeam() const { return rules_.keys.playerIndex.Get(); }
    /// Whom the user meets next or, once he has won, beat in the final.
    std::optional<int> Opponent() const { return TeamAt(std::min(Round(), prefs::kFinalRound), 1); }
    /// Nothing for a round that has not been drawn. The round after the final has one place, the champion's.
    std::optional<int> TeamAt(int round, int place) const;

    /// Draws the round of 16 around the user's team, which is one of the tournament's own.
    void Start(int userTeam) const;
    /// Decides, once, the other ties of each round that the user has come through.
    void DrawWhatIsDue() const;
    /// After a won tie.
    void PlayerWinthematch() const;
    /// Forgets the tournament. Its slots stay stored until the next draw overwrites them.
    void Restart() const;
    /// For a start-up that found the stored state sound in type and range: a slot that holds no team of the database
    /// is damage, and so is a drawn round that does not follow from the one before. Returns whether there was any.
    /// A bad later round is forgotten, to be drawn again; a bad round of 16 ends the run, which cannot be played.
    bool MendBracket() const;

private:
    bool IsDrawn(int round) const;
    bool IsSound(int round) const;
    /// The first drawn round that cannot be played, if any.
    std::optional<int> FirstUnsoundRound() const;
    int Stored(int round, int place) const;
    void Store(int round, int place, int teamId) const;
    void Draw(int round) const;
    void ForgetDrawsAfter(int round) const;

    const TournamentRules& rules_;
};

}  // namespace korvel::frontend
