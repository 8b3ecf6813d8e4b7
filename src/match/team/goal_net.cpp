/*
 * Chooses where in the goal to shoot, works out the velocity of the shot, and finds the keeper's
 * shielding spot. GetShootingVector scores the aim points by free angle and chance; a chosen point
 * can then be passed to GetShootingVectorFromPoint, which adds the shooter's error and power. The
 * keeper's part reads its curves from GKSettings and is independent of the shooting.
 */
#include "match/team/goal_net.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/ball/ballistics.h"
#include "match/behaviours/goalkeeper/gk_settings.h"
#include "match/flow/pitch.h"
#include "match/players/engine_settings.h"
#include "match/players/player_base.h"

namespace korvel::match {
namespace {

/// A blocker further off the line of the shot than this (degrees) is no blocker.
constexpr float kWideOpen = 45.0f;
/// Every shot leaves the ground at least this fast (m/s).
constexpr float kLeastShotRise = 1.0f;

float FreeAngle(Vec3 from, Vec3 point, PlayerSpan blockers) {
    if (blockers.empty()) return 0.0f;
    float angle = kWideOpen;
    for (const PlayerBase* blocker : blockers) angle = std::min(angle, Angle(blocker->Position() - from, point - from));
    return angle;
}

/// Lower is better.
float RollAimScore(const GoalNet::Aim& aim) {
    // Drawn anew on each call, so the same situation can lead to different choices. Half of the
    // missing free angle counts: 25 degrees free costs 10, 35 degrees costs 5.
    const float whim = static_cast<float>(random::Range(-5, 5));
    const float heightPenalty = random::Range(0.0f, aim.point.y);
    return (kWideOpen - aim.freeAngle) * 0.5f + std::abs(aim.point.x - pitch::kWidth / 2.0f) + whim + heightPenalty;
}

}  // namespace

std::optional<GoalNet::Aim> GoalNet::GetShootingVector(const PlayerBase& shooter, PlayerSpan blockers) const {
    std::optional<Aim> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Vec3& point : goalPoints) {
        const Aim aim{point, FreeAngle(shooter.Position(), point, blockers)};
        // Each point is rolled once and that score is kept, so all later points are compared with
        // the same number. Starting from infinity lets the first point in.
        if (const float score = RollAimScore(aim); score < bestScore) {
            best = aim;
            bestScore = score;
        }
    }
    return best;
}

Vec3 GoalNet::GetShootingVectorFromPoint(const PlayerBase& shooter, Vec3 point) {
    const EngineSettings& settings = EngineSettings::Current();
    const float skill = shooter.GetMatchPlayer().GetShooting();
    const Vec3 toPoint = point - shooter.Position();
    const float distance = Length(toPoint);

    const Vec3 mishit = ApplyDirectionError(toPoint, skill);
    // Blends from the mishit back to the true line: a curve value of 0 keeps the whole error, 1
    // removes it.
    const Vec3 direction = Normalized(Lerp(mishit, toPoint, settings.shootErrorRemoveByDistance(distance)));

    // Applied to x and z but not to y, so a positive multiplier makes the shot flatter: 0.2 speeds
    // up the ground axes by a fifth.
    const float forward = 1.0f + settings.shootingForwardAxisMultiplier;
    Vec3 velocity = direction * Vec3(forward, 1.0f, forward) * settings.shootPowerByDistanceCurve(distance) *
                    settings.shootPowerBySkillCurve(skill / 100.0f);
    log::Info(log::kMatch, "[Shootpoint found] {}", velocity);

    // Added after the power factors, so they do not scale it: 20 m at 0.1 per metre gives 2 m/s
    // more lift.
    velocity.y += distance * settings.shootingUpAxisDistanceMultiplier;
    log::Info(log::kMatch, "[Shooting point y fixed] {}", velocity);
    return {velocity.x, std::max(velocity.y, kLeastShotRise), velocity.z};
}

// The sideways step is an offset from the middle of the pitch: 3 m by the curve with a share of
// 0.5 is 1.5 m, so z is 35.5 on a pitch 68 m wide. The forward part is a distance from the line,
// not an x, and serves either goal.
GKSettings::Spot GKSettings::GKPosition(Vec3 ballPosition, float teamBallProgress, float fieldYSize) const {
    const float aside = shieldSideLengthCurve(ballPosition.z / fieldYSize) * shieldSideByForwardCurve(teamBallProgress);
    return {shieldForwardRadiusCurve(teamBallProgress), aside + fieldYSize * 0.5f};
}

void ReadData(const Data& data, GKSettings& settings) {
    data.Require("shieldSideLengthCurve", settings.shieldSideLengthCurve);
    data.Require("shieldForwardRadiusCurve", settings.shieldForwardRadiusCurve);
    data.Require("shieldSideByForwardCurve", settings.shieldSideByForwardCurve);
    data.Read("ballHoldTimeLimit", settings.ballHoldTimeLimit);
    data.Read("userRestartTimeLimit", settings.userRestartTimeLimit);
}

}  // namespace korvel::match
