/*
 * Shows the figures of a match and books a tournament result. An event leads to OnEventCalled,
 * which needs a current match with statistics, stores the result at most once, makes the panel
 * appear and then fills the two team cards. The first appearance also fills the rows through
 * Initialize. The final whistle brings up the quit button; QuitMatch unloads the match before it
 * asks for the main menu.
 */
#include "presentation/match_panels/match_statistics.h"

#include "foundation/data/preference_keys.h"
#include "foundation/input/game_input.h"
#include "match/flow/match_engine_loader.h"
#include "match/flow/match_manager.h"
#include "match/statistics/statistics_manager.h"
#include "ui/navigation/snap_layer.h"

namespace korvel::presentation {
namespace {

// One statistic of one side: the number sizes its bar and the text is what the row prints.
struct Figure {
    float value;
    std::string text;
};

/// By `FinalStatistic`.
std::array<Figure, kEnumCount<FinalStatistic>> FiguresOf(const match::TeamTally& team) {
    const auto count = [](int value) { return Figure{static_cast<float>(value), std::to_string(value)}; };
    // The sign goes before the number, so 57 reads "%57".
    const auto percentage = [](int value) { return Figure{static_cast<float>(value), fmt::format("%{}", value)}; };
    // The order must follow the enumerators of FinalStatistic, since Initialize matches figures to
    // rows by position alone. A new statistic needs its figure at the same place in this list.
    return {percentage(team.possessionPercentage),
            count(team.passes),
            count(team.succesfulPasses),
            percentage(team.PassingPercentage()),
            count(team.attempts),
            count(team.attemptsOnTarget),
            Figure{team.distance, MatchStatistics::LocalizedDistance(team.distance)},
            count(team.cornerCount),
            count(team.winnings)};
}

/// The user's team is the home side of a tournament's tie, which is played again until it is won.
void StoreResult(const prefs::TournamentKeys& tournament, int homeScore, int awayScore) {
    // A draw counts as a loss: 1 to 1 adds a lost match and leaves the round as it is, so the tie
    // comes up again.
    if (homeScore <= awayScore) {
        log::Info(log::kPresentation, "Player Team Goal is less then or equal to the AI Team => {}{}", homeScore,
                  awayScore);
        return prefs::kMatchesLost.Increment();
    }
    log::Info(log::kPresentation, "Player Team Win the Match => {}{}", homeScore, awayScore);
    prefs::kMatchesWon.Increment();
    // The round is read before AdvanceRound moves it on; read afterwards, it would no longer be
    // the round just won.
    if (tournament.round.Get() == prefs::kFinalRound) prefs::kTournamentsWon.Increment();
    tournament.AdvanceRound();
}

Task<> ReturnToMenu(match::MatchEngineLoader& loader) {
    // Everything below waits for the unload. The big loading screen is then raised before the main
    // menu is asked for and taken down after it.
    co_await loader.UnloadMatch();
    event_manager::TriggerNone<InfoboardEvent>();
    event_manager::TriggerNone<MatchCompleteEvent>();
    event_manager::Trigger(BigLoadingEvent{});
    event_manager::Trigger(MainMenuEvent{});
    event_manager::TriggerNone<BigLoadingEvent>();
}

}  // namespace

Task<> MatchStatisticsOptionMember::SetMember(std::shared_ptr<const MatchStatisticsOption> member) {
    member_ = std::move(member);
    // A null member blanks the headings, so a row returned to the pool keeps no old text.
    for (Text& label : labels_) label.text = member_ ? member_->header : "";
    co_return;
}

void MatchStatisticsTeam::SetTeam(const TeamEntry& team, int score) {
    const int overall = team.Overall();
    ShowLogo(parts_.teamLogoImage, team);
    parts_.teamNameText.text = ToUpper(team.teamName);
    parts_.scoreText.text = std::to_string(score);
    parts_.overallText.text = std::to_string(overall);
    // Emptied first, so that the bar grows from nothing each time a team is set. An overall of 78
    // fills it to 0.78.
    parts_.overallFiller.SetFloat(0.0f);
    parts_.overallFiller.FillTo(static_cast<float>(overall) / 100.0f);
}

std::string MatchStatistics::LocalizedDistance(float distance) {
    // Below one kilometre the distance is given in whole metres: 74.5 units become 74.5 * 1000 /
    // 100 = 745.
    if (distance < 100.0f) return fmt::format("{} METERS", RoundToInt(distance * 1000.0f / 100.0f));
    const double kilometres = distance / 100.0f;
    // Rounds to two decimals by scaling up and down again: 1234.6 units are 12.346 km, then
    // 1234.6, 1235 and at last 12.35. Trailing zeros are not kept, so 1250 units read "12.5 KM".
    // Working in double keeps stray digits out of the text, which a float widened after the
    // rounding would show.
    return fmt::format("{} KM", std::nearbyint(kilometres * 100.0) / 100.0);
}

void MatchStatistics::QuitMatch() {
    if (match::MatchEngineLoader* loader = match::MatchEngineLoader::Current()) loader->Run(ReturnToMenu(*loader));
}

void MatchStatistics::OnEnable() {
    EventPanel::OnEnable();
    event_manager::Subscribe(*this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnDisable() {
    EventPanel::OnDisable();
    event_manager::UnSubscribe(*this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnFinalWhistle(const FinalWhistleEvent&) {
    parts_->quitMatchButton.SetActive(true);
    Owner().GetInParents<ui::SnapLayer>()->UpdateLayer();
}

void MatchStatistics::OnEventCalled(const MatchStatisticsEvent* event) {
    const match::MatchManager* match = match::MatchManager::Current();
    if (event == nullptr || match == nullptr || match->Statistics() == nullptr) return Disappear();

    const prefs::TournamentKeys* tournament = prefs::CurrentTournament();
    // The flag is set in the same step that tests it, so opening the screen again does not book
    // the result twice. The tournament is tested first, which leaves the flag alone in a friendly.
    if (tournament != nullptr && !std::exchange(isResultStored_, true)) {
        StoreResult(*tournament, match->Score(0), match->Score(1));
    }
    // The cards come after the panel, since a hidden bar does not glide.
    Appear();
    parts_->teams[0].get().SetTeam(match->CurrentMatchDetails().HomeTeam(), match->Score(0));
    parts_->teams[1].get().SetTeam(match->CurrentMatchDetails().AwayTeam(), match->Score(1));
}

void MatchStatistics::OnAppearing() {
    EventPanel::OnAppearing();
    // The rows are filled on the first appearance only; later ones show the same figures, while
    // the team cards are set again on each event.
    if (!std::exchange(isInitialized_, true)) Initialize();
    game_input::SwitchToUI();
}

void MatchStatistics::Initialize() {
    event_manager::Trigger(LoadingEvent{});
    // Neither pointer is checked here: OnEventCalled has done so before it calls Appear.
    const match::StatisticsManager& statistics = *match::MatchManager::Current()->Statistics();
    const std::array figures{FiguresOf(statistics.Team(0)), FiguresOf(statistics.Team(1))};
    const auto& rows = parts_->rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const float total = figures[0][row].value + figures[1][row].value;
        for (const int side : {0, 1}) {
            rows[row][side].figure.text = figures[side][row].text;
            // Each bar shows its side's share of the two figures together: 12 attempts against 4
            // make a total of 16, and bars of 0.75 and 0.25.
            rows[row][side].bar.FillTo(InverseLerp(0.0f, total, figures[side][row].value));
        }
    }
    event_manager::TriggerNone<LoadingEvent>();
}

void MatchStatistics::OnDisappeared() {
    EventPanel::OnDisappeared();
    // Sent once the panel has gone, so GoToMatchRewards needs only to close it for the flow to
    // move on.
    event_manager::Trigger(MatchCompleteEvent{});
}

}  // namespace korvel::presentation
