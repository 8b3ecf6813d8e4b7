/*
 * Builds one side's players from its team data and steps them each frame. SetTeam clears the old
 * players, chooses the manager, fills the context and then creates the new players. Behave first
 * brings the context up to date, then runs inputs and manager, renews labels and markings about
 * once a second, and steps the players last, so that they decide on this frame's values. players_
 * owns the players, gamePlayers lists them, and both sides' contexts hold spans over that list, so
 * SyncLineUps must follow each change to it.
 */
#include "match/team/game_team.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/behaviours/goalkeeper/gk_settings.h"
#include "match/flow/match_events.h"
#include "match/flow/match_input.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_pause.h"
#include "match/flow/match_stage.h"
#include "match/manager_ai/tactic_manager.h"
#include "match/players/ranking.h"
#include "match/team/goal_net.h"
#include "match/team/tactics.h"

namespace korvel::match {
namespace {

/// Scaled seconds between two refreshes of the name labels and the markings.
constexpr float kNameRefreshInterval = 1.0f;
constexpr int kNamesShown = 2;
constexpr int kMarkersPerOpponent = 4;
constexpr float kKickLockTime = 0.1f;
/// A player who is out of play slides to a halt at this share of the usual rate.
constexpr float kDisabledBraking = 0.25f;

/// How far (m) beyond the lines a player can get: with the ball, and without it.
constexpr float kHolderRunOff = 1.0f;
// Half a metre short of the boards.
constexpr float kRunOff = pitch::kBoardsBeyondTouchLine - 0.5f;

/// A held ball stops at the lines, so its holder must not run on without it; and nobody runs through the boards.
void KeepOnTheGrass(const PlayerBase& player) {
    // The negative margin widens the allowed area beyond the lines instead of narrowing it.
    const Vec3 allowed = pitch::KeepInside(player.Position(), player.IsHoldingBall() ? -kHolderRunOff : -kRunOff);
    if (allowed != player.Position()) player.Body().SetInstantPosition(allowed);
}

PlayerList WithPhysics(PlayerSpan players) {
    PlayerList list;
    std::copy_if(players.begin(), players.end(), std::back_inserter(list), std::mem_fn(&PlayerBase::IsPhysicsEnabled));
    return list;
}

}  // namespace

GameTeam::GameTeam(MatchManager& match, int teamId) : teamId(teamId), match_(match) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
GameTeam::~GameTeam() = default;

void GameTeam::OnEnable() { event_manager::Subscribe(*this, &GameTeam::OnPlayerControlBall); }

void GameTeam::OnDisable() { event_manager::UnSubscribe(*this, &GameTeam::OnPlayerControlBall); }

// The event's own player is ignored: what counts is who holds the ball now. If that is a keeper
// who cannot be challenged, this side's players drop their current behaviours, whichever side he
// plays for.
void GameTeam::OnPlayerControlBall(const PlayerControlBallEvent&) {
    const PlayerBase* holder = match_.MatchBall().holderPlayer;
    if (holder == nullptr || !holder->IsGKUntouchable()) return;
    for (PlayerBase* player : gamePlayers) player->Decisions().ResetBehaviours();
}

// The preset is looked up on each call, so a change of tactics takes effect at the next one.
const BehaviourPreset& GameTeam::TacticSettings(TeamBehaviour teamBehaviour) const {
    return team.teamTactics->GetTacticSettings(team.Preset(), teamBehaviour);
}

void GameTeam::SetTacticPreset(TacticPresetTypes preset) {
    // Set before the event goes out, so that listeners who ask for the tactics get the new ones.
    team.tacticPresetType = preset;
    event_manager::Trigger(TeamChangedTactic{.team = this, .tacticPreset = preset});
}

void GameTeam::SetTeam(MatchTeam team) {
    log::Info(log::kMatch, "[GameTeam] Set Team to {}", team.team->teamName);
    // The old players go before the team data they were made from is replaced.
    Clear();
    // The parameter hides the member and is empty of use after the move; later steps read the
    // member.
    this->team = std::move(team);
    if (match_.UserTeam() == this) {
        tacticManager_ = std::make_unique<UserManager>();
    } else {
        tacticManager_ = std::make_unique<AIManagerHandler>(match_, *this);
    }

    // Assigning a whole new context puts the fields not named here, such as matchStatus and
    // restartSince, back to their defaults. The opponents may still be an empty list; their own
    // SetTeam fills it in through SyncLineUps.
    context_ = {.fieldEndX = MatchManager::kFieldEndX,
                .fieldEndY = MatchManager::kFieldEndY,
                .ball = &match_.MatchBall(),
                .goalNet = &match_.GoalOf(*this),
                .targetGoalNet = &match_.GoalOf(match_.OpponentOf(*this)),
                .opponents = match_.OpponentOf(*this).gamePlayers};
    CreatePlayers();
    // Only after the last player is added, because a growing vector may move its storage and leave
    // earlier spans dangling.
    SyncLineUps();
}

void GameTeam::CreatePlayers() {
    const KitEntry& kit = team.team->Kit(team.kit);
    const std::shared_ptr<Material> mainKit = Stage().OutfieldKit(kit);
    const std::shared_ptr<Material> gkKit = Stage().GoalkeeperKit(kit);

    for (const MatchPlayer& record : team.players) {
        auto player = Service<IPlayerFactory>::Get().CreatePlayer(*this, record,
                                                                  record.position == Positions::GK ? gkKit : mainKit);
        // A position the factory cannot make is logged and skipped. The side is then a player
        // short, but gamePlayers keeps its order and holds no null.
        if (!player) {
            log::Error(log::kMatch, "Position {} is not implemented.", ToString(record.position));
            continue;
        }
        log::Info(log::kMatch, "Created player {}", gamePlayers.size());
        // Taken before the move, which leaves the local pointer null.
        gamePlayers.push_back(player.get());
        players_.push_back(std::move(player));
    }
}

// The list is emptied and both contexts are updated before the players are destroyed, so that
// neither side's span still reaches them.
void GameTeam::Clear() {
    gamePlayers.clear();
    SyncLineUps();
    players_.clear();
}

// Assigns from right to left: first the opponents' view of this side, then this side's view of
// itself.
void GameTeam::SyncLineUps() { context_.teammates = match_.OpponentOf(*this).context_.opponents = gamePlayers; }

void GameTeam::Behave(TeamBehaviour situation, float teamDensityX) {
    context_.time = Time::Now();
    context_.deltaTime = Time::Delta();
    // Compares with the status of the previous step, so it must come before matchStatus is
    // overwritten. Only the change into waiting sets the time: a wait that begins at 12 s keeps 12
    // for as long as it lasts.
    if (match_.Status() == MatchStatus::WaitingForKickOff && context_.matchStatus != MatchStatus::WaitingForKickOff) {
        context_.restartSince = context_.time;
    }
    context_.matchStatus = match_.Status();
    context_.teamBehaviour = situation;
    context_.offsideLine = match_.OffsideLineOf(match_.OpponentOf(*this));
    context_.ourOffsideLine = match_.OffsideLineOf(*this);

    // Inputs run before the players are stepped, so a change of active player already counts in
    // this frame.
    for (const auto& listener : inputListeners_) {
        if (listener) listener->Update(context_.deltaTime);
    }
    teamDensity_ = teamDensityX;
    tacticManager_->Run();
    // Must precede UpdateMarkings, which uses it. The absolute value serves both ends: on a 100 m
    // pitch, a ball 25 m from the own goal line gives 0.25.
    ballProgress_ = std::abs(context_.goalNet->position.x - context_.ball->Position().x) / MatchManager::kFieldEndX;

    if (nextNameRefresh_ < context_.time) {
        nextNameRefresh_ = context_.time + kNameRefreshInterval;
        ShowNamesNearTheBall();
        UpdateMarkings();
    }
    for (PlayerBase* player : gamePlayers) StepPlayer(*player);
}

void GameTeam::StepPlayer(PlayerBase& player) {
    // A quarter of the frame time means a quarter of the braking: 0.02 s counts as 0.005 s.
    if (!player.IsPhysicsEnabled()) player.Stop(context_.deltaTime * kDisabledBraking);
    player.Behave(IsPlayerInputControlled(player));
    KeepOnTheGrass(player);
    // Such a player has still been kept within the limits above, but takes no decisions.
    if (!player.IsPhysicsEnabled() || player.HasPendingHit()) return;
    // A slide runs on real time, so a presser who went on deciding in a pause would try until he had won the ball.
    if (match_pause::IsPaused()) return;

    // The holder may act even when CanIMove refuses his side, but a freeze stops him as well.
    // Whoever may not act brakes at the full rate.
    const bool mayAct = player.IsHoldingBall() || match_.CanIMove(context_.teamBehaviour);
    if (mayAct && context_.matchStatus != MatchStatus::Freeze) {
        player.ProcessBehaviours();
    } else {
        player.Stop(context_.deltaTime);
    }
}

void GameTeam::ShowNamesNearTheBall() {
    const Ranking nearest(gamePlayers, Anybody, [this](const PlayerBase& player) {
        return Distance(player.Position(), context_.ball->BallPosition(player));
    });
    // Goes through all ranks, not just the first two, so that labels shown earlier are switched
    // off again.
    for (int rank = 0; rank < nearest.Size(); ++rank) nearest[rank].player->Labels().SetUI(rank < kNamesShown);
}

// Markers and targets are two different things: an opponent can have several markers, but each of
// our players has at most one target. The most advanced opponents choose first. If the first gets
// options A and B, A takes him; if the next gets A and C, A is already taken and C takes him. When
// all his options are taken, an opponent has markers but is nobody's target.
void GameTeam::UpdateMarkings() {
    for (PlayerBase* player : gamePlayers) player->Marks().markingTarget = nullptr;
    for (PlayerBase* opponent : context_.opponents) opponent->Marks().ClearMarkers();

    const PlayerList candidates = WithPhysics(gamePlayers);
    const Ranking threats(
        context_.opponents, [](const PlayerBase& opponent) { return !opponent.IsGK() && opponent.IsPhysicsEnabled(); },
        [](const PlayerBase& opponent) { return -opponent.PlayerFieldProgress(); });
    for (PlayerBase* threat : threats.First(threats.Size())) {
        const PlayerList options =
            PlayerBase::BestOptionsToTargetPlayer(*threat, candidates, ballProgress_, kMarkersPerOpponent);
        for (PlayerBase* option : options) threat->Marks().AddMarker(*option);
        const auto free = std::find_if(options.begin(), options.end(),
                                       [](const PlayerBase* option) { return !option->Marks().markingTarget; });
        if (free != options.end()) (*free)->Marks().markingTarget = threat;
    }

    // The keeper was left out of the threats. He gets all candidates as markers, without the limit
    // of four, and becomes nobody's target.
    const auto keeper =
        std::find_if(context_.opponents.begin(), context_.opponents.end(), std::mem_fn(&PlayerBase::IsGK));
    if (keeper == context_.opponents.end()) return;
    for (PlayerBase* candidate : candidates) candidate->Marks().AddMarker(**keeper);
}

void GameTeam::KeepPlayerBehavioursForAShortTime() {
    // Overwrites whatever time was set: at 30 s, the next decision comes at 30.1 s.
    for (PlayerBase* player : gamePlayers) player->Decisions().nextBehaviour = Time::Now() + kKickLockTime;
}

// Works on the context of the last Behave and needs SetTeam to have run, since it reads the ball
// from there. With a limit of 5 s, a wait that began at 40 s is overdue from 45 s on, that moment
// included.
GameTeam::UserRestart GameTeam::UserRestartState() const {
    const PlayerBase* taker = context_.ball->holderPlayer;
    const bool isUsersRestart = context_.matchStatus == MatchStatus::WaitingForKickOff && taker != nullptr &&
                                taker->Team() == this && IsPlayerInputControlled(*taker);
    if (!isUsersRestart) return UserRestart::None;
    const bool isOverdue = context_.time >= context_.restartSince + GKSettings::Current().userRestartTimeLimit;
    return isOverdue ? UserRestart::Overdue : UserRestart::Awaited;
}

bool GameTeam::IsPlayerInputControlled(const PlayerBase& player) const {
    return std::any_of(inputListeners_.begin(), inputListeners_.end(),
                       [&](const auto& listener) { return listener && listener->ActivePlayer() == &player; });
}

// Valid slots are 0 to 3. A wrong index is logged and refused, and the caller then does nothing.
bool GameTeam::CheckListenerIndex(std::string_view operation, int playerIndex) {
    if (playerIndex >= 0 && playerIndex < kMaxInputListeners) return true;
    log::Error(log::kMatch, "[GameTeam] {} failed. Player Index cannot be bigger than {}, but given is {}", operation,
               kMaxInputListeners - 1, playerIndex);
    return false;
}

void GameTeam::AddInputListener(int playerIndex) {
    if (!CheckListenerIndex("AddInputListener", playerIndex)) return;
    // The old listener of this slot is destroyed before its successor is made, so the two do not
    // exist side by side.
    RemoveInputListener(playerIndex);
    inputListeners_[playerIndex] = Service<IMatchInputFactory>::Get().CreateTeamInput(playerIndex, *this);
    log::Info(log::kMatch, "[GameTeam] Input listener added to the team.");
}

// Removing from an empty slot does nothing.
void GameTeam::RemoveInputListener(int playerIndex) {
    if (CheckListenerIndex("RemoveInputListener", playerIndex)) inputListeners_[playerIndex].reset();
}

void GameTeam::ClearAllInputListeners() {
    for (auto& listener : inputListeners_) listener.reset();
}

}  // namespace korvel::match
