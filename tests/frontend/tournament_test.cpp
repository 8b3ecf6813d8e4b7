/*
 * Checks the three cups, first on their stored keys alone and then through the screens and real
 * matches. A `Tournament` keeps its run in the preferences, which is why const objects can start
 * and advance one, and why a second object with the same rules sees the same run. The tests use
 * this to damage a run by writing its keys and to find it again after a restart. A won round moves
 * the run on, but the next round's places are filled only by the draw that follows.
 */
#include "frontend/tournaments/tournament.h"

#include <set>

#include "engine/platform/preferences.h"
#include "frontend/front_end_test.h"
#include "frontend/setup/main_menu_panel.h"
#include "match/flow/pitch.h"
#include "match/team/game_team.h"
#include "support/engine_test.h"

namespace korvel::frontend {
namespace {

using testing::Contains;

// A place not yet drawn becomes -1, so the list keeps its full length and a gap can be searched
// for.
std::vector<int> TeamsIn(const Tournament& tournament, int round) {
    std::vector<int> teams;
    for (int place = 0; place < Tournament::PlacesIn(round); ++place) {
        teams.push_back(tournament.TeamAt(round, place).value_or(-1));
    }
    return teams;
}

using StoredBracket = EngineTest;

TEST_F(StoredBracket, KeepsTheEstablishedKeysAndDrawsEachRoundOnce) {
    const Tournament cup(kEuropeanRules);
    cup.Start(40);
    // The state keys begin with T2 and the slot keys with t2; the case matters. Slots count rounds
    // from 1, so `r1a2` is round 0, place 1: the user's first opponent.
    EXPECT_EQ(preferences::GetInt("T2playerindex"), 40);
    EXPECT_EQ(cup.Opponent(), preferences::GetInt("t2teamr1a2"));
    EXPECT_EQ(cup.TeamAt(1, 1), std::nullopt);

    cup.PlayerWinthematch();
    cup.DrawWhatIsDue();
    const std::vector<int> quarterFinals = TeamsIn(cup, 1);
    // A second draw with nothing due must leave the teams as they are; otherwise opening the
    // bracket again could change the opponent.
    cup.DrawWhatIsDue();
    EXPECT_EQ(TeamsIn(cup, 1), quarterFinals);
    EXPECT_EQ(preferences::GetInt("T2secondindex"), 1);
    // Second-round slot c2 is fed by the tie between c3 and c4 of the first round, so it must hold
    // one of those two teams.
    EXPECT_THAT(preferences::GetInt("t2teamr2c2"),
                testing::AnyOf(preferences::GetInt("t2teamr1c3"), preferences::GetInt("t2teamr1c4")));
    // Each cup has its own keys, so starting this one must not start another.
    EXPECT_FALSE(Tournament(kClubRules).IsUnderWay());
}

TEST_F(StoredBracket, OneThatCannotBePlayedCountsAsNotStarted) {
    const Tournament cup(kInternationalRules);
    // In order: a player's team other than the one that started, the user's team drawn twice, a
    // number that is no team of this cup, text in place of a number, a quarter-finalist from
    // another part of the bracket, and a start mark that is neither 0 nor 1.
    const std::function<void()> damages[] = {
        [] { preferences::SetInt("playerindex", 32); },
        [] { preferences::SetInt("tteamr1a2", 5); },
        [] { preferences::SetInt("tteamr1d4", 100); },
        [] { preferences::SetString("tteamr1b1", "Brazil"); },
        [] { preferences::SetInt("tteamr2a2", preferences::GetInt("tteamr1d1")); },
        [] { preferences::SetInt("tourstart", 7); },
    };
    for (const auto& damage : damages) {
        // Starting afresh overwrites the damage of the previous case; the assertion below confirms
        // it before the next damage is done.
        cup.Start(5);
        cup.PlayerWinthematch();
        cup.DrawWhatIsDue();
        ASSERT_TRUE(cup.IsUnderWay());
        damage();
        // `damage` refers into the array, so the subtraction gives the index of the failing case.
        EXPECT_FALSE(cup.IsUnderWay()) << &damage - damages;
    }
}

// `MendBracket` reports whether it changed anything. A sound bracket gives false, a damaged one
// true, and a second call after the repair false again.
TEST_F(StoredBracket, OneBadSlotCostsNoMoreOfTheRunThanItMust) {
    const Tournament cup(kInternationalRules);
    cup.Start(5);
    cup.PlayerWinthematch();
    cup.DrawWhatIsDue();
    const std::vector<int> roundOf16 = TeamsIn(cup, 0);
    EXPECT_FALSE(cup.MendBracket());

    // A quarter-final that did not follow from its ties is drawn again; the round of 16 stands.
    preferences::SetInt("tteamr2c1", 100);
    EXPECT_TRUE(cup.MendBracket());
    EXPECT_TRUE(cup.IsUnderWay());
    cup.DrawWhatIsDue();
    EXPECT_EQ(TeamsIn(cup, 0), roundOf16);
    // The mend leaves the run playable but may empty slots, so the draw has to run before the
    // quarter-finals are complete.
    EXPECT_THAT(TeamsIn(cup, 1), testing::Not(Contains(-1)));
    EXPECT_FALSE(cup.MendBracket());

    // Without a whole round of 16 there is nothing to play on with, and no slot is left out of range.
    preferences::SetString("tteamr1b1", "Brazil");
    EXPECT_TRUE(cup.MendBracket());
    // A first-round slot has no earlier tie to be drawn from again, so the run is ended instead.
    EXPECT_FALSE(preferences::GetInt("tourstart"));
    // The default of -1 is what a slot without an integer would give, so this also checks that the
    // text is gone.
    EXPECT_TRUE(kInternationalRules.teams.Contains(preferences::GetInt("tteamr1b1", -1)));
    EXPECT_FALSE(cup.MendBracket());
}

TEST_F(StoredBracket, ARoundThatRanAheadOfItsDrawsIsCaughtUpAndAWildOneIsTheFirst) {
    const Tournament cup(kClubRules);
    cup.Start(50);
    // The run claims round 3 and a finished fourth draw, though only the first round was drawn.
    // The draw must fill what lies between, and the opponent must be one of the original sixteen.
    preferences::SetInt("T3roundindex", 3);
    preferences::SetInt("T3fourthindex", 1);
    cup.DrawWhatIsDue();
    EXPECT_TRUE(cup.IsUnderWay());
    EXPECT_THAT(TeamsIn(cup, 0), Contains(cup.Opponent()));

    // Round 99 is read as round 0: the opponent is again the one at place 1, and nothing beyond
    // the first round counts as drawn.
    preferences::SetInt("T3roundindex", 99);
    EXPECT_EQ(cup.Opponent(), cup.TeamAt(0, 1));
    EXPECT_EQ(cup.TeamAt(1, 1), std::nullopt);
}

using TournamentMatch = FrontEndTest;

TEST_F(TournamentMatch, TheUserPlaysHisOwnTeamAndItsWinIsBookedWhateverHisSide) {
    // The side is set to Away before the team is chosen. The team picked on the home picker must
    // still be the one the user controls, and its goal must count as his win.
    LaunchWithoutAds(InputMethod::Keyboard);
    Press({"Open Settings", "Your side/Next", "Settings/Close", "International", "Home Picker/Next"});
    ASSERT_EQ(prefs::kSide.Get(), UserTeam::Away);
    const std::string picked = scene::FindActive<MainMenuPanel>()->HomeTeam().SelectedTeam().teamName;
    Press({"Play"});
    OpenFixture();
    KickOff();
    ASSERT_NE(Match().UserTeam(), nullptr);
    EXPECT_EQ(Match().UserTeam()->team.team->teamName, picked);

    DecideMatch(Match().UserTeam()->teamId);
    EXPECT_EQ(prefs::kMatchesWon.Get(), 1);
    // A new object reads the round from the preferences, so this shows that the win was stored.
    EXPECT_EQ(Tournament(kInternationalRules).Round(), 1);
}

struct Cup {
    const char* card;
    const TournamentRules* rules;
    InputMethod method;
    /// Only the international card tells the round on the home screen.
    bool showsTheRound;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its card instead
// of printing the struct's bytes.
void PrintTo(const Cup& cup, std::ostream* stream) { *stream << cup.card; }

class TournamentJourney : public FrontEndTest, public testing::WithParamInterface<Cup> {
protected:
    static MainMenuPanel& Menu() { return *scene::FindActive<MainMenuPanel>(); }

