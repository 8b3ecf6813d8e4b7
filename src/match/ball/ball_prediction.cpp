#include "match/ball/ball.h"
#include "match/ball/ball_options.h"
#include "match/players/player_base.h"

namespace korvel::match {
namespace {

float BodyHeight(const PlayerBase& player) { return player.Body().BodyCollider().height; }

}  // namespace

Vec3 Ball::BallPosition(const PlayerBase& player, float relaxation) const {
    return isOnCrossMode_ ? PredictCross(player) : PredictInOpenPlay(player, relaxation);
}

Vec3 Ball::PredictInOpenPlay(const PlayerBase& player, float relaxation) const {
    const auto& options = EngineOptions_BallDropPrediction::Current();
    const Vec3 ball = Flat(Position());
    const Vec3 velocity = options.RelaxationToVelocityCurve(relaxation) * Velocity();
    const Vec3 heading = Normalized(Flat(velocity));
    if (heading == Vec3(0.0f)) return ball;

    const Vec3 toPlayer = player.Position() - ball;
    const float distance = Length(toPlayer);
    const float speed = Length(velocity);
    const float offLine = std::pow(distance * speed * Angle(velocity, toPlayer), options.BallPrediction_Angle_Pow) *
                          options.BallPrediction_Angle_Mod *
                          options.BallPrediction_Angle_Effect_DistanceCurve(distance);
    const float pace = (std::pow(speed, options.BallPrediction_Velocity_Pow) +
                        speed * distance * options.BallPrediction_Velocity_Per_Distance_Mod) *
                       options.BallPrediction_Velocity_Mod;
    const Vec3 lead = offLine * pace * heading;

    const float flight = std::pow(std::abs(velocity.y) * Length(lead), options.BallPrediction_Velocity_YPow);
    const float outOfReach =
        std::max(0.0f, options.BallPrediction_Velocity_YMod -
                           BodyHeight(player) * options.BallPrediction_Velocity_Height_Mod_As_Minus);
    return ball + lead + Normalized(lead) * flight * outOfReach;
}

Vec3 Ball::PredictCross(const PlayerBase& player) const {
    const auto& options = EngineOptions_BallDropPredictionForCrosses::Current();
    const Vec3 heading = Normalized(Velocity());
    const Vec3 fromTarget = player.Position() - CrossTarget;
    const float distance = Length(fromTarget);

    const float offLine =
        options.Angle_Mod *
        std::pow(Angle(fromTarget, heading) * std::pow(distance, options.DistToAngle_Pow), options.Angle_Pow);
    const float standingStart =
        offLine * (options.PlayerVelocityDivider / (Length(player.Velocity()) + 1.0f) * options.PlayerVelocityMul);
    const float reach = BodyHeight(player) * options.Velocity_Height_Mod_As_Minus;
    const float loft = std::pow(crossRise_, options.CrossHeight_Pow) * options.CrossHeight_Mod;
    const float run = std::pow(distance, options.DistanceToBallPow) * options.DistanceToBallMod;
    return CrossTarget + heading * (offLine - reach + loft + run + standingStart);
}

}  // namespace korvel::match
