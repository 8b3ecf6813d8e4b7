/*
 * Works out where a player should meet the ball, from its current motion and his position and
 * height. Cross mode picks the formula: open play leads the ball along its ground path, while a
 * cross starts from the stored crossTarget and goes on along the flight. Nothing is kept between
 * calls, so the point shifts as ball and player move.
 */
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
    const Vec3 velocity = options.relaxationToVelocityCurve(relaxation) * Velocity();
    const Vec3 heading = Normalized(Flat(velocity));
    // A ball with no horizontal speed, even one dropping straight down, has no path to lead along,
    // so its ground point is the answer.
    if (heading == Vec3(0.0f)) return ball;

    const Vec3 toPlayer = player.Position() - ball;
    const float distance = Length(toPlayer);
    const float speed = Length(velocity);
    // Zero when the ball heads straight at him, and since it multiplies the lead, he then aims at
    // the ball itself.
    const float offLine = std::pow(distance * speed * Angle(velocity, toPlayer), options.ballPredictionAnglePow) *
                          options.ballPredictionAngleMod * options.ballPredictionAngleEffectDistanceCurve(distance);
    // With the defaults, speed 10 at distance 20 gives (35.5 - 2) * 0.22, about 7.4.
    const float pace = (std::pow(speed, options.ballPredictionVelocityPow) +
                        speed * distance * options.ballPredictionVelocityPerDistanceMod) *
                       options.ballPredictionVelocityMod;
    const Vec3 lead = offLine * pace * heading;

    const float flight = std::pow(std::abs(velocity.y) * Length(lead), options.ballPredictionVelocityYPow);
    // A 1.8 m body gives 0.425 - 0.144 = 0.281 by default; the floor at zero stops great height
    // from pulling the point back.
    const float outOfReach = std::max(
        0.0f, options.ballPredictionVelocityYMod - BodyHeight(player) * options.ballPredictionVelocityHeightModAsMinus);
    return ball + lead + Normalized(lead) * flight * outOfReach;
}

Vec3 Ball::PredictCross(const PlayerBase& player) const {
    const auto& options = EngineOptions_BallDropPredictionForCrosses::Current();
    const Vec3 heading = Normalized(Velocity());
    const Vec3 fromTarget = player.Position() - crossTarget;
    const float distance = Length(fromTarget);

    const float offLine =
        options.angleMod *
        std::pow(Angle(fromTarget, heading) * std::pow(distance, options.distToAnglePow), options.anglePow);
    // The divisor's + 1 keeps a standing player from dividing by zero: by default he gets 14 times
    // offLine, and one at 6 m/s twice.
    const float standingStart =
        offLine * (options.playerVelocityDivider / (Length(player.Velocity()) + 1.0f) * options.playerVelocityMul);
    const float reach = BodyHeight(player) * options.velocityHeightModAsMinus;
    // `crossRise_` must not be negative, as a fractional power of it would not be a number.
    const float loft = std::pow(crossRise_, options.crossHeightPow) * options.crossHeightMod;
    const float run = std::pow(distance, options.distanceToBallPow) * options.distanceToBallMod;
    return crossTarget + heading * (offLine - reach + loft + run + standingStart);
}

}  // namespace korvel::match
