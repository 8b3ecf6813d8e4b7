#include "match/players/player_base.h"

#include <limits>

#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "match/ball/ball.h"
#include "match/ball/ball_options.h"
#include "match/players/engine_settings.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"
#include "match/team/tactics.h"

namespace korvel::match {
namespace {

/// How long a chosen behaviour runs before the whole list is asked again (s).
constexpr float kBehaviourChangeOffset = 0.2f;
constexpr float kNoTimeOut = -1.0f;

/// Steps in a hundred in which a player decides nothing, by `AILevel`.
constexpr std::array kDifficultySkipRate{80, 45, 25, 5, 0};

}  // namespace

PlayerBase::PlayerBase(GameTeam* team, const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial,
                       BehaviourList behaviours)
    : matchPlayer_(matchPlayer),
      team_(team),
      context_(team != nullptr ? &team->Context() : nullptr),
      body_(&Scene::Instantiate(PlayerControllerTemplate::Current().PlayerController)),
      bodyHandle_(body_),
      controller_(body_->Get<IPlayerController>()),
      isGK_(matchPlayer.Position == Positions::GK),
      behaviours_(std::move(behaviours)) {
    for (const auto& behaviour : behaviours_) behaviour->SetBehaviour(*this, *context_);
    controller_->SetPlayer(matchPlayer.Number, *this, std::move(kitMaterial));
    controller_->SetPhysicsEnabled(false);
}

PlayerBase::~PlayerBase() {
    if (bodyHandle_) bodyHandle_->Destroy();
}

const std::string& PlayerBase::Name() const { return matchPlayer_.Player->Name; }

void PlayerBase::SetCaughtInOffside(bool isCaught) {
    caughtInOffside_ = isCaught;
    controller_->SetOffside(isCaught);
}

void PlayerBase::Behave(bool isInputControlled) {
    const TeamContext& context = Context();
    ProcessMovement(context.deltaTime);

    isInOffside_ = IsPositionOffside(Position(), *context.targetGoalNet, context.offsideLine);
    if (!isHoldingBall_) RandomizePositioningMistake();
    targetGoalNet_ = context.targetGoalNet->Position;
    toGoalXDirection_ = context.goalNet->Direction.x;
    fieldProgress_ = XPower(Position()) / context.fieldEndX;
    CurrentAct = Acts::Nothing;
    isInputControlled_ = isInputControlled;

    controller_->Up(context.deltaTime, context.matchStatus, *context.ball);
    controller_->SetHeadLook(context.deltaTime, HeadLookTarget(), 1.0f);
    chaserTarget_ = nullptr;
}

void PlayerBase::RandomizePositioningMistake() {
    if (nextPositioningMistake_ > Context().time) return;

    const EngineSettings& settings = EngineSettings::Current();
    nextPositioningMistake_ = Context().time + settings.PositioningMistakeUpdateInPerSeconds;
    const int spread = 101 - Random::Range(matchPlayer_.ActualPositioning, 100);
    const int x = Random::Range(-spread, spread);
    const int z = Random::Range(-spread, spread);
    positioningMistake_ = Vec3(x, 0, z) * settings.PositioningMistakeModifier;
}

Vec3 PlayerBase::HeadLookTarget() const {
    const PlayerBase* watched = Context().teamBehaviour == TeamBehaviour::Attacking ? chaserTarget_ : MarkingTarget;
    if (watched != nullptr) return watched->Position();
    return isHoldingBall_ ? Position() + Forward() * 10.0f + kUp * 2.0f : Context().ball->Position();
}

void PlayerBase::ProcessBehaviours() {
    const auto& blockers = EngineOptions_BallHitAnimations::Current().BlockBehavioursWhenThisClipsAreaPlaying;
    if (controller_->IsAnimationABlocker(blockers)) return;
    if (kDifficultySkipRate[Index(team_->Team.AILevel)] > Random::Range(0, 100)) return;
    if (RunForcedBehaviours()) return;

    if (NextBehaviour >= 0.0f && NextBehaviour < Context().time) activeBehaviour_ = nullptr;
    if (activeBehaviour_ == nullptr) return ScanBehaviours();

    if (controller_->IsDebuggerEnabled())
        Log::Info("[ProcessBehaviours] Active behaviour => {}", activeBehaviour_->Id());
    if (!activeBehaviour_->Behave(true)) activeBehaviour_ = nullptr;
}

bool PlayerBase::RunForcedBehaviours() {
    bool isAnyForced = false;
    for (const auto& behaviour : behaviours_) {
        if (!behaviour->ForceBehaviour) continue;
        isAnyForced = true;
        if (controller_->IsDebuggerEnabled()) Log::Info("[ProcessBehaviours] Forced behaviour => {}", behaviour->Id());
        behaviour->Behave(behaviour.get() == activeBehaviour_);
    }
    return isAnyForced;
}

void PlayerBase::ScanBehaviours() {
    for (const auto& behaviour : behaviours_) {
        if (!behaviour->Behave(false)) continue;
        activeBehaviour_ = behaviour.get();
        NextBehaviour = Context().time + kBehaviourChangeOffset;
        if (controller_->IsDebuggerEnabled()) {
            Log::Info("[ProcessBehaviours] Active behaviour changed to => {}", behaviour->Id());
        }
        return;
    }
}

void PlayerBase::ActivateBehaviour(BehaviourId id) {
    Log::Info("Activate behaviour {}", id);
    BaseBehaviour* behaviour = FindBehaviour(id);
    if (behaviour == nullptr) return Log::Info("Activate behaviour {} but not found in behaviour list.", id);

    activeBehaviour_ = behaviour;
    NextBehaviour = kNoTimeOut;
}

void PlayerBase::ResetBehaviours() {
    for (const auto& behaviour : behaviours_) behaviour->ForceBehaviour = false;
    activeBehaviour_ = nullptr;
    NextBehaviour = 0.0f;
}

BaseBehaviour* PlayerBase::FindBehaviour(BehaviourId id) const {
    const auto found = FindBy(behaviours_, id, &BaseBehaviour::Id);
    return found != behaviours_.end() ? found->get() : nullptr;
}

Vec3 PlayerBase::GetFieldPosition(TeamBehaviour situation, Vec3 ballPosition, const PlayerBase* markingTarget,
                                  float offsideLine) const {
    const TeamContext& context = Context();
    Vec3 place = team_->Team.TeamTactics->GetFieldPosition({.position = matchPlayer_.Position,
                                                            .preset = team_->Team.Preset(),
                                                            .teamBehaviour = situation,
                                                            .ballProgress = team_->BallProgress(),
                                                            .fieldEndX = context.fieldEndX,
                                                            .fieldEndY = context.fieldEndY,
                                                            .ballPosition = ballPosition,
                                                            .markingTarget = markingTarget,
                                                            .goalNet = *context.goalNet});
    if (IsPositionOffside(place + GoalDirection(), *context.targetGoalNet, offsideLine)) {
        place.x = offsideLine + context.targetGoalNet->Direction.x;
    }
    return context.KeepInField(place + positioningMistake_);
}

void PlayerBase::InstantStop() {
    Stop(std::numeric_limits<float>::infinity());
    controller_->Animator().SetFloat(PlayerAnimatorVariable::Horizontal, 0.0f);
    controller_->Animator().SetFloat(PlayerAnimatorVariable::Vertical, 0.0f);
}

void PlayerBase::FocusToBall(float deltaTime, const Ball& ball) {
    if (!isHoldingBall_) LookTo(deltaTime, ball.Position() - Position());
}

}  // namespace korvel::match
