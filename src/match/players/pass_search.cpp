/*
 * Chooses whom to pass to, where to put the ball and whether to play it low or high.
 * FindPassTarget walks the teammates, gets candidate points for each from FindPassPositions,
 * strikes out the routes that CanSeeTarget finds blocked, and scores what is left. It keeps the
 * best low pass and the best high one apart until the end, then returns the better. Players are
 * judged partly by their present positions and partly by predicted ones, so the two must not be
 * mixed up when a test is changed.
 */
#include "match/players/pass_search.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "match/team/game_team.h"

namespace korvel::match {
namespace {

const EngineSettings& Settings() { return EngineSettings::Current(); }

/// Where a passer expects a player to be by the time it matters.
Vec3 Predicted(const PlayerBase& player) {
    // The modifier acts as seconds of look-ahead: at 5 m/s, a value of 0.4 puts the player 2 m
    // further on.
    return player.Position() + player.Velocity() * Settings().canSeePredictPositionVelocityMod;
}

bool CanReceive(const PlayerBase& player) {
    return player.IsPhysicsEnabled() && !player.IsInOffside() && !player.IsOnJump();
}

bool IsWorthLookingFor(const PlayerBase& passer, const PlayerBase& teammate) {
    // XPower grows towards the goal that the passer attacks, so this is positive for a teammate
    // who is further from that goal. With the passer at 60 and the teammate at 45 it is 15, and he
    // is considered only if the limit is above 15.
    const float behind = passer.XPower(passer.Position()) - passer.XPower(teammate.Position());
    return behind <= 0.0f || behind < Settings().passingBackwardMaxDistance;
}

struct OpenRoutes {
    bool alongTheGround;
    bool throughTheAir;
};

/// Which of the ways to a point that its option allows no opponent blocks.
OpenRoutes CanSeeTarget(const PlayerBase& passer, const PlayerBase& receiver, const ThroughtPassPoint& point) {
    const EngineSettings& settings = Settings();
    const float progress = receiver.PlayerFieldProgress();
    const Vec3 from = Predicted(passer);
    const Vec3 line = point.position - from;
    const float length = Length(line);
    const float receiverAngle = Angle(Predicted(receiver) - from, line);
    const float receiverToPoint = Distance(Predicted(receiver), point.position);
    const float secureAngle = settings.canSeeSecureAngleModifierByBallProgressCurve(progress) *
                              settings.canSeeSecureAngleBetweenPasserAndThread;
    // Added to an opponent's distance from both ends of the pass, so a larger value makes him
    // count as further away and less of a threat.
    const float addition = settings.canSeeThreadDistanceAdditionByBallProgress(progress);
    const float roomAtPasser = settings.passingCrossBlockApproveDistanceToPasserByDistance(length);
    const float roomAtPoint = settings.passingCrossBlockApproveDistanceToTargetByDistance(length);
    // The sign follows the attacking direction, so a pass to the same hand gets the same sign
    // whichever way the team plays.
    const float toTheRight = passer.ToGoalXDirection() > 0.0f ? -line.z : line.z;

    OpenRoutes open{.alongTheGround = point.option->Allows(PassType::ShortPass),
                    .throughTheAir = point.option->Allows(PassType::LongPass) &&
                                     toTheRight < settings.crossingBehindDistanceByFieldProgress(progress)};
    for (const PlayerBase* opponent : passer.Context().opponents) {
        if (!open.alongTheGround && !open.throughTheAir) break;

        const Vec3 blocker = Predicted(*opponent);
        const float angle = Angle(blocker - from, line);
        const float toPasser = Distance(blocker, from) + addition;
        const float toPoint = Distance(blocker, point.position) + addition;
        // An opponent is in the lane if he is nearer to the passer than the point is and close to
        // the line in angle. With a secure angle of 10 degrees and a curve value of 1.2 at his
        // distance, he blocks within 12 degrees.
        const bool isInTheLane =
            toPasser < length && angle < settings.canSeeAngleModByDistanceCurve(toPasser) * secureAngle;
        // A high ball clears an opponent who is well off the line, by more than twice the secure
        // angle, or who leaves enough room at both ends. Standing close to just one end is enough
        // to block it.
        const bool canBeCleared = angle > 2.0f * secureAngle || (toPasser > roomAtPasser && toPoint > roomAtPoint);

        // The receiver must also win the race. An opponent nearer to the point closes both routes,
        // and one at exactly the same distance closes only the high one. On the ground, an
        // opponent at a smaller angle to the line than the receiver closes the route too, however
        // far along it he is.
        if (toPoint < receiverToPoint || angle < receiverAngle || isInTheLane) open.alongTheGround = false;
        if (toPoint <= receiverToPoint || !canBeCleared) open.throughTheAir = false;
    }
    return open;
}

/// What a pass to the point is worth along the ground.
float Score(const PlayerBase& passer, const ThroughtPassPoint& point) {
    const EngineSettings& settings = Settings();
    const float offCentre = std::abs(passer.Context().fieldEndY * 0.5f - point.position.z);
    return std::pow(passer.XPower(point.position), settings.xPowerPow) +
           offCentre * passer.Team()->BallProgress() * settings.passingMiddlePriority +
           Distance(passer.Position(), point.position) * settings.passingOptionDistanceToPriority +
           settings.passingOptionPriorityPower * point.option->priority;
}

/// The best pass of one type so far; the first of equals.
struct BestPass {
    // Empty until a pass beats the starting score of minus infinity, so the score alone tells
    // whether there is one.
    std::optional<PassTarget> pass;
    float score = -std::numeric_limits<float>::infinity();
};

}  // namespace

PassTarget::PassTarget(const PlayerBase& passer, PlayerBase& to, const ThroughtPassPoint& point, PassType passType)
    : type(passType), optionName(point.option->name), receiver(&to), position(point.position) {
    // Power depends on the angle, seen from the passer, between the receiver and the point, and on
    // the length of the pass. A ball straight to his feet has an angle of 0. This reads
    // `position`, which the initialiser list has already set.
    const Vec3 toPoint = position - passer.Position();
    power = Settings().passPowerByPassAngleCurve(Angle(to.Position() - passer.Position(), toPoint)) *
            Settings().passPowerByAngledPassDistanceCurve(Length(toPoint));
}

PassPoints FindPassPositions(const PlayerBase& passer, const PlayerBase& receiver) {
    const EngineSettings& settings = Settings();
    const auto enabledCount = std::count_if(settings.throughtPassOptions.begin(), settings.throughtPassOptions.end(),
                                            [](const ThroughtPassOption& option) { return option.isEnabled; });
    // Each enabled option can add one point, and the list holds 15. With more enabled than that,
    // no points are returned at all, so no pass is found until the settings are cut down.
    if (enabledCount > kMaxPassPoints) {
        log::Error(log::kMatch,
                   "Pass points has {} on engine settings, but constantly has {} length on PlayerBase script.",
                   enabledCount, kMaxPassPoints);
        return {};
    }

    const Vec3 receiverAt = Predicted(receiver);
    // 0 when the receiver heads straight for the passer, 0.5 when he runs square to him and 1 when
    // he runs directly away.
    const float runningAway = Angle(receiver.Direction(), passer.Position() - receiverAt) / 180.0f;
    // How far ahead of the receiver to aim; it grows with his speed and with the distance. With a
    // curve value of 1, modifiers of 0.2 and 0.01 and a gap of 20 m, he is led by 0.4 s of
    // running, or 2.4 m at 6 m/s. A standing receiver gets no lead.
    const Vec3 lead = settings.passingAngleCurve(runningAway) * receiver.Velocity() *
                      (settings.passingPlayerVelocityModifier +
                       settings.passingDistancePlayerVelocityModifier * Distance(Predicted(passer), receiverAt));
    const bool isRunningBack = receiver.Direction().x * receiver.ToGoalXDirection() < 0.0f;

    PassPoints points;
    for (const ThroughtPassOption& option : settings.throughtPassOptions) {
        if (!option.isEnabled || (option.onlyWhenRunningForward && isRunningBack)) continue;
        const Vec3 position = option.PointFor(receiverAt, lead, passer.TargetGoalNet());
        if (passer.Context().IsInField(position, settings.passingFieldBoundCheck))
            points.push_back({&option, position});
    }
    return points;
}

std::optional<PassTarget> FindPassTarget(const PlayerBase& passer, PlayerSpan teammates, bool ignoreChecks) {
    BestPass ground, lofted;
    for (PlayerBase* receiver : teammates) {
        if (receiver == &passer || !CanReceive(*receiver)) continue;
        if (!ignoreChecks && !IsWorthLookingFor(passer, *receiver)) continue;

        for (const ThroughtPassPoint& point : FindPassPositions(passer, *receiver)) {
            const float length = Distance(passer.Position(), point.position);
            if (length <= Settings().minimumPassDistance) continue;
            // The receiver must be nearer to the point than the passer is. If the point is 20 m
            // from the passer, a teammate 20 m or more from it is passed over.
            if (Distance(receiver->Position(), point.position) >= length) continue;

            const OpenRoutes open = CanSeeTarget(passer, *receiver, point);
            // Only a strictly higher score replaces the best, so on a tie the earlier teammate,
            // and then the earlier option, stays. The order of the settings therefore matters.
            const auto consider = [&](BestPass& best, PassType type, float bonus) {
                const float score = bonus + Score(passer, point);
                if (score > best.score) best = {PassTarget(passer, *receiver, point, type), score};
            };
            if (open.alongTheGround) consider(ground, PassType::ShortPass, 0.0f);
            if (open.throughTheAir && !receiver->IsGK()) {
                consider(lofted, PassType::LongPass, Settings().passingCrossPriority);
            }
        }
    }
    // A tie goes to the ground pass. If neither kind was found, both scores are still minus
    // infinity and the empty ground result is returned.
    return lofted.score > ground.score ? lofted.pass : ground.pass;
}

}  // namespace korvel::match
