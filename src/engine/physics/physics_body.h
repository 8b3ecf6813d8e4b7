#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace korvel {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

std::unique_ptr<btConvexShape> MakeShape(Collider::Shape shape, Vec3 halfExtents);

/// A collider as Bullet knows it. The components hold the truth: it is copied in before each step and out after it.
class PhysicsBody {
public:
    PhysicsBody(Collider& collider, long id) : collider_(collider), id_(id) {}

    static PhysicsBody& Of(const btCollisionObject* object) {
        return *static_cast<PhysicsBody*>(object->getUserPointer());
    }

    Collider& GetCollider() const { return collider_; }
    /// Counts up as colliders are made; gives contacts an order that no address can disturb.
    long Id() const { return id_; }
    bool IsDynamic() const { return rigidbody_ != nullptr && !build_.isKinematic; }

    void CopyIn(btDynamicsWorld& world);
    void CopyOut();
    void Leave(btDynamicsWorld& world);

    /// How many times its own thinnest half extent the body is about to travel in one fixed step.
    float TravelPerStep() const;

    void SetIgnored(const PhysicsBody& other, bool ignore);
    bool Ignores(const PhysicsBody& other) const;

private:
    /// What a Bullet body cannot change once it is made.
    struct Build {
        Vec3 halfExtents;
        float mass = 0.0f;
        bool isKinematic = false;

        bool operator==(const Build&) const = default;
    };

    Build WantedBuild() const;
    btTransform Placement() const;
    void Enter(btDynamicsWorld& world);
    void CopyMotionIn();

    Collider& collider_;
    long id_;
    Rigidbody* rigidbody_ = nullptr;
    Build build_;
    std::unique_ptr<btConvexShape> shape_;
    std::optional<btRigidBody> body_;
    btTransform placementBeforeStep_;
    std::vector<long> ignoredIds_;
};

}  // namespace korvel
