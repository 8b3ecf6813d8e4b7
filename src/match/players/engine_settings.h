#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "foundation/loading/singletons.h"

namespace korvel::match {

/// A ball along the ground, a lofted one, or the user's ball into space.
KORVEL_ENUM(PassType, ShortPass, LongPass, ThroughtPass);

/// One way of placing a pass relative to its receiver: to his feet, into his run, toward goal.
struct ThroughtPassOption {
    std::string Name;
    /// The user's passes may use it.
    bool EnableUserInput = false;
    /// Seconds of the receiver's velocity that the point is led by.
    float TakerVelocityMultiplier = 0.0f;
    /// Shares (0 to 1) of the way to the attacked goal: along the pitch, across it, and then straight at it.
    float ToTargetGoalNetOnXAxis = 0.0f;
    float ToTargetGoalNetOnZAxis = 0.0f;
    float ToAttackMultiplier = 0.0f;
    int Priority = 0;
    bool OnlyWhenRunningForward = false;
    bool IsEnabled = false;
    std::vector<PassType> PassTypes{PassType::ShortPass, PassType::LongPass};

    bool Allows(PassType type) const { return std::find(PassTypes.begin(), PassTypes.end(), type) != PassTypes.end(); }
    /// Where this option puts the ball for a receiver.
    Vec3 PointFor(Vec3 position, Vec3 velocity, Vec3 targetGoalNet) const;
};

/// The tuning of players, ball and behaviours. Times and speeds are in scaled time.
struct EngineSettings : SerializedSingletonScriptable<EngineSettings> {
    /// Launch angles (degrees) by the length of the kick.
    float PassHeight(float distance) const { return passHeightDistanceCurve(distance); }
    float CrossHeight(float distance) const { return crossHeightDistanceCurve(distance); }
    /// How far a pass of this length counts as a long ball, 0 to 1.
    float LongBallSkillPercentageAtDistance(float distance) const;
    /// Whether a computer player has a go from this angle (degrees) and distance to goal.
    bool ShootRoll(float angle, float distance, float toleranceMod) const;

    /// The control skill that a ball at this speed can ask for. Higher means more fumbles and fewer catches.
    AnimationCurve BallControlDifficultyCurveByImpactPulseCurve;
    /// Factor on that difficulty by the ball's height (m).
    AnimationCurve BallControlHeightMultiplierCurve;
    /// The impact beyond which a ball gets no harder. A keeper's impact is the ball's speed cubed.
    float BallControlMaxBallImpulse = 2.0f;
    /// Divides the low end of a tackler's roll. Higher makes tackles fail more often.
    float Tackling_Difficulty = 2.0f;

    /// Metres by which each missing point of positioning can put a player off his place.
    float PositioningMistakeModifier = 0.1f;
    /// Seconds between two rolls of that error.
    float PositioningMistakeUpdateInPerSeconds = 3.0f;

    /// Kilograms per point of strength.
    float StrengthModifier = 1.0f;
    /// Rate (1/s) at which a player nears his target speed, per point of acceleration.
    float AccerelationModifier = 0.05f;
    /// Metres per second per point of top speed.
    float TopSpeedModifier = 0.05f;
    /// Rate of turn (1/s) per point of agility, before the two hardness curves.
    float AgilityModifier = 1.0f;
    float ShootingModifier = 1.0f;
    float PassingModifier = 1.0f;
    float DribbleModifier = 1.0f;
    /// Factor on the rate at which a ball holder turns to face a new way.
    float AgileToDirectionWhenHoldingBallModifier = 2.0f;
    /// Their product slows a turn: by the angle still to turn (degrees), and by the player's speed.
    AnimationCurve AgileToDirectionAngleDifferencyHardness;
    AnimationCurve AgileToDirectionMoveSpeedHardness;

    /// Chance (percent) of a shot at each decision, before the three curves. Higher means more and worse attempts.
    float AI_ShootTolerance = 25.0f;
    /// Factor on that chance by the distance to goal.
    AnimationCurve AI_ShootToleranceDistanceCurveMod;
    /// Divides it, by the angle to goal times the next curve.
    AnimationCurve AI_ShootToleranceDividerAngleCurveMod;
    /// How much the angle matters at a distance.
    AnimationCurve AI_DistanceToAngleCurveMod;
    /// A shot's ground speed is (1 + this) times the two power curves.
    float ShootingForwardAxisMultiplier = 2.0f;
    /// Upward speed added to a shot per metre to the goal. Higher sends long shots over the bar.
    float ShootingUpAxisDistanceMultiplier = 4.0f;
    AnimationCurve ShootPowerByDistanceCurve;
    /// By shooting skill, 0 to 1.
    AnimationCurve ShootPowerBySkillCurve;
    /// The share of a shot's direction error that is forgiven at a distance.
    AnimationCurve ShootErrorRemoveByDistance;
    /// Upward speed taken off any kick, by the height the ball is struck at.
    AnimationCurve ShootHeightByBallHeightCurve;

    /// Slowest speed a kicked ball leaves with (m/s). Lower lets short passes die at the kicker's feet.
    float Ball_MinHitVelocity = 5.0f;
    bool IsDirectionErrorEnabled = false;
    /// Largest error (degrees): read at 1 for passes and crosses, at the distance for shots.
    AnimationCurve DirectionErrorModByVelocityCurve;
    /// Factor on it by skill, 0 to 1.
    AnimationCurve DirectionErrorSkillModCurve;

