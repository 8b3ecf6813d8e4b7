#include "match/ball/ball_options.h"

namespace korvel::match {

Vec3 EngineOptions_CrossBallSettings::CrossPoint(Vec3 start, Vec3 end) const {
    return end - Normalized(end - start) * distanceSubtractor(Distance(start, end));
}

Vec3 EngineOptions_CrossBallSettings::TargetPointForDrag(Vec3 start, Vec3 end) const {
    return end - Normalized(end - start) * Distance(start, end) * dragMinusPerDistance;
}

void ReadData(const Data& data, EngineOptions_BallDropPrediction& options) {
    data.Read("BallPrediction_Velocity_Pow", options.BallPrediction_Velocity_Pow);
    data.Read("BallPrediction_Velocity_Mod", options.BallPrediction_Velocity_Mod);
    data.Read("BallPrediction_Velocity_Per_Distance_Mod", options.BallPrediction_Velocity_Per_Distance_Mod);
    data.Read("BallPrediction_Angle_Pow", options.BallPrediction_Angle_Pow);
    data.Read("BallPrediction_Angle_Mod", options.BallPrediction_Angle_Mod);
    data.Require("BallPrediction_Angle_Effect_DistanceCurve", options.BallPrediction_Angle_Effect_DistanceCurve);
    data.Require("RelaxationToVelocityCurve", options.RelaxationToVelocityCurve);
    data.Read("BallPrediction_Velocity_YPow", options.BallPrediction_Velocity_YPow);
    data.Read("BallPrediction_Velocity_YMod", options.BallPrediction_Velocity_YMod);
    data.Read("BallPrediction_Velocity_Height_Mod_As_Minus", options.BallPrediction_Velocity_Height_Mod_As_Minus);
}

void ReadData(const Data& data, EngineOptions_BallDropPredictionForCrosses& options) {
    data.Read("Angle_Pow", options.Angle_Pow);
    data.Read("Angle_Mod", options.Angle_Mod);
    data.Read("DistToAngle_Pow", options.DistToAngle_Pow);
    data.Read("CrossHeight_Pow", options.CrossHeight_Pow);
    data.Read("CrossHeight_Mod", options.CrossHeight_Mod);
    data.Read("DistanceToBallPow", options.DistanceToBallPow);
    data.Read("DistanceToBallMod", options.DistanceToBallMod);
    data.Read("PlayerVelocityDivider", options.PlayerVelocityDivider);
    data.Read("PlayerVelocityMul", options.PlayerVelocityMul);
    data.Read("Velocity_Height_Mod_As_Minus", options.Velocity_Height_Mod_As_Minus);
}

void ReadData(const Data& data, EngineOptions_BallHitAnimations& options) {
    data.Require("AnimSettings", options.AnimSettings);
    data.Require("BlockBehavioursWhenThisClipsAreaPlaying", options.BlockBehavioursWhenThisClipsAreaPlaying);
    data.Require("BallHitActionBlockers", options.BallHitActionBlockers);
    data.Read("BlockForVolley", options.BlockForVolley);
    data.Read("BlockForHeader", options.BlockForHeader);
    data.Read("BlockForGroundHeader", options.BlockForGroundHeader);
    data.Read("Header_VelMulti", options.Header_VelMulti);
    data.Read("BALL_HEIGHT_VOLLEY_END", options.BALL_HEIGHT_VOLLEY_END);
    data.Read("BALL_HEIGHT_VOLLEY_START", options.BALL_HEIGHT_VOLLEY_START);
    data.Read("BALL_HEIGHT_GROUND_HEADER_UNTIL", options.BALL_HEIGHT_GROUND_HEADER_UNTIL);
    data.Read("SPECIAL_BALL_HIT_TIME_OFFSET", options.SPECIAL_BALL_HIT_TIME_OFFSET);
}

void ReadData(const Data& data, EngineOptions_CrossBallSettings& options) {
    data.Require("distanceSubtractor", options.distanceSubtractor);
    data.Read("dragMinusPerDistance", options.dragMinusPerDistance);
}

void ReadData(const Data& data, EngineOptions_ShootingSettings& options) {
    data.Require("shootPowerModByAngleFree", options.shootPowerModByAngleFree);
}

}  // namespace korvel::match
