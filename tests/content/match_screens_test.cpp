/*
 * Drives a match through events and simulated time, then reads what the panels really draw: label
 * texts, colours, fills and screen rectangles. A test starts a match or shows a fixture, triggers
 * the event a panel listens for, steps the clock past its animation and inspects the panel through
 * Wiring(). The order matters, because an event sent before the fixture exists or a check made
 * before the time has passed would look at another state. The fixture names are aliases of one
 * shared class, except for the layout tests, which add helpers to measure rectangles in several
 * window sizes.
 */
#include "support/match_screens_test.h"

#include <algorithm>
#include <ranges>

#include <gmock/gmock.h>

#include "content/theme/theme.h"
#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "foundation/data/preference_keys.h"
#include "match/flow/match_pause.h"
#include "match/team/game_team.h"
#include "presentation/match_panels/match_statistics.h"
#include "presentation/match_panels/team_tactics_ui.h"
#include "presentation/match_panels/upcoming_match_panel.h"
#include "presentation/overlays/live_statistics.h"
#include "presentation/overlays/scoreboards.h"

namespace korvel {
namespace {

using harness::FindShown;
using match::MatchStatus;
using match::TacticPresetTypes;
using testing::ElementsAre;
using namespace presentation;

/// What the shown labels below an object read, in the order they are drawn.
std::vector<std::string> Reading(const RectTransform& rect) {
    // A hidden object ends the walk for its whole subtree. Otherwise the object's own label comes
    // before those of its children, so nested labels come out parent first.
    std::vector<std::string> texts;
    if (!rect.Owner().IsActiveInHierarchy()) return texts;
    if (const Text* label = rect.Owner().Get<Text>()) texts.push_back(label->text);
    for (const RectTransform* child : rect.Children()) std::ranges::move(Reading(*child), std::back_inserter(texts));
    return texts;
}

// The scorer lives on this function's stack and the event carries only its address, so the pointer
// is good until Trigger returns. A listener that shows the name later must have copied it by then.
void AnnounceGoal(bool isAway, std::string name, int minute) {
    PlayerEntry scorer;
    scorer.name = std::move(name);
    event_manager::Trigger(GoalScoredEvent{.homeOrAway = isAway, .scorer = &scorer, .minute = minute});
}

using Scoreboards = MatchScreensTest;

// The score is blank until the first whistle and only then counts. The final whistle swaps the
// small board for the big one.
TEST_F(Scoreboards, FollowTheMatchFromBlankToFullTime) {
    ShowFixture();
    const LiveScoreboardPanel& board = The<LiveScoreboardPanel>();
    event_manager::Trigger(ShowScoreboardEvent{});
    EXPECT_EQ(board.Wiring().board.teamNames[0].get().text, "BRAZIL");
    EXPECT_EQ(board.Wiring().board.scoreTexts[0].get().text, "");

    event_manager::Trigger(FirstWhistleEvent{});
    AnnounceGoal(true, "Winger", 3);
    // The game time is in minutes and its fraction becomes seconds: 12.5 is 12 minutes and 0.5 *
    // 60 = 30 seconds, hence "12:30".
    event_manager::Trigger(GameTimeEvent{.gameTime = 12.5f});
    // Both scores are joined into one string, so "01" means nil for the home side at index 0 and
    // one for the away side at index 1.
    EXPECT_EQ(board.Wiring().board.scoreTexts[0].get().text + board.Wiring().board.scoreTexts[1].get().text, "01");
    EXPECT_EQ(board.Wiring().board.timeCounter.text, "12:30");

    event_manager::Trigger(FinalWhistleEvent{});
    EXPECT_FALSE(board.IsActive());
    EXPECT_TRUE(The<BigScorePanel>().IsActive());
    EXPECT_EQ(The<BigScorePanel>().Wiring().board.timeCounter.text, "FULL TIME");
}

TEST_F(Scoreboards, TheStripsShowTheKitsThatAreWorn) {
    StartMatch();
    // Looks the material up again on each call, with side 0 for home and 1 for away. The two
    // checks read different shader colours, so together they cover both properties and both kits.
    const auto strip = [](int side) { return The<LiveScoreboardPanel>().Wiring().teamColors[side].get().material; };
    EXPECT_EQ(strip(0)->GetColor("_FirstColor"), Match().CurrentMatchDetails().HomeTeam().homeKit.color1);
    EXPECT_EQ(strip(1)->GetColor("_SecondColor"), Match().CurrentMatchDetails().AwayTeam().awayKit.color2);
}

// The home side gets two goals to show the order and the pace, the away side 51 to go one past the
// limit.
TEST_F(Scoreboards, ScorersAreRevealedOneByOneOldestFirstUpToFiftyASide) {
    ShowFixture();
    const BigScorePanel& board = The<BigScorePanel>();
    AnnounceGoal(false, "Early", 13);
    AnnounceGoal(false, "Late", 88);
    for (int minute = 1; minute <= 51; ++minute) AnnounceGoal(true, "Rout", minute);

    event_manager::Trigger(InfoboardEvent{});
    // After 300 ms only the oldest home scorer is out. The later one needs more of the reveal
    // time, which the next 11 seconds provide.
    StepFor(300ms);
    EXPECT_THAT(Reading(board.Wiring().scorerHolders[0].get()), ElementsAre("Early", "13'"));
    StepFor(11s);
    EXPECT_THAT(Reading(board.Wiring().scorerHolders[0].get()), ElementsAre("Early", "13'", "Late", "88'"));
    // The away goals fell in minutes 1 to 51. The list stops at the fiftieth, so its last text is
    // "50'", while the score still counts all 51.
    EXPECT_EQ(Reading(board.Wiring().scorerHolders[1].get()).back(), "50'");
    EXPECT_EQ(board.Wiring().board.scoreTexts[1].get().text, "51");
    // Screen y grows upwards from the bottom edge, so a positive lower bound means that the last
    // of fifty rows is still on the screen.
    EXPECT_GT(board.Wiring().scorerHolders[1].get().Children().back()->ScreenRect().min.y, 0.0f);
}

TEST_F(Scoreboards, AKickOffShowsTheBoardBrieflyButNeverTakesTheFinalOneAway) {
    ShowFixture();
    event_manager::Trigger(KickOffEvent{});
    // The two steps bracket the closing time: still open at 2.9 s, closed at 3.1 s.
    StepFor(2.9s);
    EXPECT_TRUE(The<BigScorePanel>().IsActive());
    StepFor(0.2s);
    EXPECT_FALSE(The<BigScorePanel>().IsActive());

    // The kick-off starts the countdown that closes the board, and the infoboard event then asks
    // for it to stay. After 4 seconds that countdown would have run out, so a board that is still
    // open shows that the later request won.
    event_manager::Trigger(KickOffEvent{});
    event_manager::Trigger(InfoboardEvent{});
    StepFor(4s);
    EXPECT_TRUE(The<BigScorePanel>().IsActive());
}

using LineUps = MatchScreensTest;

// ShowFixture has already filled the cards once. The second event must replace those rows, as a
// leftover or doubled row would make the exact comparison fail.
TEST_F(LineUps, ListEachSquadInOrderAlsoWhenTheFixtureChanges) {
    ShowFixture();
    const auto& teams = database_service::LoadTeamsInternationl();
    event_manager::Trigger(UpcomingMatchEvent{.details = {*teams[20], *teams[50]}});
    StepFor(1s);

    // Each player adds three texts in drawing order: base position, name and overall rating. The
    // card has to match in order and in length.
    std::vector<std::string> expected;
    for (const PlayerEntry& player : teams[50]->players) {
        expected.emplace_back(ToString(position_rules::GetBasePosition(player.Position())));
        expected.push_back(player.name);
        expected.push_back(std::to_string(player.Overall()));
    }
    const TeamVisual& card = The<UpcomingMatchPanel>().Wiring()[1];
    EXPECT_EQ(Reading(card.Wiring().squadPresentation.Holder()), expected);
    // The bar fill can pass 1, so the expected value is clamped the way the drawn filler has to
    // be.
    EXPECT_FLOAT_EQ(card.Wiring().overallFiller.GetFloat(), Clamp01(StrengthBarFill(teams[50]->Overall())));
}

TEST(MatchFigures, AreWrittenAsTheyShouldBeRead) {
    // Ratings of 40 and 62 both give 0.21, so weak teams share a floor instead of an empty bar. 99
    // gives 1.01, just over a full bar, which is why callers clamp.
    for (const auto& [overall, fill] : {std::pair{40, 0.21f}, {62, 0.21f}, {66, 0.41f}, {70, 0.51f}, {99, 1.01f}}) {
        EXPECT_FLOAT_EQ(StrengthBarFill(overall), fill);
    }
    // One unit of distance reads as ten metres, so 50 becomes 500 METERS. Kilometres start at 100
    // units: exactly 100 drops the decimals, and 1234.5 units are 12.345 km, rounded to 12.35.
    for (const auto& [distance, text] :
         {std::pair{50.0f, "500 METERS"}, {99.94f, "999 METERS"}, {100.0f, "1 KM"}, {1234.5f, "12.35 KM"}}) {
        EXPECT_EQ(MatchStatistics::LocalizedDistance(distance), text);
    }
}

using PopUps = MatchScreensTest;

TEST_F(PopUps, ThePlayerToWatchOpensTheMatchAndOthersFollowAfterARest) {
    StartMatch();
    const LiveStatistics& popUp = The<LiveStatistics>();
    // An assertion, since the text checks below mean nothing unless a pop-up is open.
    ASSERT_TRUE(StepUntil([&] { return popUp.IsActive(); }, 3s));
    EXPECT_EQ(popUp.Wiring().infoText.text, "Player to Watch");
    EXPECT_THAT(popUp.Wiring().sides[1].stats.text, testing::MatchesRegex("[0-9]{3} cm"));

    ASSERT_TRUE(StepUntil([&] { return !popUp.IsActive(); }, 6s));
    // StepUntil reports whether the condition came true in time, so false here means eight seconds
    // of rest without a pop-up. The next call then allows 20 seconds for one to open.
    EXPECT_FALSE(StepUntil([&] { return popUp.IsActive(); }, 8s));
    EXPECT_TRUE(StepUntil([&] { return popUp.IsActive(); }, 20s));
    EXPECT_NE(popUp.Wiring().infoText.text, "Player to Watch");
}

TEST_F(PopUps, AStatisticWaitsUntilItHasSomethingToShow) {
    StartMatch();
    LiveStatistics& popUp = The<LiveStatistics>();
    // Tries to open one statistic and flattens the result to "heading: home, away". A refusal
    // becomes "nothing", so a single string comparison covers both whether it opened and what it
    // says.
    const auto shown = [&](StatisticsType type) -> std::string {
        if (!popUp.OpenStatistics(type)) return "nothing";
        return popUp.Wiring().infoText.text + ": " + popUp.Wiring().sides[0].stats.text + ", " +
               popUp.Wiring().sides[1].stats.text;
    };
    // The index runs over the players of both teams. The results below place 9 with the home side
    // and 19 and 20 with the away side.
    const auto shoot = [](int player) {
        event_manager::Trigger(match::PlayerShootEvent{{Match().AllPlayers()[player], 20.0f}});
    };

    // Only the home side has shot, and the attempts stay closed. The ball losses do open with 1
    // against 0, so a zero on one side does not hold back every type.
    shoot(9);
    event_manager::Trigger(match::PlayerLossTheBallEvent{{Match().AllPlayers()[4]}});
    EXPECT_EQ(shown(StatisticsType::TeamAttempts), "nothing");
    EXPECT_EQ(shown(StatisticsType::TeamBallLosing), "Ball Loss: 1, 0");
    EXPECT_EQ(shown(StatisticsType::TeamRunDistance), "Distance: 0 METERS, 0 METERS");
    EXPECT_FALSE(popUp.Wiring().sides[1].faceHolder.IsActiveSelf());

    // Three away shots, two of them by player 20. The team line puts the attempts first (3 / 0),
    // while the player line puts them last and names the side's busiest player (0/2).
    for (const int player : {19, 20, 20}) shoot(player);
    EXPECT_EQ(shown(StatisticsType::TeamAttempts), "Attempts: 1 / 0, 3 / 0");
    EXPECT_EQ(shown(StatisticsType::PlayerAttemps), "Player Attempts: 0/1, 0/2");
    EXPECT_TRUE(popUp.Wiring().sides[1].faceHolder.IsActiveSelf());
    // Player 20 of the joint list comes after the eleven home players, so he is index 20 - 11 = 9
    // of the away squad, shown with the number 10.
    EXPECT_EQ(popUp.Wiring().sides[1].generalFace.playerName.text,
              "10 " + Match().CurrentMatchDetails().AwayTeam().players[9].name);
}

TEST_F(PopUps, WithEveryTypeAmongTheLastFiveNothingIsPicked) {
    StartMatch();
    LiveStatistics& popUp = The<LiveStatistics>();
    // With only two types on offer, both are soon among the remembered ones and nothing is left to
    // choose.
    popUp.options = {{StatisticsType::TeamPossession, 1}, {StatisticsType::PlayerRating, 5}};
    const auto picks = [&] {
        // The range only repeats the call 200 times. The predicate has a side effect, since a
        // successful check is remembered and narrows the later ones.
        return std::ranges::count_if(std::views::iota(0, 200), [&](int) { return popUp.CheckStatistics(); });
    };
    // Nothing is picked until play is on. After that each of the two types comes up once, and the
    // remaining 198 tries find none.
    EXPECT_EQ(picks(), 0);
    Match().PlayOn();
    EXPECT_EQ(picks(), 2);
}

TEST_F(PopUps, ATacticBannerFollowsItsSideAndHidesFourSecondsAfterTheLastChange) {
    StartMatch({.user = UserTeam::Away});
    StepFor(1s);
    const TacticPresenter& banner = The<TeamTacticsUI>().Wiring()[1];
    EXPECT_TRUE(banner.IsActive()) << "It opens the match on the balanced tactic.";
    // The changes come 100 ms apart, far quicker than the banner closes, so each has to restart
    // its four seconds and only the last may remain on show.
    for (const auto preset :
         {TacticPresetTypes::Offensive, TacticPresetTypes::Defensive, TacticPresetTypes::ParkTheBus}) {
        StepFor(100ms);
        Match().AwaySide().SetTacticPreset(preset);
    }
    // Five seconds pass while the match is paused. The banner must settle on the last preset
    // without using up its time, or it would be gone at the check after the resume.
    match::match_pause::Pause();
    StepFor(5s);
    EXPECT_EQ(banner.Wiring().tacticText.text, "ParkTheBus");
    EXPECT_EQ(banner.Wiring().image.GetRect().anchoredPosition.x, banner.xPoints.front());
    EXPECT_FLOAT_EQ(banner.GetFloat(), 1.0f / 6);

    // The same call resumes a paused match.
    match::match_pause::Pause();
    // The banner counts match time, so 3.8 match seconds are divided by the running time scale to
    // get the time to step. The 0.4 s afterwards carries it over the four-second mark.
    StepFor(3.8s / match::match_pause::kRunningTimeScale);
    EXPECT_TRUE(banner.IsActive());
    StepFor(0.4s);
    EXPECT_FALSE(banner.IsActive());
}

using Results = MatchScreensTest;

// Each row plays one match as the home side against a single away goal, then compares the saved
// progress as one string. A level score counts as a loss, and a friendly leaves all the figures
// alone.
TEST_F(Results, ATournamentTieIsStoredOnceAndAFriendlyNever) {
    struct Case {
        GameMode mode;
        // The round is written to all three tournaments before the match, so the digit that
        // changes shows which one moved. European from round 0 gives "010"; Club from 3 gives
        // "334" and a cup; Club from 4 stays at "444", with the win counted but no further cup.
        int round, homeScore;
        std::string stored;
    };
    for (const auto& [mode, round, homeScore, stored] : {Case{GameMode::Friendly, 0, 2, "000 won 0 lost 0 cups 0"},
                                                         {GameMode::International, 1, 1, "111 won 0 lost 1 cups 0"},
                                                         {GameMode::European, 0, 2, "010 won 1 lost 0 cups 0"},
                                                         {GameMode::Club, 3, 2, "334 won 1 lost 0 cups 1"},
                                                         {GameMode::Club, 4, 2, "444 won 1 lost 0 cups 0"}}) {
        Restart();
        prefs::kGameMode.Set(mode);
        for (const auto& count : {prefs::kMatchesWon, prefs::kMatchesLost, prefs::kTournamentsWon}) count.Set(0);
        for (const auto& tournament : prefs::kTournaments) tournament.round.Set(round);
        StartMatch();
        for (int goal = 0; goal < homeScore; ++goal) Match().AwardGoal(0);
        Match().AwardGoal(1);

        // The event arrives twice while the screen is up and once more after it was left. The
        // totals below fail if any of the repeats stores the result again.
        event_manager::Trigger(MatchStatisticsEvent{});
        event_manager::Trigger(MatchStatisticsEvent{});
        The<MatchStatistics>().GoToMatchRewards();
        EXPECT_FALSE(The<MatchStatistics>().IsActive());
        event_manager::Trigger(MatchStatisticsEvent{});

        std::string rounds;
        for (const auto& tournament : prefs::kTournaments) rounds += std::to_string(tournament.round.Get());
        EXPECT_EQ(fmt::format("{} won {} lost {} cups {}", rounds, prefs::kMatchesWon.Get(), prefs::kMatchesLost.Get(),
                              prefs::kTournamentsWon.Get()),
                  stored);
    }
}

// Measures what is on the screen in window shapes from 4:3 to 19.5:9, because a layout that is
// clear in one shape can collide in another.
class MatchLayout : public MatchScreensTest {
protected:
    static constexpr Int2 kWindows[] = {{854, 480}, {2340, 1080}, {1024, 768}};

