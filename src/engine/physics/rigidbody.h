#pragma once

#include "engine/scene/object.h"

namespace korvel {

/// Lets physics move an object that has a `Collider`. The object's own placement is the truth: set it at any time to
/// put the body somewhere else, and read it to see where the body is.
class Rigidbody : public Component {
public:
    struct Axes {
        bool x = false, y = false, z = false;
    };

    float mass = 1.0f;
    /// Share of the velocity lost per second.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    Axes frozenPosition;
    Axes frozenRotation;
    /// A kinematic body is moved by code alone: it pushes others and nothing pushes it.
    bool isKinematic = false;

    Vec3 velocity{0.0f};
    /// Radians per second.
    Vec3 angularVelocity{0.0f};

    /// Pushes the body throughout the next fixed step (newtons).
    void AddForce(Vec3 force) { force_ += force; }

    /// Where to draw the body this frame: between its last two fixed steps, or exactly where code has put it since.
    Vec3 SmoothPosition() const;
    Quat SmoothRotation() const;

private:
    friend class PhysicsBody;

    bool StandsWherePhysicsLeftIt() const;

    Vec3 force_{0.0f};
    Vec3 previousPosition_{0.0f}, steppedPosition_{0.0f};
    Quat previousRotation_ = kNoRotation, steppedRotation_ = kNoRotation;
};

/// Keeps an object, the look of a `Rigidbody` on its parent, at the body's smooth placement.
class RigidbodyInterpolation : public Component {
    void Start() override;
    void LateUpdate() override;

    const Rigidbody* body_ = nullptr;
};

}  // namespace korvel
