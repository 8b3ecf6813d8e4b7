/*
 * Runs a knockout whose whole state is in the preference store: the user's team, the round
 * reached, a flag for a run under way, a flag for each drawn round and a key for each slot. Start
 * fills the round of 16, a won tie advances the round, and DrawWhatIsDue tosses for the other ties
 * up to there. Slots are never erased, so the flags and the round decide which of them count.
 * MendBracket uses the same soundness check as IsUnderWay to drop what cannot be played.
 */
#include "frontend/tournaments/tournament.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"

namespace korvel::frontend {
namespace {

using prefs::kFinalRound;

/// Stored on a restart, in every tournament. Nothing reads it: a start stores the picked team first.
constexpr int kTeamAfterRestart = 32;
// What a missing slot reads as. It lies outside every team range, so the range checks reject it.
constexpr int kNoTeam = -1;
/// Every team id that a slot may hold: the club tournament's teams end the database.
constexpr TeamRange kDatabaseTeams{0, kClubRules.teams.end};

/// The ends of the slot keys, by round, from place 1.
constexpr std::string_view kSlots[kFinalRound + 1][15] = {
    {"r1a2", "r1a3", "r1a4", "r1b1", "r1b2", "r1b3", "r1b4", "r1c1", "r1c2", "r1c3", "r1c4", "r1d1", "r1d2", "r1d3",
     "r1d4"},
    {"r2a2", "r2b1", "r2b2", "r2c1", "r2c2", "r2d1", "r2d2"},
    {"r3b1", "r3c1", "r3d1"},
    {"r4f"},
};

// Places count from 1 here, since the user's place 0 has no key. Round 1, place 3 gives the slot
// prefix followed by "r2b2".
std::string SlotKey(const TournamentRules& rules, int round, int place) {
    return std::string(rules.keys.slotPrefix).append(kSlots[round][place - 1]);
}

std::string Joined(const std::vector<int>& teamIds) {
    std::string text;
    for (const int id : teamIds) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

/// Of the quarter-finals' draw only group C is logged.
void LogToss(int round, int place, const std::vector<int>& tie, int winner) {
    // Places start at 1, so round 2 logs as Thirdround B, C or D. In round 1 only places 4 and 5
    // pass the test below, as matches 1 and 2.
    if (round > 1) {
        const std::string name = round == kFinalRound ? "Finalroundright" : fmt::format("Thirdround{}", "ABCD"[place]);
        log::Info(log::kFrontend, "{}teams elements => {}", name, Joined(tie));
        log::Info(log::kFrontend, "Unique random elements => {}", winner);
    } else if (place / 2 == 2) {
        const std::string name = fmt::format("SecondroundCteamsMatch{}", place % 2 + 1);
        log::Info(log::kFrontend, "{} All => {}", name, Joined(tie));
        log::Info(log::kFrontend, "{} New => {}", name, winner);
        log::Info(log::kFrontend, "{} Final => {}", name, winner);
    }
}

}  // namespace

// The flag alone is not enough: a damaged bracket counts as not started. Each call reads the drawn
// rounds from the store again.
bool Tournament::IsUnderWay() const { return rules_.keys.underWay.Get() && !FirstUnsoundRound(); }

std::optional<int> Tournament::TeamAt(int round, int place) const {
    if (!rules_.keys.underWay.Get() || !IsDrawn(round)) return std::nullopt;
    return Stored(round, place);
}

void Tournament::Start(int userTeam) const {
    rules_.keys.playerIndex.Set(userTeam);
    rules_.keys.underWay.Set(true);
    rules_.keys.round.Set(0);
    // Flags left from an earlier run would pass its slots off as draws of this one.
    ForgetDrawsAfter(0);

    // A sixteen-team tournament leaves 15 others, exactly enough for places 1 to 15. The
    // international one leaves 30, of which the shuffle's first 15 get in.
    std::vector<int> pool(rules_.teams.end - rules_.teams.first);
    std::iota(pool.begin(), pool.end(), rules_.teams.first);
    std::erase(pool, userTeam);
    log::Info(log::kFrontend, "AllTeamlist elements => {}", Joined(pool));
    random::Shuffle(pool);
    log::Info(log::kFrontend, "Unique random elements => {}", Joined(pool));
    log::Info(log::kFrontend, "FinalAllTeamlist elements => {}", Joined(pool));
    log::Info(log::kFrontend, "{:*<61}", "");
    for (int place = 1; place < PlacesIn(0); ++place) Store(0, place, pool[place - 1]);
}

void Tournament::DrawWhatIsDue() const {
    if (!IsUnderWay()) return;
    // A won tournament stands past the final, where there is nothing to draw.
    const int latestRound = std::min(Round(), kFinalRound);
    // A flag beyond the round reached is stale, and would stop that round from being drawn when
    // its turn comes.
    ForgetDrawsAfter(latestRound);
    // Rounds go in ascending order, as each draws from the winners of the one before. Those
    // already drawn are kept, so a repeated call changes no result.
    for (int round = 1; round <= latestRound; ++round) {
        if (!IsDrawn(round)) Draw(round);
    }
}

// Nothing is tossed for here; the other ties wait for the next DrawWhatIsDue.
void Tournament::PlayerWinthematch() const { rules_.keys.AdvanceRound(); }

void Tournament::Restart() const {
    rules_.keys.tourIndex.Set(0);
    rules_.keys.playerIndex.Set(kTeamAfterRestart);
    rules_.keys.underWay.Set(false);
    ForgetDrawsAfter(0);
    rules_.keys.round.Set(0);
}

bool Tournament::MendBracket() const {
    bool isDamaged = false;
    // A plain sentinel rather than an optional, which GCC 12 takes for uninitialised here.
    constexpr int kSound = -1;
    // Judged before the loop, because the team it writes into a bad slot could make an unsound
    // round look sound.
    const int unsound = rules_.keys.underWay.Get() ? FirstUnsoundRound().value_or(kSound) : kSound;
    for (int round = 0; round <= kFinalRound; ++round) {
        for (int place = 1; place < PlacesIn(round); ++place) {
            const std::string key = SlotKey(rules_, round, place);
            if (preferences::KindOf(key) == preferences::Kind::Missing) continue;
            // A value that is not an integer reads as kNoTeam and fails here too. A team of
            // another tournament passes, and is left to IsSound.
            if (kDatabaseTeams.Contains(preferences::GetInt(key, kNoTeam))) continue;
            // Never read as a team: its round is drawn again, or the run ends, before anything reads it.
            Store(round, place, rules_.teams.first);
            isDamaged = true;
        }
    }
    if (unsound == kSound) return isDamaged;

    log::Warning(log::kFrontend, "The bracket stored under {} cannot be played from round {} on.",
                 rules_.keys.slotPrefix, unsound);
    // Without a round of 16 there is nothing to draw from, so the run ends. Otherwise the sound
    // rounds stay: if round 2 is bad, round 1 is kept and the flags of rounds 2 and 3 are cleared.
    if (unsound == 0)
        rules_.keys.underWay.Set(false);
    else
        ForgetDrawsAfter(unsound - 1);
    return true;
}

bool Tournament::IsDrawn(int round) const {
    if (round > Round()) return false;
    // Start draws round 0, and the champion's place needs no draw, so neither has a flag. Testing
    // them first keeps the index within the flags, which begin at round 1.
    return round == 0 || round > kFinalRound || rules_.keys.drawn[round - 1].Get();
}

/// The round of 16 holds sixteen different teams of the tournament; a later place holds one of the two that met for it.
bool Tournament::IsSound(int round) const {
    std::vector<int> seen;
    for (int place = 0; place < PlacesIn(round); ++place) {
        const int team = Stored(round, place);
        if (!rules_.teams.Contains(team) || std::find(seen.begin(), seen.end(), team) != seen.end()) return false;
        // The team must come from one of the two places that feed this one: place 3 is fed by
        // places 6 and 7 of the round before.
        if (round > 0 && team != Stored(round - 1, 2 * place) && team != Stored(round - 1, 2 * place + 1)) return false;
        seen.push_back(team);
    }
    return true;
}

std::optional<int> Tournament::FirstUnsoundRound() const {
    // Stops at the first undrawn round, since whatever is stored beyond it is not in use.
    for (int round = 0; round <= kFinalRound && IsDrawn(round); ++round) {
        if (!IsSound(round)) return round;
    }
    return std::nullopt;
}

int Tournament::Stored(int round, int place) const {
    // The user's team is kept once, under its own key, and so holds place 0 in every round.
    return place == 0 ? UserTeam() : preferences::GetInt(SlotKey(rules_, round, place), kNoTeam);
}

void Tournament::Store(int round, int place, int teamId) const {
    preferences::SetInt(SlotKey(rules_, round, place), teamId);
}

void Tournament::Draw(int round) const {
    // Starts at 1, because the user's own tie is played and not tossed for. Place 1 goes to the
    // team from place 2 or 3.
    for (int place = 1; place < PlacesIn(round); ++place) {
        const std::vector<int> tie{Stored(round - 1, 2 * place), Stored(round - 1, 2 * place + 1)};
        const int winner = random::Pick(tie);
        LogToss(round, place, tie, winner);
        Store(round, place, winner);
    }
    // Later rounds were drawn from the previous winners, so they go. This round's flag is set
    // last, when all its slots are stored.
    ForgetDrawsAfter(round);
    rules_.keys.drawn[round - 1].Set(true);
}

void Tournament::ForgetDrawsAfter(int round) const {
    for (int later = round + 1; later <= kFinalRound; ++later) rules_.keys.drawn[later - 1].Set(false);
}

}  // namespace korvel::frontend
