#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "match/flow/match_team.h"
#include "match/players/team_context.h"

namespace korvel::match {

class IManager;
class ITeamInput;
class MatchManager;
class PlayerBase;
struct BehaviourPreset;
struct PlayerControlBallEvent;

/// One side on the pitch: it builds its eleven players, runs them each frame and shares out the marking.
class GameTeam : public Component {
public:
    /// 0 for the home side, 1 for the away side.
    GameTeam(MatchManager& match, int teamId);
    ~GameTeam() override;

    const int teamId;
    MatchTeam team;
    /// In the order of the formation, the goalkeeper first. Empty outside a match; no entry is null.
    std::vector<PlayerBase*> gamePlayers;

    /// What this frame's step works with.
    const TeamContext& Context() const { return context_; }
    /// The x around which the side's play is centred.
    float TeamDensity() const { return teamDensity_; }
    /// 0 with the ball on the own goal line, 1 with it on the other.
    float BallProgress() const { return ballProgress_; }
    /// The tactics of the side's present preset for a situation.
    const BehaviourPreset& TacticSettings(TeamBehaviour teamBehaviour) const;
    /// Changes the preset and announces it.
    void SetTacticPreset(TacticPresetTypes preset);

    void SetTeam(MatchTeam team);
    /// Disposes of the players.
    void Clear();

    void Behave(TeamBehaviour situation, float teamDensityX);
    /// Has everybody stay with what he is doing for a tenth of a second, while a kick gets under way.
    void KeepPlayerBehavioursForAShortTime();

    bool IsPlayerInputControlled(const PlayerBase& player) const;
    /// Whether the match waits for the user to take a restart of this side, and whether it has waited long enough.
    enum class UserRestart { None, Awaited, Overdue };
    UserRestart UserRestartState() const;
    void AddInputListener(int playerIndex);
    void RemoveInputListener(int playerIndex);
    void ClearAllInputListeners();

private:
    static constexpr int kMaxInputListeners = 4;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerControlBall(const PlayerControlBallEvent& event);

    static bool CheckListenerIndex(std::string_view operation, int playerIndex);

    void CreatePlayers();
    /// Points both sides' contexts at this side's present players.
    void SyncLineUps();
    void StepPlayer(PlayerBase& player);
    void ShowNamesNearTheBall();
    void UpdateMarkings();

    MatchManager& match_;
    std::vector<std::unique_ptr<PlayerBase>> players_;
    std::unique_ptr<IManager> tacticManager_;
    std::array<std::unique_ptr<ITeamInput>, kMaxInputListeners> inputListeners_;
    TeamContext context_;
    float teamDensity_ = 0.0f;
    float ballProgress_ = 0.0f;
    float nextNameRefresh_ = 0.0f;
};

}  // namespace korvel::match
