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
    EXPECT_EQ(Preferences::GetInt("T2playerindex"), 40);
    EXPECT_EQ(cup.Opponent(), Preferences::GetInt("t2teamr1a2"));
    EXPECT_EQ(cup.TeamAt(1, 1), std::nullopt);

    cup.PlayerWinthematch();
    cup.DrawWhatIsDue();
    const std::vector<int> quarterFinals = TeamsIn(cup, 1);
    cup.DrawWhatIsDue();
    EXPECT_EQ(TeamsIn(cup, 1), quarterFinals);
    EXPECT_EQ(Preferences::GetInt("T2secondindex"), 1);
    EXPECT_THAT(Preferences::GetInt("t2teamr2c2"),
                testing::AnyOf(Preferences::GetInt("t2teamr1c3"), Preferences::GetInt("t2teamr1c4")));
    EXPECT_FALSE(Tournament(kClubRules).IsUnderWay());
}

TEST_F(StoredBracket, OneThatCannotBePlayedCountsAsNotStarted) {
    const Tournament cup(kInternationalRules);
    const std::function<void()> damages[] = {
        [] { Preferences::SetInt("playerindex", 32); },
        [] { Preferences::SetInt("tteamr1a2", 5); },
        [] { Preferences::SetInt("tteamr1d4", 100); },
        [] { Preferences::SetString("tteamr1b1", "Brazil"); },
        [] { Preferences::SetInt("tteamr2a2", Preferences::GetInt("tteamr1d1")); },
        [] { Preferences::SetInt("tourstart", 7); },
    };
    for (const auto& damage : damages) {
        cup.Start(5);
        cup.PlayerWinthematch();
        cup.DrawWhatIsDue();
        ASSERT_TRUE(cup.IsUnderWay());
        damage();
        EXPECT_FALSE(cup.IsUnderWay()) << &damage - damages;
    }
}

TEST_F(StoredBracket, OneBadSlotCostsNoMoreOfTheRunThanItMust) {
    const Tournament cup(kInternationalRules);
    cup.Start(5);
    cup.PlayerWinthematch();
    cup.DrawWhatIsDue();
    const std::vector<int> roundOf16 = TeamsIn(cup, 0);
    EXPECT_FALSE(cup.MendBracket());

    // A quarter-final that did not follow from its ties is drawn again; the round of 16 stands.
    Preferences::SetInt("tteamr2c1", 100);
    EXPECT_TRUE(cup.MendBracket());
    EXPECT_TRUE(cup.IsUnderWay());
    cup.DrawWhatIsDue();
    EXPECT_EQ(TeamsIn(cup, 0), roundOf16);
    EXPECT_THAT(TeamsIn(cup, 1), testing::Not(Contains(-1)));
    EXPECT_FALSE(cup.MendBracket());

    // Without a whole round of 16 there is nothing to play on with, and no slot is left out of range.
    Preferences::SetString("tteamr1b1", "Brazil");
    EXPECT_TRUE(cup.MendBracket());
    EXPECT_FALSE(Preferences::GetInt("tourstart"));
    EXPECT_TRUE(kInternationalRules.teams.Contains(Preferences::GetInt("tteamr1b1", -1)));
    EXPECT_FALSE(cup.MendBracket());
}

TEST_F(StoredBracket, ARoundThatRanAheadOfItsDrawsIsCaughtUpAndAWildOneIsTheFirst) {
    const Tournament cup(kClubRules);
    cup.Start(50);
    Preferences::SetInt("T3roundindex", 3);
    Preferences::SetInt("T3fourthindex", 1);
    cup.DrawWhatIsDue();
    EXPECT_TRUE(cup.IsUnderWay());
    EXPECT_THAT(TeamsIn(cup, 0), Contains(cup.Opponent()));

    Preferences::SetInt("T3roundindex", 99);
    EXPECT_EQ(cup.Opponent(), cup.TeamAt(0, 1));
    EXPECT_EQ(cup.TeamAt(1, 1), std::nullopt);
}

using TournamentMatch = FrontEndTest;

