/*
 * Fills the ball tuning structs from loaded data and works out two points along the line of a
 * cross. Each ReadData overload serves one struct and copies values by string key, with no
 * arithmetic on the way. Fields with a default in the header go through Read, while the curves and
 * collections, which have none there, go through Require. The keys are spelled out apart from the
 * members, so renaming a member does not change the data format.
 */
#include "match/ball/ball_options.h"

namespace korvel::match {

// Pulls the target back toward the start by the metres that the curve gives for the full length.
// If the curve gives 2 at 30 m, the point lies 28 m from the start.
Vec3 EngineOptions_CrossBallSettings::CrossPoint(Vec3 start, Vec3 end) const {
    return end - Normalized(end - start) * distanceSubtractor(Distance(start, end));
}

// Direction times length is the whole path, so this takes a fixed share off it: at 0.1 a 40 m
// cross comes down 36 m along, and at the default 0 it comes down at `end`.
Vec3 EngineOptions_CrossBallSettings::TargetPointForDrag(Vec3 start, Vec3 end) const {
    return end - Normalized(end - start) * Distance(start, end) * dragMinusPerDistance;
}

void ReadData(const Data& data, EngineOptions_BallDropPrediction& options) {
    data.Read("BallPrediction_Velocity_Pow", options.ballPredictionVelocityPow);
    data.Read("BallPrediction_Velocity_Mod", options.ballPredictionVelocityMod);
    // Negative by default, so in the pace term of the prediction a longer distance counts against
    // speed.
    data.Read("BallPrediction_Velocity_Per_Distance_Mod", options.ballPredictionVelocityPerDistanceMod);
    data.Read("BallPrediction_Angle_Pow", options.ballPredictionAnglePow);
    data.Read("BallPrediction_Angle_Mod", options.ballPredictionAngleMod);
    data.Require("BallPrediction_Angle_Effect_DistanceCurve", options.ballPredictionAngleEffectDistanceCurve);
    data.Require("RelaxationToVelocityCurve", options.relaxationToVelocityCurve);
    data.Read("BallPrediction_Velocity_YPow", options.ballPredictionVelocityYPow);
    data.Read("BallPrediction_Velocity_YMod", options.ballPredictionVelocityYMod);
    data.Read("BallPrediction_Velocity_Height_Mod_As_Minus", options.ballPredictionVelocityHeightModAsMinus);
}

// These keys carry no BallPrediction_ prefix: Angle_Pow here and BallPrediction_Angle_Pow above
// are separate values.
void ReadData(const Data& data, EngineOptions_BallDropPredictionForCrosses& options) {
    data.Read("Angle_Pow", options.anglePow);
    data.Read("Angle_Mod", options.angleMod);
    data.Read("DistToAngle_Pow", options.distToAnglePow);
    data.Read("CrossHeight_Pow", options.crossHeightPow);
    data.Read("CrossHeight_Mod", options.crossHeightMod);
    data.Read("DistanceToBallPow", options.distanceToBallPow);
    data.Read("DistanceToBallMod", options.distanceToBallMod);
    data.Read("PlayerVelocityDivider", options.playerVelocityDivider);
    data.Read("PlayerVelocityMul", options.playerVelocityMul);
    data.Read("Velocity_Height_Mod_As_Minus", options.velocityHeightModAsMinus);
}

void ReadData(const Data& data, EngineOptions_BallHitAnimations& options) {
    data.Require("AnimSettings", options.animSettings);
    data.Require("BlockBehavioursWhenThisClipsAreaPlaying", options.blockBehavioursWhenThisClipsAreaPlaying);
    data.Require("BallHitActionBlockers", options.ballHitActionBlockers);
    data.Read("BlockForVolley", options.blockForVolley);
    data.Read("BlockForHeader", options.blockForHeader);
    data.Read("BlockForGroundHeader", options.blockForGroundHeader);
    data.Read("Header_VelMulti", options.headerVelMulti);
    data.Read("BALL_HEIGHT_VOLLEY_END", options.ballHeightVolleyEnd);
    data.Read("BALL_HEIGHT_VOLLEY_START", options.ballHeightVolleyStart);
    data.Read("BALL_HEIGHT_GROUND_HEADER_UNTIL", options.ballHeightGroundHeaderUntil);
    data.Read("SPECIAL_BALL_HIT_TIME_OFFSET", options.specialBallHitTimeOffset);
}

void ReadData(const Data& data, EngineOptions_CrossBallSettings& options) {
    data.Require("distanceSubtractor", options.distanceSubtractor);
    data.Read("dragMinusPerDistance", options.dragMinusPerDistance);
}

void ReadData(const Data& data, EngineOptions_ShootingSettings& options) {
    data.Require("shootPowerModByAngleFree", options.shootPowerModByAngleFree);
}

}  // namespace korvel::match
