#pragma once

#include <vector>

#include "engine/assets/data.h"
#include "foundation/loading/collections.h"
#include "foundation/loading/singletons.h"
#include "match/players/player_controller.h"

namespace korvel::match {

/// How far ahead of a moving ball a player aims to meet it.
struct EngineOptions_BallDropPrediction : SerializedSingletonScriptable<EngineOptions_BallDropPrediction> {
    /// The lead grows with the ball's speed...
    float BallPrediction_Velocity_Pow = 1.55f;
    float BallPrediction_Velocity_Mod = 0.22f;
    float BallPrediction_Velocity_Per_Distance_Mod = -0.01f;
    /// ...with how far its path points away from him...
    float BallPrediction_Angle_Pow = 0.9f;
    float BallPrediction_Angle_Mod = 0.0009f;
    AnimationCurve BallPrediction_Angle_Effect_DistanceCurve;
    /// Share of the ball's velocity that he reckons with, by how relaxed his chase is.
    AnimationCurve RelaxationToVelocityCurve;
    /// ...and with its rise or fall, less so for a tall player.
    float BallPrediction_Velocity_YPow = 0.75f;
    float BallPrediction_Velocity_YMod = 0.425f;
    float BallPrediction_Velocity_Height_Mod_As_Minus = 0.08f;
};

/// How far beyond the target of a cross a player aims to meet it.
struct EngineOptions_BallDropPredictionForCrosses
    : SerializedSingletonScriptable<EngineOptions_BallDropPredictionForCrosses> {
    float Angle_Pow = 2.0f;
    float Angle_Mod = 0.01f;
    float DistToAngle_Pow = 1.2f;
    float CrossHeight_Pow = 0.01f;
    float CrossHeight_Mod = 1.0f;
    float DistanceToBallPow = 1.0f;
    float DistanceToBallMod = 1.0f;
    float PlayerVelocityDivider = 7.0f;
    float PlayerVelocityMul = 2.0f;
    float Velocity_Height_Mod_As_Minus = 0.1f;
};

/// Which clip a player strikes the ball with.
struct EngineOptions_BallHitAnimations : SerializedSingletonScriptable<EngineOptions_BallHitAnimations> {
    /// The hit clips that are enabled.
    SerializableEnumDictionary<PlayerAnimatorVariable, bool> AnimSettings;
    /// Clips during which a player decides nothing, and clips during which he cannot strike.
    std::vector<PlayerAnimatorVariable> BlockBehavioursWhenThisClipsAreaPlaying;
    std::vector<PlayerAnimatorVariable> BallHitActionBlockers;
    /// Seconds that a player of agility 100 is out of play after such a hit.
    float BlockForVolley = 1.5f;
    float BlockForHeader = 0.75f;
    float BlockForGroundHeader = 0.25f;
    /// Share of a shot's speed that a header has.
    float Header_VelMulti = 0.5f;
    /// Ball heights (m) that part a kick from a low header, a volley and a header.
    float BALL_HEIGHT_VOLLEY_END = 1.75f;
    float BALL_HEIGHT_VOLLEY_START = 1.5f;
    float BALL_HEIGHT_GROUND_HEADER_UNTIL = 1.1f;
    /// Seconds after taking the ball in which it can still be struck in the air.
    float SPECIAL_BALL_HIT_TIME_OFFSET = 0.2f;
};

struct EngineOptions_CrossBallSettings : SerializedSingletonScriptable<EngineOptions_CrossBallSettings> {
    /// Metres by which a cross falls short of its target, by its length.
    AnimationCurve distanceSubtractor;
    /// Share of a cross's length that the air takes off it.
    float dragMinusPerDistance = 0.0f;

    /// Where a cross toward `end` is aimed to land.
    Vec3 CrossPoint(Vec3 start, Vec3 end) const;
    /// Where a cross aimed to land at `end` really comes down.
    Vec3 TargetPointForDrag(Vec3 start, Vec3 end) const;
};

struct EngineOptions_ShootingSettings : SerializedSingletonScriptable<EngineOptions_ShootingSettings> {
    /// Factor of a shot's power, by the free angle around its aim point (degrees).
    AnimationCurve shootPowerModByAngleFree;
};

void ReadData(const Data& data, EngineOptions_BallDropPrediction& options);
void ReadData(const Data& data, EngineOptions_BallDropPredictionForCrosses& options);
void ReadData(const Data& data, EngineOptions_BallHitAnimations& options);
void ReadData(const Data& data, EngineOptions_CrossBallSettings& options);
void ReadData(const Data& data, EngineOptions_ShootingSettings& options);

}  // namespace korvel::match
