#pragma once

#include <array>
#include <optional>

#include "engine/animation/animator.h"

namespace korvel {
class CapsuleCollider;
}

// What is done to a pose after the clips have had their say. The game never reads it, and it is free without a display.
namespace korvel::presentation {

/// Works on the pose once in each frame that is drawn.
class TouchUp : public Component {
public:
    explicit TouchUp(Animator& animator) : animator_(animator) {}

    void OnPreDraw() final;

protected:
    /// `follows` is false if the frame before was not drawn, or showed him somewhere else.
    virtual void Apply(bool follows) = 0;

    Animator& animator_;

private:
    long frame_ = -1;
    Vec3 position_{0.0f};
};

/// Gives a body weight in its stops and turns, which no mix of straight runs has: the hips cannot be whipped round, and
/// a foot stays where it was put down until it is lifted or has to take a step.
class Footwork : public TouchUp {
public:
    explicit Footwork(Animator& animator);

private:
    struct Foot {
        int ankle, toes;
        /// In the world: where the clips had the toes, and how far from there they are shown.
        Vec3 clipPlace{0.0f}, offset{0.0f};
        /// What is left of a step that the clips do not have, 1 to 0.
        float step = 0.0f;
    };

    void Apply(bool follows) override;
    void SteadyHips(bool follows);
    /// Returns where the ankle belongs, within the model.
    BonePose Plant(Foot& foot, const Foot& other, bool follows) const;

    int hips_;
    std::array<Foot, 2> feet_;
    /// In the world (degrees).
    float hipsYaw_ = 0.0f;
};

/// The ball is stopped by a capsule far wider than the man in it. He bridges the gap: with a boot, or in goal with both
/// hands.
class BallReach : public TouchUp {
public:
    BallReach(Animator& animator, const CapsuleCollider& capsule);

private:
    enum class Limb { LeftFoot, RightFoot, Hands };

    void Apply(bool follows) override;
    /// Where the ball is about to touch him, within the model.
    std::optional<Vec3> ComingTouch() const;
    std::optional<Limb> LimbFor(Vec3 touch) const;
    void Extend(int end, Vec3 goal) const;

    const CapsuleCollider& capsule_;
    /// Left, then right.
    std::array<int, 2> feet_, hands_, shoulders_;
    std::optional<Limb> limb_;
    Vec3 touch_{0.0f};
    float weight_ = 0.0f;
};

}  // namespace korvel::presentation
