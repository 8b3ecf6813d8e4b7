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
    std::string name;
    /// The user's passes may use it.
    bool enableUserInput = false;
    /// Seconds of the receiver's velocity that the point is led by.
    float takerVelocityMultiplier = 0.0f;
    /// Shares (0 to 1) of the way to the attacked goal: along the pitch, across it, and then straight at it.
    float toTargetGoalNetOnXAxis = 0.0f;
    float toTargetGoalNetOnZAxis = 0.0f;
    float toAttackMultiplier = 0.0f;
    int priority = 0;
    bool onlyWhenRunningForward = false;
    bool isEnabled = false;
    std::vector<PassType> passTypes{PassType::ShortPass, PassType::LongPass};

    bool Allows(PassType type) const { return std::find(passTypes.begin(), passTypes.end(), type) != passTypes.end(); }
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
    AnimationCurve ballControlDifficultyCurveByImpactPulseCurve;
    /// Factor on that difficulty by the ball's height (m).
    AnimationCurve ballControlHeightMultiplierCurve;
    /// The impact beyond which a ball gets no harder. A keeper's impact is the ball's speed cubed.
    float ballControlMaxBallImpulse = 2.0f;
    /// Divides the low end of a tackler's roll. Higher makes tackles fail more often.
    float tacklingDifficulty = 2.0f;

    /// Metres by which each missing point of positioning can put a player off his place.
    float positioningMistakeModifier = 0.1f;
    /// Seconds between two rolls of that error.
    float positioningMistakeUpdateInPerSeconds = 3.0f;

    /// Kilograms per point of strength.
    float strengthModifier = 1.0f;
    /// Rate (1/s) at which a player nears his target speed, per point of acceleration.
    float accerelationModifier = 0.05f;
    /// Metres per second per point of top speed.
    float topSpeedModifier = 0.05f;
    /// Rate of turn (1/s) per point of agility, before the two hardness curves.
    float agilityModifier = 1.0f;
    float shootingModifier = 1.0f;
    float passingModifier = 1.0f;
    float dribbleModifier = 1.0f;
    /// Factor on the rate at which a ball holder turns to face a new way.
    float agileToDirectionWhenHoldingBallModifier = 2.0f;
    /// Their product slows a turn: by the angle still to turn (degrees), and by the player's speed.
    AnimationCurve agileToDirectionAngleDifferencyHardness;
    AnimationCurve agileToDirectionMoveSpeedHardness;

    /// Chance (percent) of a shot at each decision, before the three curves. Higher means more and worse attempts.
    float aiShootTolerance = 25.0f;
    /// Factor on that chance by the distance to goal.
    AnimationCurve aiShootToleranceDistanceCurveMod;
    /// Divides it, by the angle to goal times the next curve.
    AnimationCurve aiShootToleranceDividerAngleCurveMod;
    /// How much the angle matters at a distance.
    AnimationCurve aiDistanceToAngleCurveMod;
    /// A shot's ground speed is (1 + this) times the two power curves.
    float shootingForwardAxisMultiplier = 2.0f;
    /// Upward speed added to a shot per metre to the goal. Higher sends long shots over the bar.
    float shootingUpAxisDistanceMultiplier = 4.0f;
    AnimationCurve shootPowerByDistanceCurve;
    /// By shooting skill, 0 to 1.
    AnimationCurve shootPowerBySkillCurve;
    /// The share of a shot's direction error that is forgiven at a distance.
    AnimationCurve shootErrorRemoveByDistance;
    /// Upward speed taken off any kick, by the height the ball is struck at.
    AnimationCurve shootHeightByBallHeightCurve;

    /// Slowest speed a kicked ball leaves with (m/s). Lower lets short passes die at the kicker's feet.
    float ballMinHitVelocity = 5.0f;
    bool isDirectionErrorEnabled = false;
    /// Largest error (degrees): read at 1 for passes and crosses, at the distance for shots.
    AnimationCurve directionErrorModByVelocityCurve;
    /// Factor on it by skill, 0 to 1.
    AnimationCurve directionErrorSkillModCurve;

    AnimationCurve passHeightDistanceCurve;
    AnimationCurve crossHeightDistanceCurve;
    /// The pass lengths (m) between which the passing and long-ball skills trade places.
    float longBallSkillActivationDistanceMin = 15.0f;
    float longBallSkillActivationDistanceMax = 25.0f;
    /// Factors on a pass's speed: by its length, by the passer's pace, by the angle (degrees) between receiver and
    /// point, and by the distance to the point.
    AnimationCurve passPowerDistanceCurve;
    AnimationCurve passPowerReceiverSpeedCurve;
    AnimationCurve passPowerByPassAngleCurve;
    AnimationCurve passPowerByAngledPassDistanceCurve;
    /// Metres past its point that a lofted pass is aimed, by its length.
    AnimationCurve crossTargetAdditionNormalByDistance;

    /// At most fifteen may be enabled.
    std::vector<ThroughtPassOption> throughtPassOptions;
    /// How much a receiver is led: by how far he runs away from the passer (0 to 1), as a base, and per metre.
    AnimationCurve passingAngleCurve;
    float passingPlayerVelocityModifier = 0.25f;
    float passingDistancePlayerVelocityModifier = 0.01f;
    /// How far behind the passer (m) a teammate is still looked for.
    float passingBackwardMaxDistance = 20.0f;
    float minimumPassDistance = 3.0f;
    /// The margin (m) that pass points keep from the lines.
    float passingFieldBoundCheck = 5.0f;
    /// What a pass scores: per point of its option's priority, per metre of length, for being lofted, per metre off
    /// the middle, and the power that its progress up the pitch is raised to.
    float passingOptionPriorityPower = 5.0f;
    float passingOptionDistanceToPriority = 0.1f;
    float passingCrossPriority = 10.0f;
    float passingMiddlePriority = 0.2f;
    float xPowerPow = 1.0f;

    /// Seconds ahead that a passer judges everybody's position.
    float canSeePredictPositionVelocityMod = 3.0f;
    /// The angle (degrees) that a ground pass keeps from opponents. Wider means safer and fewer passes.
    float canSeeSecureAngleBetweenPasserAndThread = 20.0f;
    /// Factors on that angle: by the receiver's progress, and by the opponent's distance.
    AnimationCurve canSeeSecureAngleModifierByBallProgressCurve;
    AnimationCurve canSeeAngleModByDistanceCurve;
    /// Metres added to every opponent's distance, by the receiver's progress. Higher takes more risks.
    AnimationCurve canSeeThreadDistanceAdditionByBallProgress;
    /// The room (m) that a lofted pass needs at either end, by its length.
    AnimationCurve passingCrossBlockApproveDistanceToTargetByDistance;
    AnimationCurve passingCrossBlockApproveDistanceToPasserByDistance;
    /// How far (m) to the passer's right a lofted pass may go, by the receiver's progress.
    AnimationCurve crossingBehindDistanceByFieldProgress;

    /// How far ahead of a runner an opponent aims to cut him off.
    float anglePower = 1.25f;
    float angleMulti = 0.002f;
    float angleDistancePower = 0.8f;
    AnimationCurve anglePlayerProgress;
    /// From how far (m) a player presses or marks, by his side's ball progress.
    AnimationCurve bestOptionToTargetMaxDistanceByBallProgressCurve;
    /// Metres added to a keeper's distance when pressers are ranked. Lower brings him off his line sooner.
    float bestOptionToTargetGkAddition = -10.0f;
    /// Metres added to a chaser's effort, by his distance to the ball.
    AnimationCurve ballChasingChaserToBallDistanceAdditionCurve;
    /// Metres added to a keeper's. Lower makes him sweep.
    float ballChasingDistanceGkAddition = 15.0f;

    /// How hard another player pushes a runner aside, by how near he is (0 to 1).
    AnimationCurve avoidanceCurve;
    /// The pull toward goal by ball progress: for an early-to-goal, a wingman's and a mostly straight run.
    std::array<AnimationCurve, 3> runningForwardCurves;
    /// The same for a player who joins the attack: goal-focused, and keeping his lane.
    std::array<AnimationCurve, 2> joinTheAttackCurves;
};

/// Each turns a database skill into a match skill, both divided by 100.
struct PlayerSkillCurves : SerializedSingletonScriptable<PlayerSkillCurves> {
    AnimationCurve speedCurve, passingCurve, shootingCurve, dribbleSpeedCurve, agilityCurve, strengthCurve;
    AnimationCurve tacklingCurve, positioningCurve, reactionCurve, ballControlCurve, jumpingCurve;
};

struct PlayerControllerTemplate : SerializedSingletonScriptable<PlayerControllerTemplate> {
    /// The name of the template that every body is made from.
    std::string playerController;
};

void ReadData(const Data& data, ThroughtPassOption& out);
void ReadData(const Data& data, EngineSettings& out);
void ReadData(const Data& data, PlayerSkillCurves& out);
void ReadData(const Data& data, PlayerControllerTemplate& out);

}  // namespace korvel::match
