#include "match/team/game_team.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_input.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_pause.h"
#include "match/flow/match_stage.h"
#include "match/manager_ai/tactic_manager.h"
#include "match/players/ranking.h"
#include "match/team/gk_settings.h"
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
constexpr float kRunOff = Pitch::kBoardsBeyondTouchLine - 0.5f;

/// A held ball stops at the lines, so its holder must not run on without it; and nobody runs through the boards.
void KeepOnTheGrass(const PlayerBase& player) {
    const Vec3 allowed = Pitch::KeepInside(player.Position(), player.IsHoldingBall() ? -kHolderRunOff : -kRunOff);
    if (allowed != player.Position()) player.Body().SetInstantPosition(allowed);
}

PlayerList WithPhysics(PlayerSpan players) {
    PlayerList list;
    std::copy_if(players.begin(), players.end(), std::back_inserter(list), std::mem_fn(&PlayerBase::IsPhysicsEnabled));
    return list;
}

}  // namespace

GameTeam::GameTeam(MatchManager& match, int teamId) : TeamId(teamId), match_(match) {}

GameTeam::~GameTeam() = default;

void GameTeam::OnEnable() { EventManager::Subscribe(*this, &GameTeam::OnPlayerControlBall); }

void GameTeam::OnDisable() { EventManager::UnSubscribe(*this, &GameTeam::OnPlayerControlBall); }

void GameTeam::OnPlayerControlBall(const PlayerControlBallEvent&) {
    const PlayerBase* holder = match_.ball->HolderPlayer;
    if (holder == nullptr || !holder->IsGKUntouchable()) return;
    for (PlayerBase* player : GamePlayers) player->Decisions().ResetBehaviours();
}

const BehaviourPreset& GameTeam::TacticSettings(TeamBehaviour teamBehaviour) const {
    return Team.TeamTactics->GetTacticSettings(Team.Preset(), teamBehaviour);
}

void GameTeam::SetTacticPreset(TacticPresetTypes preset) {
    Team.TacticPresetType = preset;
    EventManager::Trigger(TeamChangedTactic{.Team = this, .TacticPreset = preset});
}

void GameTeam::SetTeam(MatchTeam team) {
    Log::Info("[GameTeam] Set Team to {}", team.Team->TeamName);
    Clear();
    Team = std::move(team);
    if (match_.UserTeam() == this) {
        tacticManager_ = std::make_unique<UserManager>();
    } else {
        tacticManager_ = std::make_unique<AIManagerHandler>(match_, *this);
    }

    context_ = {.fieldEndX = MatchManager::fieldEndX,
                .fieldEndY = MatchManager::fieldEndY,
                .ball = match_.ball,
                .goalNet = &match_.GoalOf(*this),
                .targetGoalNet = &match_.GoalOf(match_.OpponentOf(*this)),
                .opponents = match_.OpponentOf(*this).GamePlayers};
    CreatePlayers();
    SyncLineUps();
}

void GameTeam::CreatePlayers() {
    const KitEntry& kit = Team.Kit ? Team.Team->AwayKit : Team.Team->HomeKit;
    const std::shared_ptr<Material> mainKit = Stage().OutfieldKit(kit);
    const std::shared_ptr<Material> gkKit = Stage().GoalkeeperKit(kit);

    for (const MatchPlayer& record : Team.Players) {
        auto player = Service<IPlayerFactory>::Get().CreatePlayer(*this, record,
                                                                  record.Position == Positions::GK ? gkKit : mainKit);
        if (!player) {
            Log::Error("Position {} is not implemented.", ToString(record.Position));
            continue;
        }
        Log::Info("Created player {}", GamePlayers.size());
        GamePlayers.push_back(player.get());
        players_.push_back(std::move(player));
    }
}

void GameTeam::Clear() {
    GamePlayers.clear();
    SyncLineUps();
    players_.clear();
}

void GameTeam::SyncLineUps() { context_.teammates = match_.OpponentOf(*this).context_.opponents = GamePlayers; }

