/*
 * Mirrors a collider, and the Rigidbody beside it if there is one, in a Bullet body. CopyIn
 * creates or rebuilds that body when needed and hands over placement, velocity and forces before a
 * step; CopyOut brings the results back afterwards and relies on the placement that CopyIn noted.
 * The components hold the lasting state, so a Bullet body can be thrown away and built anew at any
 * step. Without a Rigidbody the body is placed once, on entering.
 */
#include "engine/physics/physics_body.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace korvel {
namespace {

// Bullet multiplies by these factors: 1 leaves an axis free, 0 locks it. Freezing y alone gives
// (1, 0, 1).
btVector3 FreeAxes(Rigidbody::Axes frozen) { return ToBullet(Vec3(!frozen.x, !frozen.y, !frozen.z)); }

Vec3 Dragged(Vec3 velocity, float drag) {
    // The clamp makes a very strong drag stop the body instead of reversing it: a product of 1.5
    // would give a factor of -0.5. A velocity that is not finite becomes zero before it can spread
    // through the solver.
    return IsFinite(velocity) ? velocity * Clamp01(1.0f - drag * Time::kFixedDelta) : Vec3(0.0f);
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(Collider::Shape shape, Vec3 halfExtents) {
    switch (shape) {
        case Collider::Shape::Sphere: return std::make_unique<btSphereShape>(halfExtents.x);
        case Collider::Shape::Capsule:
            // Bullet wants the distance between the centres of the two caps, not the full height.
            // Half extents of 0.5 and 1 give 2 * (1 - 0.5) = 1.
            return std::make_unique<btCapsuleShape>(halfExtents.x, 2.0f * (halfExtents.y - halfExtents.x));
        case Collider::Shape::Box: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(halfExtents));
}

// Gathers what the Bullet body is built from. CopyIn compares it with the build in use, so a
// change of size, mass or kinematic state leads to a new body.
PhysicsBody::Build PhysicsBody::WantedBuild() const {
    if (rigidbody_ == nullptr) return {collider_.HalfExtents()};
    constexpr float kLightestBody = 1e-3f;  // Bullet takes a mass of zero for an immovable body
    return {collider_.HalfExtents(), rigidbody_->isKinematic ? 0.0f : std::max(rigidbody_->mass, kLightestBody),
            rigidbody_->isKinematic};
}

btTransform PhysicsBody::Placement() const {
    const Object& object = collider_.Owner();
    return ToBullet(object.TransformPoint(collider_.center), object.Rotation());
}

void PhysicsBody::Enter(btDynamicsWorld& world) {
    rigidbody_ = collider_.Owner().Get<Rigidbody>();
    build_ = WantedBuild();
    shape_ = MakeShape(collider_.shape_, build_.halfExtents);

    // There is no motion state, so CopyIn and CopyOut carry the placement themselves.
    btRigidBody::btRigidBodyConstructionInfo info(build_.mass, nullptr, shape_.get());
    if (IsDynamic()) shape_->calculateLocalInertia(build_.mass, info.m_localInertia);
    info.m_startWorldTransform = Placement();
    info.m_friction = collider_.material.friction;
    info.m_restitution = collider_.material.bounciness;

    btRigidBody& body = body_.emplace(info);
    body.setUserPointer(this);
    // CopyMotionIn applies the weight itself, depending on useGravity; the world's own gravity
    // would come on top.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (build_.isKinematic) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Added to the existing flags, so that a kinematic trigger stays kinematic.
    if (collider_.isTrigger)
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet would otherwise put a resting body to sleep and stop simulating it.
    if (rigidbody_ != nullptr) body.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&body, static_cast<int>(collider_.Owner().GetLayer()), static_cast<int>(collider_.collidesWith));
}

void PhysicsBody::Leave(btDynamicsWorld& world) {
    // The world holds a plain pointer to the body, so it must let go before the body is destroyed.
    if (body_) world.removeRigidBody(&*body_);
    body_.reset();
}

void PhysicsBody::CopyIn(btDynamicsWorld& world) {
    if (body_ && rigidbody_ != nullptr && build_ != WantedBuild()) Leave(world);
    if (!body_) Enter(world);
    if (rigidbody_ == nullptr) return;

    placementBeforeStep_ = Placement();
    // The object's placement wins at each step, so moving the object from code moves the body too.
    body_->setCenterOfMassTransform(placementBeforeStep_);
    if (IsDynamic()) CopyMotionIn();
}

void PhysicsBody::CopyMotionIn() {
    Rigidbody& source = *rigidbody_;
    body_->setLinearFactor(FreeAxes(source.frozenPosition));
    body_->setAngularFactor(FreeAxes(source.frozenRotation));
    // Bullet applies the factors to forces and impulses but not to a velocity that is set
    // directly, so frozen axes are cleared here.
    body_->setLinearVelocity(ToBullet(Dragged(source.velocity, source.drag)) * body_->getLinearFactor());
    body_->setAngularVelocity(ToBullet(Dragged(source.angularVelocity, source.angularDrag)) *
                              body_->getAngularFactor());

    const Vec3 weight = source.useGravity ? physics::kGravity * build_.mass : Vec3(0.0f);
    body_->clearForces();
    // Taking the force resets it to zero, so a force acts for one step unless it is applied again.
    body_->applyCentralForce(ToBullet(weight + std::exchange(source.force_, Vec3(0.0f))));
}

void PhysicsBody::CopyOut() {
    if (!IsDynamic()) return;
    Rigidbody& target = *rigidbody_;
    Object& object = collider_.Owner();
    target.velocity = FromBullet(body_->getLinearVelocity());
    target.angularVelocity = FromBullet(body_->getAngularVelocity());
    target.previousPosition_ = object.Position();
    target.previousRotation_ = object.Rotation();

    // As a difference, so that a body which has not moved keeps its place to the last bit.
    const btTransform& placement = body_->getWorldTransform();
    object.SetPosition(target.previousPosition_ + FromBullet(placement.getOrigin() - placementBeforeStep_.getOrigin()));
    // A body that does not turn keeps its rotation untouched, free of rounding from Bullet's
    // matrix and back.
    if (target.angularVelocity != Vec3(0.0f)) {
        const btQuaternion turn = placement.getRotation();
        object.SetRotation({turn.w(), turn.x(), turn.y(), turn.z()});
    }
    target.steppedPosition_ = object.Position();
    target.steppedRotation_ = object.Rotation();
}

float PhysicsBody::TravelPerStep() const {
    if (!IsDynamic()) return 0.0f;
    const float thinnest = std::min({build_.halfExtents.x, build_.halfExtents.y, build_.halfExtents.z});
    // Distance covered in a step, measured in half thicknesses: 0.05 travelled by a body with a
    // smallest half extent of 0.1 gives 0.5.
    return body_->getLinearVelocity().length() * Time::kFixedDelta / thinnest;
}

void PhysicsBody::SetIgnored(const PhysicsBody& other, bool ignore) {
    // Erased first in either case, so an id is listed at most once and a single call with false is
    // enough to undo repeated ones.
    std::erase(ignoredIds_, other.id_);
    if (ignore) ignoredIds_.push_back(other.id_);
}

bool PhysicsBody::Ignores(const PhysicsBody& other) const {
    return std::find(ignoredIds_.begin(), ignoredIds_.end(), other.id_) != ignoredIds_.end();
}

}  // namespace korvel
