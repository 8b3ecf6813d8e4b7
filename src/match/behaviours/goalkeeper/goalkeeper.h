#pragma once

#include "match/players/player_base.h"

namespace korvel::behaviours {

class GKShieldBehaviour;

/// The goalkeeper: he has a list of his own, and inside his area he may take the ball in his hands.
class GK final : public match::PlayerBase {
public:
    GK(match::GameTeam& team, const match::MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial,
       match::BehaviourList behaviours);

    void Behave(bool isInputControlled) override;
    /// Always a metre in front of his goal.
    Vec3 GetFieldPosition(match::TeamBehaviour, Vec3, const PlayerBase*, float) const override;
    bool IsOnJump() const override;
    /// Scaled time at which he last took the ball in his hands.
    float CaughtAt() const { return caughtAt_; }

    bool OnBallTouch(float touchHeight, float impulse) override;
    void OnBallHold() override;
    void OnBallRelease() override;

private:
    const GKShieldBehaviour& shield_;
    float nextBallTouch_ = 0.0f;
    float caughtAt_ = 0.0f;
    bool canWeSecureTheBall_ = false;
};

}  // namespace korvel::behaviours