TEST_F(TournamentMatch, TheUserPlaysHisOwnTeamAndItsWinIsBookedWhateverHisSide) {
    LaunchWithoutAds(InputMethod::Keyboard);
    Press({"Open Settings", "Your side/Next", "Settings/Close", "International", "Home Picker/Next"});
    ASSERT_EQ(Prefs::kSide.Get(), UserTeam::Away);
    const std::string picked = Scene::FindActive<MainMenuPanel>()->homeTeam->SelectedTeam().TeamName;
    Press({"Play"});
    OpenFixture();
    KickOff();
    ASSERT_NE(Match().UserTeam(), nullptr);
    EXPECT_EQ(Match().UserTeam()->Team.Team->TeamName, picked);

    DecideMatch(Match().UserTeam()->TeamId);
    EXPECT_EQ(Prefs::kMatchesWon.Get(), 1);
    EXPECT_EQ(Tournament(kInternationalRules).Round(), 1);
}

struct Cup {
    const char* card;
    const TournamentRules* rules;
    InputMethod method;
    /// Only the international card tells the round on the home screen.
    bool showsTheRound;
};

void PrintTo(const Cup& cup, std::ostream* stream) { *stream << cup.card; }

class TournamentJourney : public FrontEndTest, public testing::WithParamInterface<Cup> {
protected:
    static MainMenuPanel& Menu() { return *Scene::FindActive<MainMenuPanel>(); }

    void StartTheProgramAgain() {
        Restart();
        LaunchWithoutAds(GetParam().method);
    }

    /// Picks a team and starts; the bracket must be that team's, among its own kind.
    void StartFromThePicker() {
        Press({GetParam().card, "Home Picker/Next"});
        const int picked = Menu().homeTeam->SelectedId();
        // Neither may be taken for a pick.
        Press({"Open Settings", "Time of day/Next", "Settings/Close", "Play"});

        const std::vector<int> teams = TeamsIn(cup, 0);
        EXPECT_EQ(teams.front(), picked);
        EXPECT_EQ(std::set(teams.begin(), teams.end()).size(), 16u);
        for (const int team : teams) {
            ASSERT_TRUE(cup.Rules().teams.Contains(team)) << team;
            EXPECT_THAT(TextsOf("Bracket"), Contains(TeamWithId(team).TeamName));
        }
    }

    /// From the bracket, through a match that one goal decides, to the home screen.
    void PlayTie(int scoringTeamId) {
        const std::string opponent = TeamWithId(*cup.Opponent()).TeamName;
        OpenFixture();
        KickOff();
        const MatchCreateRequest& request = Match().CurrentMatchDetails().matchEvent.details;
        EXPECT_EQ(request.homeTeam->TeamName, TeamWithId(cup.UserTeam()).TeamName);
        EXPECT_EQ(request.awayTeam->TeamName, opponent);
        DecideMatch(scoringTeamId);
    }

    const Tournament cup{*GetParam().rules};
};

TEST_P(TournamentJourney, RunsFromThePickerToTheTrophyAndStartsAgain) {
    LaunchWithoutAds(GetParam().method);
    StartFromThePicker();

    const std::optional<int> firstOpponent = cup.Opponent();
    PlayTie(1);
    Press({GetParam().card});
    EXPECT_EQ(cup.Round(), 0);
    EXPECT_EQ(cup.Opponent(), firstOpponent);

    for (int round = 0; round <= Prefs::kFinalRound; ++round) {
        PlayTie(0);
        const std::optional<int> nextOpponent = cup.Opponent();
        StartTheProgramAgain();
        ASSERT_EQ(cup.Round(), round + 1);
        EXPECT_EQ(cup.Opponent(), nextOpponent);
        const std::string roundText = cup.IsWon() ? "Completed" : fmt::format("ROUND {}", round + 2);
        EXPECT_EQ(std::ranges::count(TextsOf(GetParam().card), roundText), GetParam().showsTheRound ? 1 : 0);
        Press({GetParam().card});
    }

    EXPECT_EQ(FindShown("Play"), nullptr);
    Menu().Play();
    StepFor(1s);
    EXPECT_EQ(FindShown("Start Match"), nullptr);

    Press({"Restart", "Open Profile"});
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
