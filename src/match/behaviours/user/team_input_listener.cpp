/*
 * Turns input actions into behaviour commands and movement for one footballer. The handlers run
 * when an action fires: they store the stick or trigger a behaviour on the player under control.
 * Update settles who that player is, moves control to an outfield teammate who has the ball, and
 * aims and steers with the stored stick. Both paths meet in activePlayer_ and stick_, and an input
 * behaviour under way blocks new commands and steering. A separate listener handles pausing, which
 * needs no player.
 */
#include "match/behaviours/user/team_input_listener.h"

#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "foundation/input/game_input.h"
#include "match/ball/ball.h"
#include "match/behaviours/offball/ball_chasing.h"
#include "match/behaviours/offball/tackling.h"
#include "match/flow/match_pause.h"
#include "match/flow/match_stage.h"
#include "match/players/ranking.h"
#include "match/team/game_team.h"

namespace korvel::behaviours {
namespace {

using namespace match;

/// A stick pushed less far than this does not change the aim.
constexpr float kAimDeadzone = 0.2f;

bool IsDown(const InputContext& input) { return input.ReadFloat() == 1.0f; }

// Steer stops the player below a deflection of 0.3, so in practice Relax covers 0.3 up to 0.5.
// Exactly 0.5 is already Normal, and exactly 0.75 is already BestHeCanDo.
MovementType EffortFor(float deflection) {
    if (deflection < 0.5f) return MovementType::Relax;
    return deflection < 0.75f ? MovementType::Normal : MovementType::BestHeCanDo;
}

/// Of the outfield players other than `except` who qualify, the first with the lowest cost; null if none does.
PlayerBase* Cheapest(const GameTeam& team, const PlayerBase* except, auto qualifies, auto cost) {
    const auto isCandidate = [&](const PlayerBase& player) {
        return !player.IsGK() && &player != except && qualifies(player);
    };
    return Ranking(team.gamePlayers, isCandidate, cost).First();
}

auto IsRunning(BehaviourId id) {
    return [id](const PlayerBase& player) { return player.Decisions().IsRunning(id); };
}

class GeneralUserInput : public InputListener, public IPauseInput, public Trackable {
public:
    GeneralUserInput() : InputListener(game_input::kMatchEngineMap) {
        RegisterAction("Pause", [](const InputContext&) {
            match_pause::Pause();
            return true;
        });
        device::PutAside().Connect(*this, &PauseWhilePlaying);
    }

private:
    /// Nobody plays a match that nobody can see: it pauses wherever the pause button would, and waits in the pause
    /// menu for the player to come back and resume it.
    static void PauseWhilePlaying() {
        // Pause() also resumes a paused match, so without the IsPaused check putting the device
        // aside in the pause menu would set play going again.
        if (game_input::ActiveMap() == game_input::kMatchEngineMap && !match_pause::IsPaused()) match_pause::Pause();
    }
};

}  // namespace

TeamInputListener::TeamInputListener(int playerIndex, GameTeam& gameTeam)
    : InputListener(game_input::kMatchEngineMap, playerIndex),
      gameTeam_(gameTeam),
      pointer_(&scene::Instantiate("UI/InputPointer")) {
    // Move, ChangePlayer and Tackle are plain actions because RegisterCommand would hold them back
    // where they must act: the stick is recorded during a pause, a change is possible with no
    // usable player, and the release of the tackle button counts in mid-slide.
    RegisterAction("Move", &TeamInputListener::MoveInput);
    RegisterAction("ChangePlayer", &TeamInputListener::ChangePlayerInput);
    RegisterCommand("Pass", &TeamInputListener::PassInput);
    RegisterCommand("ThroughtPass", &TeamInputListener::ThroughtPass);
    RegisterAction("Tackle", &TeamInputListener::TackleInput);
    RegisterCommand("Shoot", &TeamInputListener::ShootInput);
    RegisterCommand("Cross", &TeamInputListener::CrossInput);
    RegisterAction("ChangeTacticHigh", [this](const InputContext&) { return UpdateTactic(true); });
    RegisterAction("ChangeTacticLow", [this](const InputContext&) { return UpdateTactic(false); });
    log::Info(log::kBehaviours, "Team Input Listener Created.");
}

TeamInputListener::~TeamInputListener() {
    if (pointer_) pointer_->Destroy();
}

void TeamInputListener::RegisterCommand(std::string_view actionId, Command command) {
    RegisterAction(actionId, [this, command](const InputContext& input) {
        // A pause yields false, and an unusable player yields true without running the command.
        // The command handlers therefore use activePlayer_ with no null check of their own.
        if (match_pause::IsPaused()) return false;
        return !IsPlayerUsable() || (this->*command)(input);
    });
}

bool TeamInputListener::MoveInput(const InputContext& input) {
    // Kept whatever state the game is in: a key reports only its changes, so one that is missed stays missed.
    stick_ = input.ReadVector();
    return !match_pause::IsPaused();
}

bool TeamInputListener::ChangePlayerInput(const InputContext& input) {
    if (match_pause::IsPaused()) return false;
    if (IsDown(input)) {
        log::Info(log::kBehaviours, "[TeamInputListener] Change Player");
        AssignPlayer();
    }
    return true;
}

bool TeamInputListener::PassInput(const InputContext& input) {
    if (IsDown(input)) ActivatePlayerBehaviour(BehaviourId::InputShortPassBehaviour);
    return true;
}

bool TeamInputListener::ThroughtPass(const InputContext&) {
    if (!activePlayer_->IsHoldingBall()) return false;
    ActivatePlayerBehaviour(BehaviourId::InputThroughtPassBehaviour);
    return true;
}

bool TeamInputListener::TackleInput(const InputContext& input) {
    if (match_pause::IsPaused()) return false;
    // The button is mostly let go in mid-slide. Were that missed, he would get up and hunt on, deaf to the stick.
    if (input.IsPressed() ? !IsPlayerUsable() : activePlayer_ == nullptr) return true;
    if (activePlayer_->IsHoldingBall()) return false;
    log::Info(log::kBehaviours, "[TackleInput] Tackle {}", input.IsPressed() ? "on" : "off");
    if (input.IsPressed()) {
        ActivatePlayerBehaviour(BehaviourId::InputTackleBehaviour);
    } else {
        DectivatePlayerBehaviour(BehaviourId::InputTackleBehaviour);
    }
    return true;
}

bool TeamInputListener::ShootInput(const InputContext& input) {
    if (IsDown(input)) ActivatePlayerBehaviour(BehaviourId::InputShootBehaviour);
    return true;
}

bool TeamInputListener::CrossInput(const InputContext& input) {
    if (!IsDown(input) || !activePlayer_->IsHoldingBall()) return false;
    ActivatePlayerBehaviour(BehaviourId::InputCrossBehaviour);
    return true;
}

bool TeamInputListener::UpdateTactic(bool increase) {
    constexpr int kCount = kEnumCount<TacticPresetTypes>;
    // Adding kCount keeps the sum from going negative, as % in C++ would give a negative
    // remainder. With five presets, lowering from 0 gives (0 - 1 + 5) % 5 = 4, and raising from 4
    // gives (4 + 1 + 5) % 5 = 0.
    const int next = (Index(gameTeam_.team.Preset()) + (increase ? 1 : -1) + kCount) % kCount;
    gameTeam_.SetTacticPreset(static_cast<TacticPresetTypes>(next));
    return true;
}

bool TeamInputListener::IsCarryingOutACommand() const {
    BaseBehaviour* active = activePlayer_->Decisions().ActiveBehaviour();
    return active != nullptr && active->AsInput() != nullptr;
}

void TeamInputListener::ActivatePlayerBehaviour(BehaviourId id) {
    // A command given while another is under way is dropped, not queued.
    if (IsCarryingOutACommand()) return;
    // The flag is set before activation, so the behaviour finds it raised when it starts. The
    // player must have an input behaviour with this id, as neither lookup is tested for null.
    activePlayer_->Decisions().FindBehaviour(id)->AsInput()->isTriggered = true;
    log::Info(log::kBehaviours, "[TeamInputListener]{}", id);
    activePlayer_->Decisions().ActivateBehaviour(id);
}

void TeamInputListener::DectivatePlayerBehaviour(BehaviourId id) {
    activePlayer_->Decisions().FindBehaviour(id)->AsInput()->isTriggered = false;
    activePlayer_->Decisions().ResetBehaviours();
}

// Gives null for a loose ball, an opponent's ball and our own goalkeeper's ball, so control does
// not pass to the keeper this way.
PlayerBase* TeamInputListener::OutfieldHolder() const {
    PlayerBase* holder = gameTeam_.Context().ball->holderPlayer;
    return holder != nullptr && holder->Team() == &gameTeam_ && !holder->IsGK() ? holder : nullptr;
}

PlayerBase* TeamInputListener::BestTackler() const {
    const auto effort = [](const PlayerBase& player) {
        // The cast relies on the IsRunning filter below, which admits just the players whose
        // TryToTackleBehaviour is running. The lowest effort index wins.
        return Index(static_cast<const TryToTackleBehaviour*>(player.Decisions().ActiveBehaviour())->Effort());
    };
    return Cheapest(gameTeam_, activePlayer_, IsRunning(BehaviourId::TryToTackleBehaviour), effort);
}

PlayerBase* TeamInputListener::BestChaser() const {
    const auto ownEstimate = [](const PlayerBase& player) {
        return player.Decisions().ActiveChase()->ChasingDistance();
    };
    const auto wayToBall = &BallChasingBehaviour::BallChasingDistance;
    const auto isChasing = [](const PlayerBase& player) { return player.Decisions().ActiveChase() != nullptr; };
    const auto isReceiver = IsRunning(BehaviourId::BallChasingWithoutCondition);

    // Three rounds: players chasing without condition, by their own estimate; then players with an
    // active chase, by their way to the ball; then anybody. Null is left only when there is no
    // other outfield player.
    if (PlayerBase* receiver = Cheapest(gameTeam_, activePlayer_, isReceiver, ownEstimate)) return receiver;
    if (PlayerBase* chaser = Cheapest(gameTeam_, activePlayer_, isChasing, wayToBall)) return chaser;
    return Cheapest(gameTeam_, activePlayer_, Anybody, wayToBall);
}

void TeamInputListener::AssignPlayer() {
    if (PlayerBase* holder = OutfieldHolder()) return SetActivePlayer(holder);

    const GameTeam* holderTeam = gameTeam_.Context().ball->HolderTeam();
    // A loose ball and one held by our own goalkeeper both leave this false, so the choice then
    // falls on a chaser instead of a tackler. If nobody is found, the present player stays under
    // control.
    const bool isOpponentOnTheBall = holderTeam != nullptr && holderTeam != &gameTeam_;
    if (PlayerBase* best = isOpponentOnTheBall ? BestTackler() : BestChaser()) SetActivePlayer(best);
}

void TeamInputListener::SetActivePlayer(PlayerBase* player) {
    if (player == activePlayer_) return;
    activePlayer_ = player;
    log::Info(log::kBehaviours, "Assigned active player: {}", player->Name());
}

void TeamInputListener::Update(float deltaTime) {
    if (activePlayer_ == nullptr) {
        log::Info(log::kBehaviours,
                  "[TeamInputListener] Input listener doesnt have a player. Looking for a player to control.");
        AssignPlayer();
    }
    if (PlayerBase* holder = OutfieldHolder()) SetActivePlayer(holder);
    if (activePlayer_ == nullptr) return;

    // While his physics is off the stick counts as centred. stick_ itself is kept, so a push still
    // held takes effect again once he is usable.
    const Vec3 onScreen = IsPlayerUsable() ? Vec3(stick_.x, 0.0f, stick_.y) : Vec3(0.0f);
    const Vec3 direction = match::Stage().CameraHeading() * onScreen;
    Aim(direction);
    Steer(deltaTime, direction);
    if (pointer_) pointer_->Get<match::IPlayerPointer>()->Follow(activePlayer_->Body().BodyObject());
}

void TeamInputListener::Aim(Vec3 direction) {
    // A push between 0.2 and 0.3 turns the aim but does not move him: 0.25 is over this limit and
    // under kMoveDeadzone.
    if (Length(direction) > kAimDeadzone) lastValidDirection_ = direction;
    // The direction starts at zero, so before the first real push the way the player faces stands
    // in for it.
    if (Length(lastValidDirection_) < kAimDeadzone) lastValidDirection_ = activePlayer_->Forward();

    for (const auto& behaviour : activePlayer_->Decisions().Behaviours()) {
        if (IInputBehaviour* command = behaviour->AsInput()) command->inputDirection = lastValidDirection_;
    }
}

void TeamInputListener::Steer(float deltaTime, Vec3 direction) {
    PlayerBase& player = *activePlayer_;
    const bool isTakingARestart =
        player.IsHoldingBall() && !HasFlag(gameTeam_.Context().matchStatus, MatchStatus::Playing);
    // At a restart the holder turns with the stick even while a command is active, because this
    // comes before the command check.
    if (isTakingARestart && player.IsPhysicsEnabled()) player.LookTo(deltaTime, direction);
    // An input behaviour under way owns the movement; Stop or MoveTo here would work against it.
    if (IsCarryingOutACommand()) return;

    const float deflection = Length(direction);
    if (deflection < kMoveDeadzone) return player.Stop(deltaTime);
    // The target is always 2 units ahead, and the deflection sets the effort: at 0.6 he moves at
    // Normal. Normalizing cannot meet a zero vector, since shorter pushes have returned above.
    player.MoveTo(deltaTime, player.Position() + 2.0f * Normalized(direction), true, EffortFor(deflection));
}

std::unique_ptr<ITeamInput> MatchInputFactory::CreateTeamInput(int playerIndex, GameTeam& team) {
    return std::make_unique<TeamInputListener>(playerIndex, team);
}

std::unique_ptr<IPauseInput> MatchInputFactory::CreatePauseInput() { return std::make_unique<GeneralUserInput>(); }

}  // namespace korvel::behaviours