    // `cup_` stays usable across the restart because the run is read from the preferences.
    void StartTheProgramAgain() {
        Restart();
        LaunchWithoutAds(GetParam().method);
    }

    /// Picks a team and starts; the bracket must be that team's, among its own kind.
    void StartFromThePicker() {
        Press({GetParam().card, "Home Picker/Next"});
        const int picked = Menu().HomeTeam().SelectedId();
        // Neither may be taken for a pick.
        Press({"Open Settings", "Time of day/Next", "Settings/Close", "Play"});

        const std::vector<int> teams = TeamsIn(cup_, 0);
        EXPECT_EQ(teams.front(), picked);
        // A set drops duplicates, so a size of 16 means that no team was drawn twice.
        EXPECT_EQ(std::set(teams.begin(), teams.end()).size(), 16u);
        for (const int team : teams) {
            ASSERT_TRUE(cup_.Rules().teams.Contains(team)) << team;
            EXPECT_THAT(TextsOf("Bracket"), Contains(TeamWithId(team).teamName));
        }
    }

    /// From the bracket, through a match that one goal decides, to the home screen.
    void PlayTie(int scoringTeamId) {
        const std::string opponent = TeamWithId(*cup_.Opponent()).teamName;
        OpenFixture();
        KickOff();
        const MatchCreateRequest& request = Match().CurrentMatchDetails().matchEvent.details;
        EXPECT_EQ(request.homeTeam->teamName, TeamWithId(cup_.UserTeam()).teamName);
        EXPECT_EQ(request.awayTeam->teamName, opponent);
        DecideMatch(scoringTeamId);
    }

