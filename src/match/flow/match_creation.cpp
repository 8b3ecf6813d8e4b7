/*
 * Builds a match and takes it apart again. CreateMatch picks both teams, makes the input
 * listeners, fields the players and officials, and lets BeginMatch start the helpers and the first
 * countdown. ClearMatch undoes this, first stopping the tasks and helpers that refer to the match
 * and then emptying the sides. userTeam_ stays null when the user plays neither side, and the
 * steps for his side are then skipped.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/input/game_input.h"
#include "match/ball/ball.h"
#include "match/flow/kick_off.h"
#include "match/flow/match_events.h"
#include "match/flow/match_input.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_scenes.h"
#include "match/flow/match_stage.h"
#include "match/flow/set_pieces.h"
#include "match/players/referees.h"
#include "match/statistics/statistics_manager.h"
#include "match/team/game_team.h"
#include "match/team/tactics.h"

namespace korvel::match {
namespace {

Task<MatchTeam> PickTeam(std::shared_ptr<const TeamEntry> entry, bool wearsAwayKit, AILevel level) {
    MatchTeam team{.team = entry, .formation = entry->formation, .kit = wearsAwayKit, .aiLevel = level};
    int slot = 0;
    for (const Positions position : formation_rules::GetTeamFormation(team.formation).positions) {
        // Slot 0 gets number 1, slot 1 number 2. The entry must list at least as many players as
        // the formation has positions.
        team.players.emplace_back(slot + 1, entry->players[slot], position);
        ++slot;
    }
    team.teamTactics = co_await PlayableFormations::Current().formations.FindAsync(team.formation);
    // MatchEngineLoader catches this and returns to the main menu with the message.
    if (!team.teamTactics) throw std::runtime_error(fmt::format("There are no tactics for {}", team.formation));
    co_return team;
}

AILevel LevelOf(UserTeam side, const MatchCreateRequest& request) {
    return request.userTeam == side ? AILevel::Legendary : request.aiLevel;
}

// Writes into the entry it is given, so the values stay there until the next roll overwrites them.
MatchPlayer RollReferee(PlayerEntry& entry) {
    entry.acceleration = 70;
    entry.topSpeed = 70;
    entry.agility = 50;
    entry.height = random::Range(170, 185);
    entry.weight = random::Range(65, 95);
    return {0, entry, Positions::ST};
}

}  // namespace

Task<> MatchManager::CreateMatch(MatchDetails details) {
    details_ = details;
    // Refers to the parameter, which lives in the coroutine frame and so survives the waits below.
    const MatchCreateRequest& request = details.matchEvent.details;
    MatchTeam home = co_await PickTeam(request.homeTeam, details.homeKitSelection, LevelOf(UserTeam::Home, request));
    MatchTeam away = co_await PickTeam(request.awayTeam, details.awayKitSelection, LevelOf(UserTeam::Away, request));
    // Points into the member, not the parameter, so it holds until ClearMatch resets details_.
    event_manager::Trigger(MatchDetailsEvent{.matchDetails = &*details_});

    generalInput_ = Service<IMatchInputFactory>::Get().CreatePauseInput();
    if (request.userTeam == UserTeam::Home) userTeam_ = &HomeSide();
    if (request.userTeam == UserTeam::Away) userTeam_ = &AwaySide();
    if (userTeam_ != nullptr) userTeam_->AddInputListener(0);

    SetMinutes(0.0f);
    FieldSides(std::move(home), std::move(away));
    co_await CreateReferees();
    BeginMatch();

    if (userTeam_ != nullptr) userTeam_->SetTacticPreset(TacticPresetTypes::Balanced);
    // Comes last, so the match's actions are not heard before there are players to act on.
    game_input::SwitchToMatchEngine();
}

void MatchManager::FieldSides(MatchTeam home, MatchTeam away) {
    HomeSide().SetTeam(std::move(home));
    AwaySide().SetTeam(std::move(away));
    allPlayers_ = HomeSide().gamePlayers;
    allPlayers_.insert(allPlayers_.end(), AwaySide().gamePlayers.begin(), AwaySide().gamePlayers.end());
}

Task<> MatchManager::CreateReferees() {
    const std::shared_ptr<Material> kit = co_await Stage().RefereeKit();
    using Side = LinemanReferee::Side;
    referees_.push_back(std::make_unique<LinemanReferee>(RollReferee(refereeEntries_[0]), kit, Side::Near));
    referees_.push_back(std::make_unique<MiddleReferee>(RollReferee(refereeEntries_[1]), kit));
    referees_.push_back(std::make_unique<LinemanReferee>(RollReferee(refereeEntries_[2]), kit, Side::Far));
}

void MatchManager::BeginMatch() {
    // A draw of 1 gives team id 0, and a draw of 2 gives 1.
    kickOffTeamId_ = random::Range(1, 3) - 1;
    OriginateAll(*this);
    MatchBall().ResetBall(pitch::kCentreSpot);
    statistics_ = std::make_unique<StatisticsManager>(*this);
    setPieces_ = std::make_unique<SetPieces>(*this);
    scenes_ = std::make_unique<MatchSceneManager>(*this);
    event_manager::Trigger(MatchInitializationCompletedEvent{});

    PrePositionTeamsForKickOff();
    // The way from the line-up to the kick-off places was not run.
    statistics_->ResetPositions();
    Stage().FocusToBall();
}

void MatchManager::PrePositionTeamsForKickOff() {
    log::Info(log::kMatch, "[MatchManager] PrePositionTeamsForKickOff");
    LineUpForKickOff(*this);
    RunDuringMatch(CountDownToKickOff(*this));
}

void MatchManager::ClearMatch() {
    // Goes first, as a countdown still running reads the match and would trigger events for it.
    matchTasks_.CancelAll();
    // The helpers go in the reverse order of BeginMatch, while the players they may refer to still
    // exist.
    scenes_.reset();
    setPieces_.reset();
    statistics_.reset();
    generalInput_.reset();
    for (GameTeam* team : {&HomeSide(), &AwaySide()}) team->ClearAllInputListeners();
    userTeam_ = nullptr;
    if (IMatchStage* stage = Service<IMatchStage>::Find()) stage->ClearCameraTarget();

    referees_.clear();
    ResetMatchState();
    details_.reset();
}

void MatchManager::ResetMatchState() {
    log::Info(log::kMatch, "[MatchManager] ResetMatchState ()");
    status_ = MatchStatus::NotPlaying;
    // The holder and the joint list are emptied before the sides are, so neither points to a
    // player who has gone.
    MatchBall().holderPlayer = nullptr;
    MatchBall().ResetBall(pitch::kCentreSpot);
    allPlayers_.clear();
    HomeSide().Clear();
    AwaySide().Clear();
}

}  // namespace korvel::match
