#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "foundation/input/game_input.h"
#include "foundation/startup/front_end_services.h"
#include "frontend/home/my_home.h"
#include "frontend/setup/main_menu_panel.h"
#include "frontend/tournaments/tournament_screen.h"
#include "match/flow/match_engine_loader.h"
#include "presentation/match_panels/team_visual.h"
#include "presentation/overlays/team_badge.h"
#include "ui/navigation/snap_manager.h"

namespace korvel::frontend {
namespace {

int RandomTeam(TeamRange range) { return Random::Range(range.first, range.end); }

template <class E>
void Bind(const Trackable& listener, MatchSettingsPanel::Choice choice, Prefs::EnumKey<E> key) {
    choice.selector->Max = kEnumCount<E>;
    choice.selector->OnSelectionUpdate.Connect(listener, [choice, key](int index) {
        choice.text->text = kEnumNames<E>[index];
        key.Set(kEnumValues<E>[index]);
    });
    choice.selector->SetSelected(key.AsInt().GetStored());
}

}  // namespace

const TeamEntry& TeamWithId(int teamId) {
    const auto& teams = DatabaseService::LoadTeamsInternationl();
    if (teamId >= std::ssize(teams)) throw AssetError("Database", fmt::format("there is no team {}", teamId));
    return *teams[teamId];
}

void TeamSelectionTeam::Bind(TeamRange teams, int teamId) {
    selector->Min = teams.first;
    selector->Max = teams.end;
    selector->SetSelected(teamId);
}

void TeamSelectionTeam::Show(int teamId) {
    const TeamEntry& team = TeamWithId(teamId);
    const int overall = team.Overall();
    teamNameText->text = team.TeamName;
    presentation::ShowLogo(*teamLogoImage, team);
    overallFiller->FillTo(presentation::StrengthBarFill(overall));
    overallText->text = std::to_string(overall);
}

void MainMenuPanel::OnCreate() { homeTeam->selector->OnSelectionUpdate.Connect(*this, &MainMenuPanel::StorePick); }

void MainMenuPanel::OnEventCalled(const MainMenuEvent* eventObject) {
    if (eventObject == nullptr) return Disappear();
    Appear();
    ui::SnapManager::Enable();
    GameInput::SwitchToUI();
    Log::Info("My Ads Implementation Test ========== Main Menu Event Called");
    Ads().ShowBanner();
}

void MainMenuPanel::FriendlyPress() {
    Prefs::kGameMode.Set(GameMode::Friendly);
    ShowSelection(GameMode::Friendly);

    const TeamRange teams = kInternationalRules.teams;
    homeTeam->Bind(teams, RandomTeam(kInternationalRules.firstPicks));
    const int rival = RandomTeam({teams.first, teams.end - 1});
    awayTeam->Bind(teams, rival < homeTeam->SelectedId() ? rival : rival + 1);
}

void MainMenuPanel::PickTournamentTeam(const TournamentRules& rules) {
    ShowSelection(rules.keys.mode);
    BindUserPicker(rules, RandomTeam(rules.firstPicks));
}

void MainMenuPanel::Play() {
    if (!IsActive()) return;
    TournamentScreen* screen = CurrentTournament();
    if (screen == nullptr) return CreateMatch();
    if (!screen->tournament.IsUnderWay()) return screen->StartPress(homeTeam->SelectedId());
    if (!screen->tournament.IsWon()) PlayTie(screen->tournament);
}

TournamentScreen* MainMenuPanel::CurrentTournament() const {
    for (TournamentScreen* screen : tournaments) {
        if (screen->tournament.Rules().keys.mode == Prefs::kGameMode.Get()) return screen;
    }
    return nullptr;
}

void MainMenuPanel::ShowSelection(GameMode mode) {
    const bool isFriendly = mode == GameMode::Friendly;
    homeTeam->Owner().Get<RectTransform>()->anchoredPosition.x = isFriendly ? -kPickerOffset : 0.0f;
    awayTeam->Owner().Get<RectTransform>()->anchoredPosition.x = kPickerOffset;
    awayTeam->Owner().SetActive(isFriendly);
    for (const GameMode each : kEnumValues<GameMode>) modeDressings[Index(each)]->SetActive(each == mode);
    home->ShowPage(*selectionPage);
}

void MainMenuPanel::BindUserPicker(const TournamentRules& rules, int teamId) const {
    if (rules.keys.mode == GameMode::European)
        Log::Info("CheckandsetEUT2_Player is going to called ------------------ > ");
    homeTeam->Bind(rules.teams, teamId);
    Log::Info("{}PlayerSet to {}", rules.keys.logTag, homeTeam->SelectedId());
}

void MainMenuPanel::StorePick(int teamId) {
    const TournamentScreen* screen = CurrentTournament();
    if (screen == nullptr || screen->tournament.IsUnderWay()) return;
    screen->tournament.Rules().keys.playerIndex.Set(teamId);
    Log::Info("{}Playerindex is {}", screen->tournament.Rules().keys.logTag, teamId);
}

void MainMenuPanel::PlayTie(const Tournament& tournament) {
    tournament.DrawWhatIsDue();
    BindUserPicker(tournament.Rules(), tournament.UserTeam());
    awayTeam->Bind(tournament.Rules().teams, tournament.Opponent().value());
    Log::Info("AISet to {}", awayTeam->SelectedId());
    CreateMatch();
}

void MainMenuPanel::CreateMatch() const {
    const MatchCreateRequest request(homeTeam->SelectedTeam(), awayTeam->SelectedTeam());
    // The loader's task, since creating the match destroys these menus.
    match::MatchEngineLoader::Current()->Run(match::MatchEngineLoader::CreateMatch(request));
}

void MatchSettingsPanel::OnCreate() {
    Bind(*this, side, Prefs::kSide);
    Bind(*this, aiLevel, Prefs::kAILevel);
    Bind(*this, dayTime, Prefs::kDayTime);
}

}  // namespace korvel::frontend
