/*
 * Does the few calculations on the tuning values and fills the tuning structures from data. Each
 * ReadData pairs keys with fields: Read leaves a default standing when its key is absent, Require
 * is for values that have none. The keys follow the data's own spelling, so one changed to match
 * its field would no longer be found, and under Read that would pass unnoticed. The calculations
 * use the loaded members as they are, so loading has to come first.
 */
#include "match/players/engine_settings.h"

#include "engine/assets/data.h"
#include "engine/core/random.h"

namespace korvel::match {

// Moves the point toward goal on each ground axis, then leads it by the receiver's run, and last
// pulls the result straight at the goal. With all factors at zero it is the receiver's own
// position.
Vec3 ThroughtPassOption::PointFor(Vec3 position, Vec3 velocity, Vec3 targetGoalNet) const {
    // A receiver at x 40, z 20, a goal at x 85, z 30 and shares of 0.2 and 0.5 give x 49, z 25.
    const Vec3 towardGoal{Lerp(position.x, targetGoalNet.x, toTargetGoalNetOnXAxis), position.y,
                          Lerp(position.z, targetGoalNet.z, toTargetGoalNetOnZAxis)};
    // From x 49, z 25, a run of 5 m/s along x with a multiplier of 1 leads to x 54, and a last
    // share of 0.1 ends at x 57.1, z 25.5. This step also draws the height toward the goal's,
    // which the first one left alone.
    return Lerp(towardGoal + velocity * takerVelocityMultiplier, targetGoalNet, toAttackMultiplier);
}

// With the default limits of 15 and 25 m, a 20 m pass gives 0.5. The minimum must stay below the
// maximum, or the share would fall with length.
float EngineSettings::LongBallSkillPercentageAtDistance(float distance) const {
    return InverseLerp(longBallSkillActivationDistanceMin, longBallSkillActivationDistanceMax, distance);
}

// Rolls anew on each call, so asking more often also means more shots.
bool EngineSettings::ShootRoll(float angle, float distance, float toleranceMod) const {
    // The distance first scales the angle, and the divider curve is read at that product, so the
    // same angle can weigh differently near and far.
    const float divider = aiShootToleranceDividerAngleCurveMod(angle * aiDistanceToAngleCurveMod(distance));
    // A distance factor of 1.2, a tolerance of 25, a toleranceMod of 1 and a divider of 2 give 1.2
    // * 25 / 2 = 15 percent. The chance is not clamped: at 0 no roll succeeds, and above 100 every
    // one does.
    const float chance = aiShootToleranceDistanceCurveMod(distance) * (aiShootTolerance * toleranceMod) / divider;
    return random::Range(0.0f, 100.0f) < chance;
}

// A number that the file leaves out keeps its default; a curve has none, so it must be there.

void ReadData(const Data& data, ThroughtPassOption& out) {
    data.Require("Name", out.name);
    data.Read("EnableUserInput", out.enableUserInput);
    data.Read("TakerVelocityMultiplier", out.takerVelocityMultiplier);
    data.Read("ToTargetGoalNetOnXAxis", out.toTargetGoalNetOnXAxis);
    data.Read("ToTargetGoalNetOnZAxis", out.toTargetGoalNetOnZAxis);
    data.Read("ToAttackMultiplier", out.toAttackMultiplier);
    data.Read("Priority", out.priority);
    data.Read("OnlyWhenRunningForward", out.onlyWhenRunningForward);
    // Off by default, so an entry without this key is loaded but stays disabled.
    data.Read("IsEnabled", out.isEnabled);
    // Without this key the option serves ShortPass and LongPass; ThroughtPass has to be listed.
    data.Read("PassTypes", out.passTypes);
}

void ReadData(const Data& data, EngineSettings& out) {
    data.Require("BallControlDifficultyCurveByImpactPulseCurve", out.ballControlDifficultyCurveByImpactPulseCurve);
    data.Require("BallControlHeightMultiplierCurve", out.ballControlHeightMultiplierCurve);
    data.Read("BallControlMaxBallImpulse", out.ballControlMaxBallImpulse);
    data.Read("Tackling_Difficulty", out.tacklingDifficulty);
    data.Read("PositioningMistakeModifier", out.positioningMistakeModifier);
    data.Read("PositioningMistakeUpdateInPerSeconds", out.positioningMistakeUpdateInPerSeconds);
    data.Read("StrengthModifier", out.strengthModifier);
    data.Read("AccerelationModifier", out.accerelationModifier);
    data.Read("TopSpeedModifier", out.topSpeedModifier);
    data.Read("AgilityModifier", out.agilityModifier);
    data.Read("ShootingModifier", out.shootingModifier);
    data.Read("PassingModifier", out.passingModifier);
    data.Read("DribbleModifier", out.dribbleModifier);
    data.Read("AgileToDirectionWhenHoldingBallModifier", out.agileToDirectionWhenHoldingBallModifier);
    data.Require("AgileToDirectionAngleDifferencyHardness", out.agileToDirectionAngleDifferencyHardness);
    data.Require("AgileToDirectionMoveSpeedHardness", out.agileToDirectionMoveSpeedHardness);
    data.Read("AI_ShootTolerance", out.aiShootTolerance);
    data.Require("AI_ShootToleranceDistanceCurveMod", out.aiShootToleranceDistanceCurveMod);
    data.Require("AI_ShootToleranceDividerAngleCurveMod", out.aiShootToleranceDividerAngleCurveMod);
    data.Require("AI_DistanceToAngleCurveMod", out.aiDistanceToAngleCurveMod);
    data.Read("ShootingForwardAxisMultiplier", out.shootingForwardAxisMultiplier);
    data.Read("ShootingUpAxisDistanceMultiplier", out.shootingUpAxisDistanceMultiplier);
    data.Require("ShootPowerByDistanceCurve", out.shootPowerByDistanceCurve);
    data.Require("ShootPowerBySkillCurve", out.shootPowerBySkillCurve);
    data.Require("ShootErrorRemoveByDistance", out.shootErrorRemoveByDistance);
    data.Require("ShootHeightByBallHeightCurve", out.shootHeightByBallHeightCurve);
    data.Read("Ball_MinHitVelocity", out.ballMinHitVelocity);
    data.Read("IsDirectionErrorEnabled", out.isDirectionErrorEnabled);
    // Both error curves are required even while the flag above is false.
    data.Require("DirectionErrorModByVelocityCurve", out.directionErrorModByVelocityCurve);
    data.Require("DirectionErrorSkillModCurve", out.directionErrorSkillModCurve);
    data.Require("passHeightDistanceCurve", out.passHeightDistanceCurve);
    data.Require("crossHeightDistanceCurve", out.crossHeightDistanceCurve);
    data.Read("LongBallSkillActivationDistanceMin", out.longBallSkillActivationDistanceMin);
    data.Read("LongBallSkillActivationDistanceMax", out.longBallSkillActivationDistanceMax);
    data.Require("PassPowerDistanceCurve", out.passPowerDistanceCurve);
    data.Require("PassPowerReceiverSpeedCurve", out.passPowerReceiverSpeedCurve);
    data.Require("PassPowerByPassAngleCurve", out.passPowerByPassAngleCurve);
    data.Require("PassPowerByAngledPassDistanceCurve", out.passPowerByAngledPassDistanceCurve);
    data.Require("CrossTargetAdditionNormalByDistance", out.crossTargetAdditionNormalByDistance);
    data.Require("ThroughtPassOptions", out.throughtPassOptions);
    data.Require("PassingAngleCurve", out.passingAngleCurve);
    data.Read("PassingPlayerVelocityModifier", out.passingPlayerVelocityModifier);
    data.Read("PassingDistancePlayerVelocityModifier", out.passingDistancePlayerVelocityModifier);
    data.Read("PassingBackwardMaxDistance", out.passingBackwardMaxDistance);
    data.Read("MinimumPassDistance", out.minimumPassDistance);
    data.Read("PassingFieldBoundCheck", out.passingFieldBoundCheck);
    data.Read("PassingOptionPriorityPower", out.passingOptionPriorityPower);
    data.Read("PassingOptionDistanceToPriority", out.passingOptionDistanceToPriority);
    data.Read("PassingCrossPriority", out.passingCrossPriority);
    data.Read("PassingMiddlePriority", out.passingMiddlePriority);
    data.Read("XPowerPow", out.xPowerPow);
    data.Read("CanSeePredictPositionVelocityMod", out.canSeePredictPositionVelocityMod);
    data.Read("CanSeeSecureAngleBetweenPasserAndThread", out.canSeeSecureAngleBetweenPasserAndThread);
    data.Require("CanSeeSecureAngleModifierByBallProgressCurve", out.canSeeSecureAngleModifierByBallProgressCurve);
    data.Require("CanSeeAngleModByDistanceCurve", out.canSeeAngleModByDistanceCurve);
    data.Require("CanSeeThreadDistanceAdditionByBallProgress", out.canSeeThreadDistanceAdditionByBallProgress);
    data.Require("PassingCrossBlockApproveDistanceToTargetByDistance",
                 out.passingCrossBlockApproveDistanceToTargetByDistance);
    data.Require("PassingCrossBlockApproveDistanceToPasserByDistance",
                 out.passingCrossBlockApproveDistanceToPasserByDistance);
    data.Require("CrossingBehindDistanceByFieldProgress", out.crossingBehindDistanceByFieldProgress);
    data.Read("Angle_Power", out.anglePower);
    data.Read("Angle_Multi", out.angleMulti);
    data.Read("Angle_Distance_Power", out.angleDistancePower);
    data.Require("Angle_PlayerProgress", out.anglePlayerProgress);
    data.Require("BestOptionToTargetMaxDistanceByBallProgressCurve",
                 out.bestOptionToTargetMaxDistanceByBallProgressCurve);
    // The two keeper additions have defaults of opposite sign: -10 here makes him count as nearer
    // when pressers are ranked, while +15 for ball chasing makes him count as farther away.
    data.Read("BestOptionToTargetGKAddition", out.bestOptionToTargetGkAddition);
    data.Require("BallChasingChaserToBallDistanceAdditionCurve", out.ballChasingChaserToBallDistanceAdditionCurve);
    data.Read("BallChasingDistanceGKAddition", out.ballChasingDistanceGkAddition);
    data.Require("AvoidanceCurve", out.avoidanceCurve);
    // The field holds exactly three curves, and their order gives them their meaning; the same
    // goes for the two below.
    data.Require("RunningForwardCurves", out.runningForwardCurves);
    data.Require("JoinTheAttackCurves", out.joinTheAttackCurves);
}

// No skill has a fallback curve, so a new one needs both a Require here and an entry in the data.
void ReadData(const Data& data, PlayerSkillCurves& out) {
    data.Require("SpeedCurve", out.speedCurve);
    data.Require("PassingCurve", out.passingCurve);
    data.Require("ShootingCurve", out.shootingCurve);
    data.Require("DribbleSpeedCurve", out.dribbleSpeedCurve);
    data.Require("AgilityCurve", out.agilityCurve);
    data.Require("StrengthCurve", out.strengthCurve);
    data.Require("TacklingCurve", out.tacklingCurve);
    data.Require("PositioningCurve", out.positioningCurve);
    data.Require("ReactionCurve", out.reactionCurve);
    data.Require("BallControlCurve", out.ballControlCurve);
    data.Require("JumpingCurve", out.jumpingCurve);
}

void ReadData(const Data& data, PlayerControllerTemplate& out) {
    data.Require("PlayerController", out.playerController);
}

}  // namespace korvel::match
