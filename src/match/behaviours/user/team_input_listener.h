#pragma once

#include "foundation/input/input_listener.h"
#include "match/flow/match_input.h"
#include "match/players/player_base.h"

namespace korvel::behaviours {

/// Turns the user's actions into commands for the one footballer he controls, and decides who that is.
class TeamInputListener : public InputListener, public match::ITeamInput {
public:
    /// A stick pushed less far than this stops the player.
    static constexpr float kMoveDeadzone = 0.3f;

    TeamInputListener(int playerIndex, match::GameTeam& gameTeam);
    ~TeamInputListener() override;

    void Update(float deltaTime) override;
    match::PlayerBase* ActivePlayer() const override { return activePlayer_; }

private:
    using Command = bool (TeamInputListener::*)(const InputContext&);

    /// Registers a handler that only hears its action while the match runs and the player is on his feet.
    void RegisterCommand(std::string_view actionId, Command command);

    bool MoveInput(const InputContext& input);
    bool ChangePlayerInput(const InputContext& input);
    bool PassInput(const InputContext& input);
    bool ThroughtPass(const InputContext& input);
    bool TackleInput(const InputContext& input);
    bool ShootInput(const InputContext& input);
    bool CrossInput(const InputContext& input);
    bool UpdateTactic(bool increase);

    void ActivatePlayerBehaviour(match::BehaviourId id);
    void DectivatePlayerBehaviour(match::BehaviourId id);

    bool IsPlayerUsable() const { return activePlayer_ != nullptr && activePlayer_->IsPhysicsEnabled(); }
    bool IsCarryingOutACommand() const;
    match::PlayerBase* OutfieldHolder() const;
    match::PlayerBase* BestTackler() const;
    match::PlayerBase* BestChaser() const;
    void AssignPlayer();
    void SetActivePlayer(match::PlayerBase* player);

    void Aim(Vec3 direction);
    void Steer(float deltaTime, Vec3 direction);

    match::GameTeam& gameTeam_;
    match::PlayerBase* activePlayer_ = nullptr;
    Vec2 stick_{0.0f};
    Vec3 lastValidDirection_{0.0f};
    /// The object of the arrow over `activePlayer_`.
    Handle<Object> pointer_;
};

/// Makes the listeners of a match: the user's side, and the pause action.
class MatchInputFactory : public match::IMatchInputFactory {
public:
    std::unique_ptr<match::ITeamInput> CreateTeamInput(int playerIndex, match::GameTeam& team) override;
    std::unique_ptr<match::IPauseInput> CreatePauseInput() override;
};

}  // namespace korvel::behaviours