    AnimationCurve passHeightDistanceCurve;
    AnimationCurve crossHeightDistanceCurve;
    /// The pass lengths (m) between which the passing and long-ball skills trade places.
    float LongBallSkillActivationDistanceMin = 15.0f;
    float LongBallSkillActivationDistanceMax = 25.0f;
    /// Factors on a pass's speed: by its length, by the passer's pace, by the angle (degrees) between receiver and
    /// point, and by the distance to the point.
    AnimationCurve PassPowerDistanceCurve;
    AnimationCurve PassPowerReceiverSpeedCurve;
    AnimationCurve PassPowerByPassAngleCurve;
    AnimationCurve PassPowerByAngledPassDistanceCurve;
    /// Metres past its point that a lofted pass is aimed, by its length.
    AnimationCurve CrossTargetAdditionNormalByDistance;

    /// At most fifteen may be enabled.
    std::vector<ThroughtPassOption> ThroughtPassOptions;
    /// How much a receiver is led: by how far he runs away from the passer (0 to 1), as a base, and per metre.
    AnimationCurve PassingAngleCurve;
    float PassingPlayerVelocityModifier = 0.25f;
    float PassingDistancePlayerVelocityModifier = 0.01f;
    /// How far behind the passer (m) a teammate is still looked for.
    float PassingBackwardMaxDistance = 20.0f;
    float MinimumPassDistance = 3.0f;
    /// The margin (m) that pass points keep from the lines.
    float PassingFieldBoundCheck = 5.0f;
    /// What a pass scores: per point of its option's priority, per metre of length, for being lofted, per metre off
    /// the middle, and the power that its progress up the pitch is raised to.
    float PassingOptionPriorityPower = 5.0f;
    float PassingOptionDistanceToPriority = 0.1f;
    float PassingCrossPriority = 10.0f;
    float PassingMiddlePriority = 0.2f;
    float XPowerPow = 1.0f;

    /// Seconds ahead that a passer judges everybody's position.
    float CanSeePredictPositionVelocityMod = 3.0f;
    /// The angle (degrees) that a ground pass keeps from opponents. Wider means safer and fewer passes.
    float CanSeeSecureAngleBetweenPasserAndThread = 20.0f;
    /// Factors on that angle: by the receiver's progress, and by the opponent's distance.
    AnimationCurve CanSeeSecureAngleModifierByBallProgressCurve;
    AnimationCurve CanSeeAngleModByDistanceCurve;
    /// Metres added to every opponent's distance, by the receiver's progress. Higher takes more risks.
    AnimationCurve CanSeeThreadDistanceAdditionByBallProgress;
    /// The room (m) that a lofted pass needs at either end, by its length.
    AnimationCurve PassingCrossBlockApproveDistanceToTargetByDistance;
    AnimationCurve PassingCrossBlockApproveDistanceToPasserByDistance;
    /// How far (m) to the passer's right a lofted pass may go, by the receiver's progress.
    AnimationCurve CrossingBehindDistanceByFieldProgress;

    /// How far ahead of a runner an opponent aims to cut him off.
    float Angle_Power = 1.25f;
    float Angle_Multi = 0.002f;
    float Angle_Distance_Power = 0.8f;
    AnimationCurve Angle_PlayerProgress;
    /// From how far (m) a player presses or marks, by his side's ball progress.
    AnimationCurve BestOptionToTargetMaxDistanceByBallProgressCurve;
    /// Metres added to a keeper's distance when pressers are ranked. Lower brings him off his line sooner.
    float BestOptionToTargetGKAddition = -10.0f;
    /// Metres added to a chaser's effort, by his distance to the ball.
    AnimationCurve BallChasingChaserToBallDistanceAdditionCurve;
    /// Metres added to a keeper's. Lower makes him sweep.
    float BallChasingDistanceGKAddition = 15.0f;

    /// How hard another player pushes a runner aside, by how near he is (0 to 1).
    AnimationCurve AvoidanceCurve;
    /// The pull toward goal by ball progress: for an early-to-goal, a wingman's and a mostly straight run.
    std::array<AnimationCurve, 3> RunningForwardCurves;
    /// The same for a player who joins the attack: goal-focused, and keeping his lane.
    std::array<AnimationCurve, 2> JoinTheAttackCurves;
};

/// Each turns a database skill into a match skill, both divided by 100.
struct PlayerSkillCurves : SerializedSingletonScriptable<PlayerSkillCurves> {
    AnimationCurve SpeedCurve, PassingCurve, ShootingCurve, DribbleSpeedCurve, AgilityCurve, StrengthCurve;
    AnimationCurve TacklingCurve, PositioningCurve, ReactionCurve, BallControlCurve, JumpingCurve;
};

struct PlayerControllerTemplate : SerializedSingletonScriptable<PlayerControllerTemplate> {
    /// The name of the template that every body is made from.
    std::string PlayerController;
};

void ReadData(const Data& data, ThroughtPassOption& out);
void ReadData(const Data& data, EngineSettings& out);
void ReadData(const Data& data, PlayerSkillCurves& out);
void ReadData(const Data& data, PlayerControllerTemplate& out);

}  // namespace korvel::match