    /// The bounds of everything that is drawn below an object.
    static std::vector<Rect> Drawn(std::string_view path) {
        // Graphics with an alpha of zero are skipped. They may take up room, for instance to catch
        // touches, but cover nothing the player sees.
        std::vector<Rect> bounds;
        for (const Graphic* graphic : FindShown(path)->GetAllInChildren<Graphic>()) {
            if (graphic->IsActiveAndEnabled() && graphic->color.a > 0.0f)
                bounds.push_back(graphic->GetRect().ScreenRect());
        }
        return bounds;
    }

    // True if at least one pair of rectangles overlaps. An empty list gives false, so callers must
    // first make sure that something was drawn.
    static bool Overlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
        return std::ranges::any_of(some, [&](const Rect& one) {
            return std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); });
        });
    }

    static void ExpectEveryLabelWhole() {
        for (const Text* label : FindShown("MatchUI")->GetAllInChildren<Text>()) {
            if (label->IsActiveAndEnabled()) {
                EXPECT_FALSE(label->Overflows()) << label->text;
            }
        }
    }
};

TEST_F(MatchLayout, TheLongestNamesFitAndNoOverlayCoversAnother) {
    const auto& teams = database_service::LoadTeamsInternationl();
    // The same team plays on both sides, so both name labels get the longest text at once. The
    // position in the list serves as the team id.
    const auto longest = std::ranges::max_element(teams, {}, [](const auto& team) { return team->teamName.size(); });
    const int id = static_cast<int>(longest - teams.begin());
    StartMatch({.home = id, .away = id, .user = UserTeam::Home});
    for (const auto& team : teams) {
        // For a whole range, max returns a copy, which the reference keeps alive for the loop
        // body. Names of up to ten characters are left out, so the away column fills with long
        // ones only.
        const auto& player = std::ranges::max(team->players, {}, [](const auto& each) { return each.name.size(); });
        if (player.name.size() > 10) AnnounceGoal(true, player.name, 90);
    }
    The<UpcomingMatchPanel>().Appear();
    ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
    // Choosing a preset opens the tactic banner, so both sides need one for the two banners to be
    // there when measured.
    for (const int side : {0, 1}) Match().Side(side).SetTacticPreset(TacticPresetTypes::CounterAttack);
    StepFor(1s);

    const std::vector<std::string> overlays{"Scoreboard",      "Home Tactic",       "Away Tactic",
                                            "Live Statistics", "Information Board", "TouchControls"};
    for (const Int2& window : kWindows) {
        screen::Resize(window);
        // One frame lets the canvas follow the new window before its rectangles are read.
        Step();
        for (auto one = overlays.begin(); one != overlays.end(); ++one) {
            // An overlay that draws nothing would pass each overlap check below, so its absence
            // has to fail first.
            ASSERT_FALSE(Drawn(*one).empty()) << *one;
            // Starting after the current overlay compares each pair once: six overlays make 15
            // pairs per window.
            for (auto other = one + 1; other != overlays.end(); ++other) {
                EXPECT_FALSE(Overlap(Drawn(*one), Drawn(*other))) << *one << " and " << *other << " at " << window.x;
            }
        }
    }
    // The window still has the last size of the loop, 1024 x 768, so the label checks run in the
    // narrowest shape.
    event_manager::Trigger(InfoboardEvent{});
    StepFor(5s);
    ExpectEveryLabelWhole();
    event_manager::Trigger(MatchStatisticsEvent{});
    match::match_pause::Pause();
    ExpectEveryLabelWhole();
}

