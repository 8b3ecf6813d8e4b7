#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace korvel {

class PhysicsBody;

struct PhysicsMaterial {
    /// The two surfaces of a contact are multiplied, for friction and for bounciness alike.
    float friction = 0.6f;
    /// Share of the speed along the contact normal that a bounce gives back.
    float bounciness = 0.0f;
};

/// One fixed step's worth of touching between two colliders.
struct Collision {
    Collider& other;
    /// What the other collider pushed this one with, summed over the step (kg m/s).
    Vec3 impulse;
    /// Points away from the other collider.
    Vec3 normal;
};

/// The solid shape of an object, in the object's own space and scaled with it. With a `Rigidbody` on the same object it
/// moves; without one it stays where the object stood when the collider was enabled. One collider to an object.
class Collider : public Component {
public:
    enum class Shape { Sphere, Capsule, Box };

    ~Collider() override;

    Vec3 center{0.0f};
    PhysicsMaterial material;
    /// A trigger stops nothing; it tells the moving bodies that overlap it through `OnTriggerStay`.
    bool isTrigger = false;
    /// The layers it meets at all. Leaving out what never matters (players on the turf) saves the most time.
    LayerMask collidesWith = kAllLayers;

    /// Lets two colliders pass through each other, until it is called again with false.
    void IgnoreCollision(Collider& other, bool ignore = true);

protected:
    explicit Collider(Shape shape);

    /// Half the size along each axis, with the object's scale applied.
    virtual Vec3 HalfExtents() const = 0;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    void OnEnable() override;
    void OnDisable() override;

    Shape shape_;
    std::unique_ptr<PhysicsBody> body_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f) : Collider(Shape::Sphere), radius(sphereRadius) {}

    float radius;

private:
    Vec3 HalfExtents() const override;
};

/// An upright capsule.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2.0f)
        : Collider(Shape::Capsule), radius(capsuleRadius), height(capsuleHeight) {}

    float radius;
    float height;  ///< From tip to tip.

private:
    Vec3 HalfExtents() const override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1.0f)) : Collider(Shape::Box), size(boxSize) {}

    Vec3 size;

    bool Contains(Vec3 worldPoint) const;

private:
    Vec3 HalfExtents() const override;
};

}  // namespace korvel
