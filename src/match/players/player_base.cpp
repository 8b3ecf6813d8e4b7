/*
 * Gives a person on the pitch his body and keeps what he knows about play current. Behave moves
 * him, refreshes the cached direction, progress and offside values and clears the current act;
 * ProcessBehaviours can then choose a new one. GetFieldPosition builds on those cached values and
 * the side's tactics. A referee has no side, so nothing that goes through Context() may be called
 * on him.
 */
#include "match/players/player_base.h"

#include <limits>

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

/// Steps in a hundred in which a player decides nothing, by `AILevel`.
constexpr std::array kDifficultySkipRate{80, 45, 25, 5, 0};

}  // namespace

PlayerBase::PlayerBase(GameTeam* team, const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial,
                       BehaviourList behaviours)
    : matchPlayer_(matchPlayer),
      team_(team),
      context_(team != nullptr ? &team->Context() : nullptr),
      body_(&scene::Instantiate(PlayerControllerTemplate::Current().playerController)),
      bodyHandle_(body_),
      controller_(body_->Get<IPlayerController>()),
      isGK_(matchPlayer.position == Positions::GK),
      decisions_(std::move(behaviours)) {
    // This dereferences context_, which is null without a team; a referee gets by because his
    // behaviour list is empty.
    for (const auto& behaviour : decisions_.Behaviours()) behaviour->SetBehaviour(*this, *context_);
    controller_->SetPlayer(matchPlayer.number, *this, std::move(kitMaterial));
    controller_->SetPhysicsEnabled(false);
}

PlayerBase::~PlayerBase() {
    if (bodyHandle_) bodyHandle_->Destroy();
}

const std::string& PlayerBase::Name() const { return matchPlayer_.player->name; }

// The flag lasts until the next call: Behave refreshes isInOffside_ but leaves this one alone.
void PlayerBase::SetCaughtInOffside(bool isCaught) {
    caughtInOffside_ = isCaught;
    controller_->SetOffside(isCaught);
}

void PlayerBase::Behave(bool isInputControlled) {
    const TeamContext& context = Context();
    // Movement comes first, so that the offside test, field progress and head look below use his
    // new position.
    ProcessMovement(context.deltaTime);

    isInOffside_ = IsPositionOffside(Position(), *context.targetGoalNet, context.offsideLine);
    if (!isHoldingBall_) RandomizePositioningMistake();
    targetGoalNet_ = context.targetGoalNet->position;
    toGoalXDirection_ = context.goalNet->direction.x;
    fieldProgress_ = XPower(Position()) / context.fieldEndX;
    // ProcessBehaviours can return early, and the act then stays Nothing instead of repeating the
    // previous step's.
    decisions_.currentAct = Acts::Nothing;
    isInputControlled_ = isInputControlled;

    controller_->Up(context.deltaTime, context.matchStatus, *context.ball);
    controller_->SetHeadLook(context.deltaTime, HeadLookTarget(), 1.0f);
    // Cleared only now, because HeadLookTarget above reads it.
    marking_.chaserTarget = nullptr;
}

void PlayerBase::RandomizePositioningMistake() {
    if (nextPositioningMistake_ > Context().time) return;

    const EngineSettings& settings = EngineSettings::Current();
    nextPositioningMistake_ = Context().time + settings.positioningMistakeUpdateInPerSeconds;
    // A better rating narrows the error: at 80 the spread is at most 101 - 80 = 21, and a draw of
    // 100 still leaves 1.
    const int spread = 101 - random::Range(matchPlayer_.actualPositioning, 100);
    const int x = random::Range(-spread, spread);
    const int z = random::Range(-spread, spread);
    positioningMistake_ = Vec3(x, 0, z) * settings.positioningMistakeModifier;
}

Vec3 PlayerBase::HeadLookTarget() const {
    const PlayerBase* watched =
        Context().teamBehaviour == TeamBehaviour::Attacking ? marking_.chaserTarget : marking_.markingTarget;
    if (watched != nullptr) return watched->Position();
    return isHoldingBall_ ? Position() + Forward() * 10.0f + kUp * 2.0f : Context().ball->Position();
}

void PlayerBase::ProcessBehaviours() {
    const auto& blockers = EngineOptions_BallHitAnimations::Current().blockBehavioursWhenThisClipsAreaPlaying;
    if (controller_->IsAnimationABlocker(blockers)) return;
    // A rate of 80 skips the step when the draw is below 80; a rate of 0 is never above the draw,
    // so that level never skips.
    if (kDifficultySkipRate[Index(team_->team.aiLevel)] > random::Range(0, 100)) return;
    decisions_.Select(Context().time, controller_->IsDebuggerEnabled());
}

Vec3 PlayerBase::GetFieldPosition(TeamBehaviour situation, Vec3 ballPosition, const PlayerBase* markingTarget,
                                  float offsideLine) const {
    const TeamContext& context = Context();
    Vec3 place = team_->team.teamTactics->GetFieldPosition({.position = matchPlayer_.position,
                                                            .preset = team_->team.Preset(),
                                                            .teamBehaviour = situation,
                                                            .ballProgress = team_->BallProgress(),
                                                            .fieldEndX = context.fieldEndX,
                                                            .fieldEndY = context.fieldEndY,
                                                            .ballPosition = ballPosition,
                                                            .markingTarget = markingTarget,
                                                            .goalNet = *context.goalNet});
    // The point tested is one metre nearer the attacked goal than his place, which leaves a
    // margin. Attacking along +x with the line at 70, a place at 69.5 is tested as 70.5, found
    // offside and pulled back to 69.
    if (IsPositionOffside(place + GoalDirection(), *context.targetGoalNet, offsideLine)) {
        place.x = offsideLine + context.targetGoalNet->direction.x;
    }
    // KeepInField is applied last, so that the positioning mistake cannot carry him off the pitch.
    return context.KeepInField(place + positioningMistake_);
}

void PlayerBase::InstantStop() {
    // The infinite time step is there to stop him in one call instead of slowing him over several.
    Stop(std::numeric_limits<float>::infinity());
    controller_->Animator().SetFloat(PlayerAnimatorVariable::Horizontal, 0.0f);
    controller_->Animator().SetFloat(PlayerAnimatorVariable::Vertical, 0.0f);
}

void PlayerBase::FocusToBall(float deltaTime, const Ball& ball) {
    if (!isHoldingBall_) LookTo(deltaTime, ball.Position() - Position());
}

}  // namespace korvel::match
