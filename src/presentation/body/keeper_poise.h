#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "match/behaviours/goalkeeper/poise.h"

namespace korvel::match {
class PlayerBase;
}

namespace korvel::presentation {

/// Where a keeper is shown, which is never far from where he is. His steering hunts round his spot and his dive is only
/// a capsule sliding over the grass; this has him stand set, and go for the ball at its height with his hands.
class KeeperPoise : public Component, public behaviours::IKeeperPoise {
public:
    explicit KeeperPoise(const match::PlayerBase& keeper);

    void BeginSave(Vec3 target) override;

    /// After the match has moved him.
    void LateUpdate() override;

private:
    /// Where and in how long the ball will be level with his hands.
    struct Arrival {
        Vec3 point;
        float seconds;
    };

    std::optional<Arrival> NextArrival() const;
    Vec3 ShiftToStandSet() const;
    Vec3 ShiftToMeet(const Arrival& ball) const;

    const match::PlayerBase& keeper_;
    Animator& animator_;
    int block_, ballInHands_;
    /// Where he was in the last frame, and where he was shown.
    Vec3 position_{0.0f}, shown_{0.0f};
    /// The direction of the latest dive, along the goal line; zero if he stayed on his feet.
    Vec3 diveWay_{0.0f};
    /// See `Animator::SetReach`.
    float reach_ = 0.0f;
};

}  // namespace korvel::presentation
