// What a player can tell about the others on the pitch.

#include "match/players/engine_settings.h"
#include "match/players/ranking.h"
#include "match/team/goal_net.h"

namespace korvel::match {
namespace {

// Degrees to either side. Staying below 90 keeps him moving broadly towards his target, however
// hard he is pushed.
constexpr float kMaxAvoidanceAngle = 50.0f;
constexpr float kAvoidanceStep = 2.0f;

/// Roughly the seconds that a marker needs to get at a player; less if the player runs at him, or he is goal-side.
float TimeToChase(const PlayerBase& marker, const PlayerBase& player) {
    const Vec3 toMarker = marker.Position() - player.Position();
    const float approach = Dot(player.Direction(), Normalized(toMarker));
    const float goalSide = Dot(Normalized(player.TargetGoalNet() - player.Position()), Normalized(toMarker));
    // The bracket runs from 1.25, when the player heads straight at a goal-side marker, to 3.75 in
    // the opposite case, so the time never turns negative. A marker 10 m away with a target speed
    // of 5 needs 3 * 1.25 / 1.2, about 3.1, in the first case and about 9.4 in the second. The
    // added 1 keeps the division valid for a marker who stands still.
    return Length(toMarker) * 0.3f * (2.5f - approach - 0.25f * goalSide) / (marker.TargetMoveSpeed() * 0.04f + 1.0f);
}

// A measure for ranking players against each other, not a time in seconds: 12 m at an acceleration
// of 4 and a top speed of 8 gives 0.375.
float ReachTime(const PlayerBase& player, float distance) {
    return distance / (player.GetMatchPlayer().GetAcceleration() * player.GetMatchPlayer().GetTopSpeed());
}

bool IsAvailable(const PlayerBase& player, bool considerOffside) {
    return considerOffside ? MayPlayTheBall(player) : player.IsPhysicsEnabled();
}

}  // namespace

// `carefulness` is on the scale of TimeToChase, so a higher value makes him feel chased sooner.
// The chaser is stored even when the answer is false, and becomes null when no marker is
// available. That null test must come first, since there is then no first entry to read.
bool PlayerBase::CanMyMarkersChaseMe(float carefulness) {
    const Ranking chasers(
        marking_.Markers(), [](const PlayerBase& marker) { return marker.IsPhysicsEnabled(); },
        [this](const PlayerBase& marker) { return TimeToChase(marker, *this); });
    marking_.chaserTarget = chasers.First();
    return marking_.chaserTarget != nullptr && chasers[0].key < carefulness;
}

// Distance from his own end of the pitch towards the goal he attacks. On a pitch 105 long, x = 30
// gives 30 for one side and 75 for the other.
float PlayerBase::XPower(Vec3 position) const {
    return toGoalXDirection_ > 0.0f ? position.x : Context().fieldEndX - position.x;
}

// The target must be at least `threshold` metres further towards the goal he attacks. From x = 50
// with a threshold of 2, that means 52 or more one way and 48 or less the other.
bool PlayerBase::IsFrontOfMe(Vec3 target, float threshold) const {
    return toGoalXDirection_ > 0.0f ? target.x >= Position().x + threshold : target.x <= Position().x - threshold;
}

Vec3 PlayerBase::AvoidMarkers(PlayerSpan players, Vec3 target, float avoidanceDistance) const {
    const AnimationCurve& avoidance = EngineSettings::Current().avoidanceCurve;
    Vec3 push{0.0f};
    bool isPushed = false;
    for (const PlayerBase* other : players) {
        // Counting himself, he would always have a target two metres off and never rest: leaving him out changes
        // every match, and rightly.
        if (other == this || other->IsGK() || !other->IsPhysicsEnabled()) continue;

        const Vec3 away = Position() - other->Position();
        // The curve's input rises from 0 at the edge of the avoidance distance to 1 at his own
        // spot: 3 m away with a distance of 4 gives 0.25. The distance must be above zero, as it
        // is the divisor.
        const float weight = avoidance(std::max(0.0f, (avoidanceDistance - Length(away)) / avoidanceDistance));
        if (weight <= 0.0f) continue;
        push += Normalized(away) * weight;
        isPushed = true;
    }
    // With nobody close enough, the real target is handed back, so he can reach it and stop.
    // Otherwise he gets a point just ahead, and the caller has to ask again as he moves.
    if (!isPushed) return target;

    const Vec3 course = target - Position();
    // Turns his course towards the push, but only up to the limit: a push at 120 degrees to the
    // course turns him by 50.
    const float turn = std::clamp(SignedAngle(course, push), -kMaxAvoidanceAngle, kMaxAvoidanceAngle);
    return Position() + YawRotation(turn) * Normalized(course) * kAvoidanceStep;
}

// Compares distances to the goal along x. With the goal at 100 and the line at 80, a player at 85
// is offside (15 < 20), and one level with the line is not.
bool PlayerBase::IsPositionOffside(Vec3 position, const GoalNet& targetGoalNet, float offsideLine) {
    return std::abs(targetGoalNet.position.x - position.x) < std::abs(targetGoalNet.position.x - offsideLine);
}

Vec3 PlayerBase::Predicter(const PlayerBase& source, const PlayerBase& target) {
    const EngineSettings& settings = EngineSettings::Current();
    const Vec3 velocity = target.Velocity();
    const Vec3 toSource = source.Position() - target.Position();
    // Grows with the distance to the source, the target's speed and the angle at which he runs
    // relative to the source. It is 0 when he runs straight at the source, who then has no need to
    // aim ahead of him.
    const float angleTerm =
        std::pow(Length(toSource), settings.angleDistancePower) * Length(velocity) * Angle(velocity, toSource);
    const float lead = std::pow(angleTerm, settings.anglePower) * settings.angleMulti *
                       settings.anglePlayerProgress(source.PlayerFieldProgress());
    return target.Position() + Normalized(velocity) * lead;
}

PlayerList PlayerBase::BestOptionsToTargetPlayer(const PlayerBase& target, PlayerSpan players, float ballProgress,
                                                 int howMany, bool considerOffside) {
    const EngineSettings& settings = EngineSettings::Current();
    const float maxDistance = settings.bestOptionToTargetMaxDistanceByBallProgressCurve(ballProgress);
    Ranking options;
    for (PlayerBase* player : players) {
        if (!IsAvailable(*player, considerOffside)) continue;
        // Each player is measured to the point where he would meet the target, not to where the
        // target is now. The goalkeeper's addition counts in both the limit and the ranking: with
        // an addition of 5, a keeper 10 m away is treated as 15 m away.
        const float distance = Distance(Predicter(*player, target), player->Position()) +
                               (player->IsGK() ? settings.bestOptionToTargetGkAddition : 0.0f);
        if (distance < maxDistance) options.Add(*player, ReachTime(*player, distance));
    }
    return options.First(howMany);
}

// Unlike the search for a target player, this one has no distance limit and no addition for
// goalkeepers, so even a distant player can be returned.
PlayerList PlayerBase::BestOptionsToTargetPosition(Vec3 position, PlayerSpan players, int howMany,
                                                   bool considerOffside) {
    const Ranking options(
        players, [&](const PlayerBase& player) { return IsAvailable(player, considerOffside); },
        [&](const PlayerBase& player) { return ReachTime(player, Distance(position, player.Position())); });
    return options.First(howMany);
}

}  // namespace korvel::match
