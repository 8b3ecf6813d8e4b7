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
    float ballPredictionVelocityPow = 1.55f;
    float ballPredictionVelocityMod = 0.22f;
    float ballPredictionVelocityPerDistanceMod = -0.01f;
    /// ...with how far its path points away from him...
    float ballPredictionAnglePow = 0.9f;
    float ballPredictionAngleMod = 0.0009f;
    AnimationCurve ballPredictionAngleEffectDistanceCurve;
    /// Share of the ball's velocity that he reckons with, by how relaxed his chase is.
    AnimationCurve relaxationToVelocityCurve;
    /// ...and with its rise or fall, less so for a tall player.
    float ballPredictionVelocityYPow = 0.75f;
    float ballPredictionVelocityYMod = 0.425f;
    float ballPredictionVelocityHeightModAsMinus = 0.08f;
};

/// How far beyond the target of a cross a player aims to meet it.
struct EngineOptions_BallDropPredictionForCrosses
    : SerializedSingletonScriptable<EngineOptions_BallDropPredictionForCrosses> {
    float anglePow = 2.0f;
    float angleMod = 0.01f;
    float distToAnglePow = 1.2f;
    float crossHeightPow = 0.01f;
    float crossHeightMod = 1.0f;
    float distanceToBallPow = 1.0f;
    float distanceToBallMod = 1.0f;
    float playerVelocityDivider = 7.0f;
    float playerVelocityMul = 2.0f;
    float velocityHeightModAsMinus = 0.1f;
};

/// Which clip a player strikes the ball with.
struct EngineOptions_BallHitAnimations : SerializedSingletonScriptable<EngineOptions_BallHitAnimations> {
    /// The hit clips that are enabled.
    SerializableEnumDictionary<PlayerAnimatorVariable, bool> animSettings;
    /// Clips during which a player decides nothing, and clips during which he cannot strike.
    std::vector<PlayerAnimatorVariable> blockBehavioursWhenThisClipsAreaPlaying;
    std::vector<PlayerAnimatorVariable> ballHitActionBlockers;
    /// Seconds that a player of agility 100 is out of play after such a hit.
    float blockForVolley = 1.5f;
    float blockForHeader = 0.75f;
    float blockForGroundHeader = 0.25f;
    /// Share of a shot's speed that a header has.
    float headerVelMulti = 0.5f;
    /// Ball heights (m) that part a kick from a low header, a volley and a header.
    float ballHeightVolleyEnd = 1.75f;
    float ballHeightVolleyStart = 1.5f;
    float ballHeightGroundHeaderUntil = 1.1f;
    /// Seconds after taking the ball in which it can still be struck in the air.
    float specialBallHitTimeOffset = 0.2f;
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
