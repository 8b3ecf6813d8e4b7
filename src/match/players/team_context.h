#pragma once

#include <span>

#include "engine/core/math.h"
#include "match/flow/match_status.h"

namespace korvel::match {

class Ball;
class GoalNet;
class PlayerBase;

using PlayerSpan = std::span<PlayerBase* const>;

/// The match as one side sees it in this step. The side owns it; its players and their behaviours refer to it.
/// The pitch size, the ball and the goals are filled in before the first player is made.
struct TeamContext {
    /// Scaled seconds.
    float time = 0.0f;
    float deltaTime = 0.0f;
    /// Length and width of the pitch (m).
    int fieldEndX = 0;
    int fieldEndY = 0;
    MatchStatus matchStatus = MatchStatus::NotPlaying;
    /// When the match last began to wait for a restart to be taken (scaled seconds).
    float restartSince = 0.0f;
    TeamBehaviour teamBehaviour = TeamBehaviour::BallChasing;
    /// The x of the line that this side's attackers must stay behind, and of the one its defenders hold.
    float offsideLine = 0.0f;
    float ourOffsideLine = 0.0f;
    Ball* ball = nullptr;
    /// The goal this side defends, and the one it attacks.
    GoalNet* goalNet = nullptr;
    GoalNet* targetGoalNet = nullptr;
    /// The whole side in slot order, without empty slots.
    PlayerSpan teammates;
    PlayerSpan opponents;

    /// The z of the pitch's long axis, in whole metres.
    float MiddleZ() const { return static_cast<float>(fieldEndY / 2); }
    /// Whether a point is on the pitch and at least `margin` metres from its lines.
    bool IsInField(Vec3 point, float margin = 0.0f) const {
        return point.x >= margin && point.x <= fieldEndX - margin && point.z >= margin && point.z <= fieldEndY - margin;
    }
    /// The nearest point on or above the pitch.
    Vec3 KeepInField(Vec3 point) const {
        return {std::clamp<float>(point.x, 0.0f, fieldEndX), point.y, std::clamp<float>(point.z, 0.0f, fieldEndY)};
    }
};

}  // namespace korvel::match
