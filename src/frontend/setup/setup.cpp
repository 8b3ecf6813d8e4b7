/*
 * Fills the team pickers and the match settings, and turns what they hold into a match.
 * FriendlyPress and PickTournamentTeam show the selection page and bind the pickers; Play then
 * goes by the stored game mode, which therefore has to be set before it. A match takes both its
 * teams from the pickers, even from one that is hidden. Wire comes before OnCreate and the
 * presses, which read the parts it stores.
 */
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

int RandomTeam(TeamRange range) { return random::Range(range.first, range.end); }

template <class E>
void Bind(const Trackable& listener, MatchSettingsPanel::Choice choice, prefs::EnumKey<E> key) {
    // One past the last index, just as a picker's limit is the end of its team range.
    choice.selector.max = kEnumCount<E>;
    // The capture refers to the Text itself, not to the by-value choice, which is gone once Bind
    // returns. Connecting before SetSelected lets the listener hear an update raised by the stored
    // choice.
    choice.selector.onSelectionUpdate.Connect(listener, [&text = choice.text, key](int index) {
        text.text = kEnumNames<E>[index];
        key.Set(kEnumValues<E>[index]);
    });
    choice.selector.SetSelected(key.AsInt().GetStored());
}

}  // namespace

// The id is the index into the loaded list, so the last club team, 62, needs a list of at least
// 63.
const TeamEntry& TeamWithId(int teamId) {
    const auto& teams = database_service::LoadTeamsInternationl();
    if (teamId >= std::ssize(teams)) throw AssetError("Database", fmt::format("there is no team {}", teamId));
    return *teams[teamId];
}

void TeamSelectionTeam::Bind(TeamRange teams, int teamId) {
    // The limits go in before the selection, which would otherwise meet those of the tournament
    // bound last.
    parts_.selector.min = teams.first;
    parts_.selector.max = teams.end;
    parts_.selector.SetSelected(teamId);
}

void TeamSelectionTeam::Show(int teamId) {
    const TeamEntry& team = TeamWithId(teamId);
    const int overall = team.Overall();
    parts_.teamNameText.text = team.teamName;
    presentation::ShowLogo(parts_.teamLogoImage, team);
    parts_.overallFiller.FillTo(presentation::StrengthBarFill(overall));
    parts_.overallText.text = std::to_string(overall);
}

// Only the user's picker is stored; the opponent's is set from a draw.
void MainMenuPanel::OnCreate() { HomeTeam().Selector().onSelectionUpdate.Connect(*this, &MainMenuPanel::StorePick); }

void MainMenuPanel::OnEventCalled(const MainMenuEvent* eventObject) {
    // A null event closes the menus.
    if (eventObject == nullptr) return Disappear();
    Appear();
    ui::SnapManager::Enable();
    game_input::SwitchToUI();
    log::Info(log::kFrontend, "My Ads Implementation Test ========== Main Menu Event Called");
    Ads().ShowBanner();
}

void MainMenuPanel::FriendlyPress() {
    // Set before the pickers are bound: StorePick finds the tournament by this mode, and a
    // friendly pick must not land in one.
    prefs::kGameMode.Set(GameMode::Friendly);
    ShowSelection(GameMode::Friendly);

    const TeamRange teams = kInternationalRules.teams;
    HomeTeam().Bind(teams, RandomTeam(kInternationalRules.firstPicks));
    // Draws from one team fewer than there are, then steps over the home team, so the two always
    // differ. With home team 5, a draw of 4 stays 4, 5 becomes 6 and 29 becomes 30.
    const int rival = RandomTeam({teams.first, teams.end - 1});
    AwayTeam().Bind(teams, rival < HomeTeam().SelectedId() ? rival : rival + 1);
}

void MainMenuPanel::PickTournamentTeam(const TournamentRules& rules) {
    ShowSelection(rules.keys.mode);
    BindUserPicker(rules, RandomTeam(rules.firstPicks));
}

void MainMenuPanel::Play() {
    // The stored mode decides from here on. No matching tournament means a friendly; one not under
    // way starts with the picked team; one under way plays its next tie, and one already won does
    // nothing.
    if (!IsActive()) return;
    TournamentScreen* screen = CurrentTournament();
    if (screen == nullptr) return CreateMatch();
    if (!screen->tournament.IsUnderWay()) return screen->StartPress(HomeTeam().SelectedId());
    if (!screen->tournament.IsWon()) PlayTie(screen->tournament);
}

TournamentScreen* MainMenuPanel::CurrentTournament() const {
    for (TournamentScreen& screen : parts_->tournaments) {
        if (screen.tournament.Rules().keys.mode == prefs::kGameMode.Get()) return &screen;
    }
    return nullptr;
}

void MainMenuPanel::ShowSelection(GameMode mode) {
    const bool isFriendly = mode == GameMode::Friendly;
    // A friendly sets the pickers at -295 and 295; a tournament has the user's alone, in the
    // middle.
    HomeTeam().Owner().Get<RectTransform>()->anchoredPosition.x = isFriendly ? -kPickerOffset : 0.0f;
    AwayTeam().Owner().Get<RectTransform>()->anchoredPosition.x = kPickerOffset;
    AwayTeam().Owner().SetActive(isFriendly);
    const SelectionPage& selection = parts_->selection;
    for (const GameMode each : kEnumValues<GameMode>)
        selection.modeDressings[Index(each)].get().SetActive(each == mode);
    parts_->home.ShowPage(selection.page);
}

void MainMenuPanel::BindUserPicker(const TournamentRules& rules, int teamId) const {
    if (rules.keys.mode == GameMode::European)
        log::Info(log::kFrontend, "CheckandsetEUT2_Player is going to called ------------------ > ");
    HomeTeam().Bind(rules.teams, teamId);
    log::Info(log::kFrontend, "{}PlayerSet to {}", rules.keys.logTag, HomeTeam().SelectedId());
}

void MainMenuPanel::StorePick(int teamId) {
    const TournamentScreen* screen = CurrentTournament();
    // Under way, the stored team is place 0 of the bracket, so a change of the picker must not
    // replace it.
    if (screen == nullptr || screen->tournament.IsUnderWay()) return;
    screen->tournament.Rules().keys.playerIndex.Set(teamId);
    log::Info(log::kFrontend, "{}Playerindex is {}", screen->tournament.Rules().keys.logTag, teamId);
}

void MainMenuPanel::PlayTie(const Tournament& tournament) {
    // The draw comes first, so that the round reached has an opponent; value() throws if there is
    // none. Play calls this only for a tournament under way and not yet won.
    tournament.DrawWhatIsDue();
    BindUserPicker(tournament.Rules(), tournament.UserTeam());
    // This picker is hidden in a tournament, but CreateMatch reads the opponent from it.
    AwayTeam().Bind(tournament.Rules().teams, tournament.Opponent().value());
    log::Info(log::kFrontend, "AISet to {}", AwayTeam().SelectedId());
    CreateMatch();
}

void MainMenuPanel::CreateMatch() const {
    const MatchCreateRequest request(HomeTeam().SelectedTeam(), AwayTeam().SelectedTeam());
    // The loader's task, since creating the match destroys these menus.
    match::MatchEngineLoader::Current()->Run(match::MatchEngineLoader::CreateMatch(request));
}

void MatchSettingsPanel::OnCreate() {
    Bind(*this, parts_.side, prefs::kSide);
    Bind(*this, parts_.aiLevel, prefs::kAILevel);
    Bind(*this, parts_.dayTime, prefs::kDayTime);
}

}  // namespace korvel::frontend
