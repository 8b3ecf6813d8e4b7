/*
 * Shows one tournament's bracket and home card, and passes the presses on them to the Tournament.
 * The screen keeps no copy of the state: each repaint reads it from the store. Refresh draws what
 * is due before painting, while a restart, with nothing to draw, only repaints.
 */
#include "frontend/tournaments/tournament_screen.h"

#include "engine/render/texture.h"
#include "frontend/home/my_audio_manager.h"
#include "frontend/home/my_home.h"
#include "frontend/setup/main_menu_panel.h"

namespace korvel::frontend {

// No id gives the undrawn look; an id beyond the database makes TeamWithId throw.
void TeamSlot::Show(std::optional<int> teamId) const {
    const TeamEntry* team = teamId ? &TeamWithId(*teamId) : nullptr;
    name.text = team != nullptr ? team->teamName : "?";
    logo.texture = Texture::Load(team != nullptr ? team->teamLogo.teamLogoMaterial : "Pictures/Menu/Undrawn.png");
}

void TournamentScreen::OnCreate() {
    log::Info(log::kFrontend, "Current {}Round is => {}", tournament.Rules().keys.logTag, tournament.Round());
    // The list is that of a draw made in this sitting, and none has been yet.
    log::Info(log::kFrontend, "FinalAllTeamlist elements => ");
    Refresh();
}

void TournamentScreen::EnterPress() {
    MyAudioManager::PlayClick();
    // Stored before either page opens, as the main menu's Play and StorePick find this tournament
    // by it.
    prefs::kGameMode.Set(tournament.Rules().keys.mode);
    if (tournament.IsUnderWay()) return ShowBracket();

    // Or picking a team could complete a broken bracket, and bring it back to life.
    tournament.Rules().keys.underWay.Set(false);
    parts_->mainMenu.PickTournamentTeam(tournament.Rules());
}

void TournamentScreen::StartPress(int userTeam) {
    tournament.Start(userTeam);
    ShowBracket();
}

void TournamentScreen::RestartTournamentPress() {
    tournament.Restart();
    // The run's flag is now off, so every slot goes back to "?".
    Repaint();
    parts_->home.SelectionBackPress();
}

void TournamentScreen::Refresh() {
    tournament.DrawWhatIsDue();
    Repaint();
}

void TournamentScreen::ShowBracket() {
    Refresh();
    parts_->home.ShowPage(parts_->bracket.page);
}

void TournamentScreen::Repaint() {
    // Read once for the whole repaint, since the answer takes a walk through the stored bracket.
    const bool isUnderWay = tournament.IsUnderWay();
    const Bracket& bracket = parts_->bracket;
    for (int round = 0; round < std::ssize(bracket.slots); ++round) {
        for (int place = 0; place < std::ssize(bracket.slots[round]); ++place) {
            // Rounds not yet drawn come back empty, and show as "?" even while the run goes on.
            bracket.slots[round][place].Show(isUnderWay ? tournament.TeamAt(round, place) : std::nullopt);
        }
    }
    // Exactly one of the two buttons shows: start until the tournament is won, restart after.
    bracket.startBtn.SetActive(!tournament.IsWon());
    bracket.restarttourbtn.SetActive(tournament.IsWon());
    if (parts_->card) RepaintSummary(isUnderWay);
    // Comes last, so listeners find the bracket and card already up to date.
    if (isUnderWay) onRepainted();
}

void TournamentScreen::RepaintSummary(bool isUnderWay) {
    const Card& card = *parts_->card;
    const Summary& summary = card.summary;
    card.tourplayBtn.SetActive(!isUnderWay);
    summary.root.SetActive(isUnderWay);
    if (!isUnderWay) return;
    // Rounds are stored from 0, so round 0 reads "ROUND 1". A won tournament has no further round
    // to name.
    summary.roundMenutext.text = tournament.IsWon() ? "Completed" : fmt::format("ROUND {}", tournament.Round() + 1);
    summary.user.Show(tournament.UserTeam());
    summary.opponent.Show(tournament.Opponent());
}

}  // namespace korvel::frontend
