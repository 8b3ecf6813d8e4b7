#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace korvel::match {

class PlayerBase;

/// One goal: where it stands, its switchable colliders, and how to shoot at it.
class GoalNet : public Component {
public:
    struct Aim {
        Vec3 point;
        /// The angle between the line of the shot and the nearest blocker, up to 45 degrees.
        float freeAngle;
    };

    /// The centre of the goal line.
    Vec3 position{0.0f};
    /// Points from the goal into the pitch.
    Vec3 direction = kRight;
    /// The feet of the posts, as a shooter sees them.
    Vec3 leftLimit{0.0f}, rightLimit{0.0f};
    /// The points in the goal mouth that players aim at.
    std::vector<Vec3> goalPoints;
    /// On while a goal is celebrated, to keep the ball in the net.
    Object* goalColliders = nullptr;
    /// On from the award of a goal kick or corner until it is arranged, to keep the dead ball out of the net.
    Object* outColliders = nullptr;

    /// Chooses an aim point, favouring low ones with room around them. None if the goal has no aim points.
    std::optional<Aim> GetShootingVector(const PlayerBase& shooter, std::span<PlayerBase* const> blockers) const;
    /// The velocity of that player's shot at an aim point, his error included.
    static Vec3 GetShootingVectorFromPoint(const PlayerBase& shooter, Vec3 point);
};

}  // namespace korvel::match