    const Tournament cup_{*GetParam().rules};
};

TEST_P(TournamentJourney, RunsFromThePickerToTheTrophyAndStartsAgain) {
    LaunchWithoutAds(GetParam().method);
    StartFromThePicker();

    const std::optional<int> firstOpponent = cup_.Opponent();
    // A defeat costs nothing in the bracket: the same round is played again against the same
    // opponent.
    PlayTie(1);
    Press({GetParam().card});
    EXPECT_EQ(cup_.Round(), 0);
    EXPECT_EQ(cup_.Opponent(), firstOpponent);

    for (int round = 0; round <= prefs::kFinalRound; ++round) {
        PlayTie(0);
        // Remembered before the restart, to show that the next opponent was already drawn and
        // stored rather than drawn anew by the new start.
        const std::optional<int> nextOpponent = cup_.Opponent();
        StartTheProgramAgain();
        ASSERT_EQ(cup_.Round(), round + 1);
        EXPECT_EQ(cup_.Opponent(), nextOpponent);
        // The card counts from 1 and the round just won is over: after winning round 0, `Round()`
        // is 1 and the card reads ROUND 2.
        const std::string roundText = cup_.IsWon() ? "Completed" : fmt::format("ROUND {}", round + 2);
        EXPECT_EQ(std::ranges::count(TextsOf(GetParam().card), roundText), GetParam().showsTheRound ? 1 : 0);
        Press({GetParam().card});
    }

    EXPECT_EQ(FindShown("Play"), nullptr);
    // The button is gone, so the panel is called directly; a finished cup must not lead to another
    // fixture.
    Menu().Play();
    StepFor(1s);
    EXPECT_EQ(FindShown("Start Match"), nullptr);

    Press({"Restart", "Open Profile"});
    // Four wins by a single goal and one defeat lie behind these numbers. The repeated entries
    // each need a text of their own, so one 4 and one 1 would not be enough.
    EXPECT_THAT(TextsOf("Profile/Contents"), testing::IsSupersetOf({"4", "4", "1", "1"}));
    Press({"Profile/Close"});
    StartFromThePicker();
}

INSTANTIATE_TEST_SUITE_P(Each, TournamentJourney,
                         testing::Values(Cup{"International", &kInternationalRules, InputMethod::Keyboard, true},
                                         Cup{"European", &kEuropeanRules, InputMethod::Touch, false},
                                         Cup{"Club", &kClubRules, InputMethod::Gamepad, false}));

}  // namespace
}  // namespace korvel::frontend