void GameTeam::Behave(TeamBehaviour situation, float teamDensityX) {
    context_.time = Time::Now();
    context_.deltaTime = Time::Delta();
    if (match_.MatchFlags == MatchStatus::WaitingForKickOff && context_.matchStatus != MatchStatus::WaitingForKickOff) {
        context_.restartSince = context_.time;
    }
    context_.matchStatus = match_.MatchFlags;
    context_.teamBehaviour = situation;
    context_.offsideLine = match_.OffsideLineOf(match_.OpponentOf(*this));
    context_.ourOffsideLine = match_.OffsideLineOf(*this);

    for (const auto& listener : inputListeners_) {
        if (listener) listener->Update(context_.deltaTime);
    }
    teamDensity_ = teamDensityX;
    tacticManager_->Run();
    ballProgress_ = std::abs(context_.goalNet->Position.x - context_.ball->Position().x) / MatchManager::fieldEndX;

    if (nextNameRefresh_ < context_.time) {
        nextNameRefresh_ = context_.time + kNameRefreshInterval;
        ShowNamesNearTheBall();
        UpdateMarkings();
    }
    for (PlayerBase* player : GamePlayers) StepPlayer(*player);
}

void GameTeam::StepPlayer(PlayerBase& player) {
    if (!player.IsPhysicsEnabled()) player.Stop(context_.deltaTime * kDisabledBraking);
    player.Behave(IsPlayerInputControlled(player));
    KeepOnTheGrass(player);
    if (!player.IsPhysicsEnabled() || player.HasPendingHit()) return;
    // A slide runs on real time, so a presser who went on deciding in a pause would try until he had won the ball.
    if (MatchPause::IsPaused()) return;

    const bool mayAct = player.IsHoldingBall() || match_.CanIMove(context_.teamBehaviour);
    if (mayAct && context_.matchStatus != MatchStatus::Freeze) {
        player.ProcessBehaviours();
    } else {
        player.Stop(context_.deltaTime);
    }
}

void GameTeam::ShowNamesNearTheBall() {
    const Ranking nearest(GamePlayers, Anybody, [this](const PlayerBase& player) {
        return Distance(player.Position(), context_.ball->BallPosition(player));
    });
    for (int rank = 0; rank < nearest.Size(); ++rank) nearest[rank].player->Labels().SetUI(rank < kNamesShown);
}

void GameTeam::UpdateMarkings() {
    for (PlayerBase* player : GamePlayers) player->Marks().MarkingTarget = nullptr;
    for (PlayerBase* opponent : context_.opponents) opponent->Marks().ClearMarkers();

    const PlayerList candidates = WithPhysics(GamePlayers);
    const Ranking threats(
        context_.opponents, [](const PlayerBase& opponent) { return !opponent.IsGK() && opponent.IsPhysicsEnabled(); },
        [](const PlayerBase& opponent) { return -opponent.PlayerFieldProgress(); });
    for (PlayerBase* threat : threats.First(threats.Size())) {
        const PlayerList options =
            PlayerBase::BestOptionsToTargetPlayer(*threat, candidates, ballProgress_, kMarkersPerOpponent);
        for (PlayerBase* option : options) threat->Marks().AddMarker(*option);
        const auto free = std::find_if(options.begin(), options.end(),
                                       [](const PlayerBase* option) { return !option->Marks().MarkingTarget; });
        if (free != options.end()) (*free)->Marks().MarkingTarget = threat;
    }

    const auto keeper =
        std::find_if(context_.opponents.begin(), context_.opponents.end(), std::mem_fn(&PlayerBase::IsGK));
    if (keeper == context_.opponents.end()) return;
    for (PlayerBase* candidate : candidates) candidate->Marks().AddMarker(**keeper);
}

void GameTeam::KeepPlayerBehavioursForAShortTime() {
    for (PlayerBase* player : GamePlayers) player->Decisions().NextBehaviour = Time::Now() + kKickLockTime;
}

GameTeam::UserRestart GameTeam::UserRestartState() const {
    const PlayerBase* taker = context_.ball->HolderPlayer;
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

bool GameTeam::CheckListenerIndex(std::string_view operation, int playerIndex) {
    if (playerIndex >= 0 && playerIndex < kMaxInputListeners) return true;
    Log::Error("[GameTeam] {} failed. Player Index cannot be bigger than {}, but given is {}", operation,
               kMaxInputListeners - 1, playerIndex);
    return false;
}

void GameTeam::AddInputListener(int playerIndex) {
    if (!CheckListenerIndex("AddInputListener", playerIndex)) return;
    RemoveInputListener(playerIndex);
    inputListeners_[playerIndex] = Service<IMatchInputFactory>::Get().CreateTeamInput(playerIndex, *this);
    Log::Info("[GameTeam] Input listener added to the team.");
}

void GameTeam::RemoveInputListener(int playerIndex) {
    if (CheckListenerIndex("RemoveInputListener", playerIndex)) inputListeners_[playerIndex].reset();
}

void GameTeam::ClearAllInputListeners() {
    for (auto& listener : inputListeners_) listener.reset();
}

}  // namespace korvel::match