TEST_F(MatchLayout, EveryControlIsOnTheScreenFitsAThumbAndIsClearOfTheBanner) {
    using namespace content::theme;
    ShowFixture();
    for (const Int2& window : kWindows) {
        screen::Resize(window);
        Step();
        const Rect screen{Vec2(0.0f), Vec2(window)};
        // The area is measured back from the top right corner. It is given in canvas units and
        // needs the canvas scale to become pixels, like the bounds it is compared with.
        const Rect banner{screen.max - kBannerArea * Canvas::Scale(), screen.max};
        for (const auto* control : FindShown("MatchUI")->GetAllInChildren<ui::InteractiveUIElement>()) {
            // Elements that can never be used are not controls and need not be thumb-sized.
            if (!control->isInteractionEverEnabled) continue;
            const Rect bounds = control->GetRect().ScreenRect();
            const Vec2 size = control->GetRect().Size();
            EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << control->Owner().Name();
            EXPECT_FALSE(bounds.Overlaps(banner)) << control->Owner().Name();
            // The smaller side decides, so a wide but flat control fails. The size is compared
            // without the canvas scale, and the small allowance absorbs rounding.
            EXPECT_GE(std::min(size.x, size.y), kControlHeight - 0.01f) << control->Owner().Name();
        }
    }
}

}  // namespace
}  // namespace korvel
