#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace korvel {
class Material;
class Rigidbody;
struct GoalEvent;
}  // namespace korvel

namespace korvel::presentation {

/// What the ball does to the picture around it: its shadow, and the bulge of the net that it has just flown into.
class BallEffects : public Component {
public:
    BallEffects(const Rigidbody& ball, Object& shadow);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnGoal(const GoalEvent& event);

    const Rigidbody& ball_;
    Object& shadow_;
    std::shared_ptr<Material> shadowMaterial_;
    /// The scaled time until which the nets swell.
    float netFlashUntil_ = 0.0f;
};

}  // namespace korvel::presentation
