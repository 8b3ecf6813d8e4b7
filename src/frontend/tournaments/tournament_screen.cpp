#include "frontend/tournaments/tournament_screen.h"

#include "engine/render/texture.h"
#include "frontend/home/my_audio_manager.h"
#include "frontend/home/my_home.h"
#include "frontend/setup/main_menu_panel.h"

namespace korvel::frontend {

void TeamSlot::Show(std::optional<int> teamId) const {
    const TeamEntry* team = teamId ? &TeamWithId(*teamId) : nullptr;
    name->text = team != nullptr ? team->TeamName : "?";
    logo->texture = Texture::Load(team != nullptr ? team->TeamLogo.TeamLogoMaterial : "Pictures/Menu/Undrawn.png");
}

void TournamentScreen::OnCreate() {
    Log::Info("Current {}Round is => {}", tournament.Rules().keys.logTag, tournament.Round());
    // The list is that of a draw made in this sitting, and none has been yet.
    Log::Info("FinalAllTeamlist elements => ");
    Refresh();
}

void TournamentScreen::EnterPress() {
    MyAudioManager::PlayClick();
    Prefs::kGameMode.Set(tournament.Rules().keys.mode);
    if (tournament.IsUnderWay()) return ShowBracket();

    // Or picking a team could complete a broken bracket, and bring it back to life.
    tournament.Rules().keys.underWay.Set(false);
    mainMenu->PickTournamentTeam(tournament.Rules());
}

void TournamentScreen::StartPress(int userTeam) {
    tournament.Start(userTeam);
    ShowBracket();
}

void TournamentScreen::RestartTournamentPress() {
    tournament.Restart();
    Repaint();
    mainMenu->home->SelectionBackPress();
}

void TournamentScreen::Refresh() {
    tournament.DrawWhatIsDue();
    Repaint();
}

void TournamentScreen::ShowBracket() {
    Refresh();
    mainMenu->home->ShowPage(*bracketPage);
}

void TournamentScreen::Repaint() {
    const bool isUnderWay = tournament.IsUnderWay();
    for (int round = 0; round < std::ssize(slots); ++round) {
        for (int place = 0; place < std::ssize(slots[round]); ++place) {
            slots[round][place].Show(isUnderWay ? tournament.TeamAt(round, place) : std::nullopt);
        }
    }
    StartBtn->SetActive(!tournament.IsWon());
    Restarttourbtn->SetActive(tournament.IsWon());
    if (tournament.Rules().hasRoundSummary) RepaintSummary(isUnderWay);
    if (isUnderWay) onRepainted();
}

void TournamentScreen::RepaintSummary(bool isUnderWay) {
    TourplayBtn->SetActive(!isUnderWay);
    summary.root->SetActive(isUnderWay);
    if (!isUnderWay) return;
    summary.RoundMenutext->text = tournament.IsWon() ? "Completed" : fmt::format("ROUND {}", tournament.Round() + 1);
    summary.user.Show(tournament.UserTeam());
    summary.opponent.Show(tournament.Opponent());
}

}  // namespace korvel::frontend
