#include "presentation/match_panels/match_statistics.h"

#include "foundation/data/preference_keys.h"
#include "foundation/input/game_input.h"
#include "match/flow/match_engine_loader.h"
#include "match/flow/match_manager.h"
#include "match/statistics/statistics_manager.h"
#include "ui/navigation/snap_layer.h"

namespace korvel::presentation {
namespace {

struct Figure {
    float value;
    std::string text;
};

/// By `FinalStatistic`.
std::array<Figure, kEnumCount<FinalStatistic>> FiguresOf(const match::TeamTally& team) {
    const auto count = [](int value) { return Figure{static_cast<float>(value), std::to_string(value)}; };
    const auto percentage = [](int value) { return Figure{static_cast<float>(value), fmt::format("%{}", value)}; };
    return {percentage(team.PossessionPercentage),
            count(team.Passes),
            count(team.SuccesfulPasses),
            percentage(team.PassingPercentage()),
            count(team.Attempts),
            count(team.AttemptsOnTarget),
            Figure{team.Distance, MatchStatistics::LocalizedDistance(team.Distance)},
            count(team.CornerCount),
            count(team.Winnings)};
}

/// The user's team is the home side of a tournament's tie, which is played again until it is won.
void StoreResult(const Prefs::TournamentKeys& tournament, int homeScore, int awayScore) {
    if (homeScore <= awayScore) {
        Log::Info("Player Team Goal is less then or equal to the AI Team => {}{}", homeScore, awayScore);
        return Prefs::kMatchesLost.Increment();
    }
    Log::Info("Player Team Win the Match => {}{}", homeScore, awayScore);
    Prefs::kMatchesWon.Increment();
    if (tournament.round.Get() == Prefs::kFinalRound) Prefs::kTournamentsWon.Increment();
    tournament.AdvanceRound();
}

Task<> ReturnToMenu(match::MatchEngineLoader& loader) {
    co_await loader.UnloadMatch();
    EventManager::TriggerNone<InfoboardEvent>();
    EventManager::TriggerNone<MatchCompleteEvent>();
    EventManager::Trigger(BigLoadingEvent{});
    EventManager::Trigger(MainMenuEvent{});
    EventManager::TriggerNone<BigLoadingEvent>();
}

}  // namespace

Task<> MatchStatisticsOptionMember::SetMember(std::shared_ptr<const MatchStatisticsOption> member) {
    member_ = std::move(member);
    for (Text* label : labels) label->text = member_ ? member_->Header : "";
    co_return;
}

void MatchStatisticsTeam::SetTeam(const TeamEntry& team, int score) {
    const int overall = team.Overall();
    ShowLogo(*teamLogoImage, team);
    teamNameText->text = ToUpper(team.TeamName);
    scoreText->text = std::to_string(score);
    overallText->text = std::to_string(overall);
    overallFiller->SetFloat(0.0f);
    overallFiller->FillTo(static_cast<float>(overall) / 100.0f);
}

std::string MatchStatistics::LocalizedDistance(float distance) {
    if (distance < 100.0f) return fmt::format("{} METERS", RoundToInt(distance * 1000.0f / 100.0f));
    const double kilometres = distance / 100.0f;
    return fmt::format("{} KM", std::nearbyint(kilometres * 100.0) / 100.0);
}

void MatchStatistics::QuitMatch() {
    if (match::MatchEngineLoader* loader = match::MatchEngineLoader::Current()) loader->Run(ReturnToMenu(*loader));
}

void MatchStatistics::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe(*this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe(*this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnFinalWhistle(const FinalWhistleEvent&) {
    quitMatchButton->SetActive(true);
    Owner().GetInParents<ui::SnapLayer>()->UpdateLayer();
}

void MatchStatistics::OnEventCalled(const MatchStatisticsEvent* event) {
    const match::MatchManager* match = match::MatchManager::Current();
    if (event == nullptr || match == nullptr || match->Statistics() == nullptr) return Disappear();

    const Prefs::TournamentKeys* tournament = Prefs::CurrentTournament();
    if (tournament != nullptr && !std::exchange(isResultStored_, true)) {
        StoreResult(*tournament, match->homeTeamScore, match->awayTeamScore);
    }
    // The cards come after the panel, since a hidden bar does not glide.
    Appear();
    teams[0]->SetTeam(match->CurrentMatchDetails().HomeTeam(), match->homeTeamScore);
    teams[1]->SetTeam(match->CurrentMatchDetails().AwayTeam(), match->awayTeamScore);
}

void MatchStatistics::OnAppearing() {
    EventPanel::OnAppearing();
    if (!std::exchange(isInitialized_, true)) Initialize();
    GameInput::SwitchToUI();
}

void MatchStatistics::Initialize() {
    EventManager::Trigger(LoadingEvent{});
    const match::StatisticsManager& statistics = *match::MatchManager::Current()->Statistics();
    const std::array figures{FiguresOf(statistics.Team(0)), FiguresOf(statistics.Team(1))};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const float total = figures[0][row].value + figures[1][row].value;
        for (const int side : {0, 1}) {
            rows[row][side].figure->text = figures[side][row].text;
            rows[row][side].bar->FillTo(InverseLerp(0.0f, total, figures[side][row].value));
        }
    }
    EventManager::TriggerNone<LoadingEvent>();
}

void MatchStatistics::OnDisappeared() {
    EventPanel::OnDisappeared();
    EventManager::Trigger(MatchCompleteEvent{});
}

}  // namespace korvel::presentation
