#include "match/players/engine_settings.h"

#include "engine/assets/data.h"
#include "engine/core/random.h"

namespace korvel::match {

Vec3 ThroughtPassOption::PointFor(Vec3 position, Vec3 velocity, Vec3 targetGoalNet) const {
    const Vec3 towardGoal{Lerp(position.x, targetGoalNet.x, ToTargetGoalNetOnXAxis), position.y,
                          Lerp(position.z, targetGoalNet.z, ToTargetGoalNetOnZAxis)};
    return Lerp(towardGoal + velocity * TakerVelocityMultiplier, targetGoalNet, ToAttackMultiplier);
}

float EngineSettings::LongBallSkillPercentageAtDistance(float distance) const {
    return InverseLerp(LongBallSkillActivationDistanceMin, LongBallSkillActivationDistanceMax, distance);
}

bool EngineSettings::ShootRoll(float angle, float distance, float toleranceMod) const {
    const float divider = AI_ShootToleranceDividerAngleCurveMod(angle * AI_DistanceToAngleCurveMod(distance));
    const float chance = AI_ShootToleranceDistanceCurveMod(distance) * (AI_ShootTolerance * toleranceMod) / divider;
    return Random::Range(0.0f, 100.0f) < chance;
}

// A number that the file leaves out keeps its default; a curve has none, so it must be there.
#define OPTIONAL(field) data.Read(#field, out.field)
#define REQUIRED(field) data.Require(#field, out.field)

void ReadData(const Data& data, ThroughtPassOption& out) {
    REQUIRED(Name);
    OPTIONAL(EnableUserInput);
    OPTIONAL(TakerVelocityMultiplier);
    OPTIONAL(ToTargetGoalNetOnXAxis);
    OPTIONAL(ToTargetGoalNetOnZAxis);
    OPTIONAL(ToAttackMultiplier);
    OPTIONAL(Priority);
    OPTIONAL(OnlyWhenRunningForward);
    OPTIONAL(IsEnabled);
    OPTIONAL(PassTypes);
}

void ReadData(const Data& data, EngineSettings& out) {
    REQUIRED(BallControlDifficultyCurveByImpactPulseCurve);
    REQUIRED(BallControlHeightMultiplierCurve);
    OPTIONAL(BallControlMaxBallImpulse);
    OPTIONAL(Tackling_Difficulty);
    OPTIONAL(PositioningMistakeModifier);
    OPTIONAL(PositioningMistakeUpdateInPerSeconds);
    OPTIONAL(StrengthModifier);
    OPTIONAL(AccerelationModifier);
    OPTIONAL(TopSpeedModifier);
    OPTIONAL(AgilityModifier);
    OPTIONAL(ShootingModifier);
    OPTIONAL(PassingModifier);
    OPTIONAL(DribbleModifier);
    OPTIONAL(AgileToDirectionWhenHoldingBallModifier);
    REQUIRED(AgileToDirectionAngleDifferencyHardness);
    REQUIRED(AgileToDirectionMoveSpeedHardness);
    OPTIONAL(AI_ShootTolerance);
    REQUIRED(AI_ShootToleranceDistanceCurveMod);
    REQUIRED(AI_ShootToleranceDividerAngleCurveMod);
    REQUIRED(AI_DistanceToAngleCurveMod);
    OPTIONAL(ShootingForwardAxisMultiplier);
    OPTIONAL(ShootingUpAxisDistanceMultiplier);
    REQUIRED(ShootPowerByDistanceCurve);
    REQUIRED(ShootPowerBySkillCurve);
    REQUIRED(ShootErrorRemoveByDistance);
    REQUIRED(ShootHeightByBallHeightCurve);
    OPTIONAL(Ball_MinHitVelocity);
    OPTIONAL(IsDirectionErrorEnabled);
    REQUIRED(DirectionErrorModByVelocityCurve);
    REQUIRED(DirectionErrorSkillModCurve);
    REQUIRED(passHeightDistanceCurve);
    REQUIRED(crossHeightDistanceCurve);
    OPTIONAL(LongBallSkillActivationDistanceMin);
    OPTIONAL(LongBallSkillActivationDistanceMax);
    REQUIRED(PassPowerDistanceCurve);
    REQUIRED(PassPowerReceiverSpeedCurve);
    REQUIRED(PassPowerByPassAngleCurve);
    REQUIRED(PassPowerByAngledPassDistanceCurve);
    REQUIRED(CrossTargetAdditionNormalByDistance);
    REQUIRED(ThroughtPassOptions);
    REQUIRED(PassingAngleCurve);
    OPTIONAL(PassingPlayerVelocityModifier);
    OPTIONAL(PassingDistancePlayerVelocityModifier);
    OPTIONAL(PassingBackwardMaxDistance);
    OPTIONAL(MinimumPassDistance);
    OPTIONAL(PassingFieldBoundCheck);
    OPTIONAL(PassingOptionPriorityPower);
    OPTIONAL(PassingOptionDistanceToPriority);
    OPTIONAL(PassingCrossPriority);
    OPTIONAL(PassingMiddlePriority);
    OPTIONAL(XPowerPow);
    OPTIONAL(CanSeePredictPositionVelocityMod);
    OPTIONAL(CanSeeSecureAngleBetweenPasserAndThread);
    REQUIRED(CanSeeSecureAngleModifierByBallProgressCurve);
    REQUIRED(CanSeeAngleModByDistanceCurve);
    REQUIRED(CanSeeThreadDistanceAdditionByBallProgress);
    REQUIRED(PassingCrossBlockApproveDistanceToTargetByDistance);
    REQUIRED(PassingCrossBlockApproveDistanceToPasserByDistance);
    REQUIRED(CrossingBehindDistanceByFieldProgress);
    OPTIONAL(Angle_Power);
    OPTIONAL(Angle_Multi);
    OPTIONAL(Angle_Distance_Power);
    REQUIRED(Angle_PlayerProgress);
    REQUIRED(BestOptionToTargetMaxDistanceByBallProgressCurve);
    OPTIONAL(BestOptionToTargetGKAddition);
    REQUIRED(BallChasingChaserToBallDistanceAdditionCurve);
    OPTIONAL(BallChasingDistanceGKAddition);
    REQUIRED(AvoidanceCurve);
    REQUIRED(RunningForwardCurves);
    REQUIRED(JoinTheAttackCurves);
}

void ReadData(const Data& data, PlayerSkillCurves& out) {
    REQUIRED(SpeedCurve);
    REQUIRED(PassingCurve);
    REQUIRED(ShootingCurve);
    REQUIRED(DribbleSpeedCurve);
    REQUIRED(AgilityCurve);
    REQUIRED(StrengthCurve);
    REQUIRED(TacklingCurve);
    REQUIRED(PositioningCurve);
    REQUIRED(ReactionCurve);
    REQUIRED(BallControlCurve);
    REQUIRED(JumpingCurve);
}

void ReadData(const Data& data, PlayerControllerTemplate& out) { REQUIRED(PlayerController); }

}  // namespace korvel::match
