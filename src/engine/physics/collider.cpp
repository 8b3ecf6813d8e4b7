/*
 * Ties each collider to a physics body of its own, which is created with the collider but joins
 * the world only while the component is enabled. Sizes are worked out from the owner's current
 * scale on each call.
 */
#include "engine/physics/collider.h"

#include "engine/core/run_state.h"
#include "engine/physics/physics_world.h"

namespace korvel {

Collider::Collider(Shape shape)
    : shape_(shape), body_(std::make_unique<PhysicsBody>(*this, RunState<PhysicsWorld>().NextId())) {}

// Defined here because the header knows PhysicsBody only by a forward declaration, and deleting
// body_ needs the full type.
Collider::~Collider() = default;

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    // Noted on both sides, so either body can be asked about the pair.
    body_->SetIgnored(*other.body_, ignore);
    other.body_->SetIgnored(*body_, ignore);
}

void Collider::OnEnable() { RunState<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { RunState<PhysicsWorld>().Remove(*this); }

Vec3 SphereCollider::HalfExtents() const {
    const Vec3 scale = Owner().Scale();
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 1)
    // gives 1.
    return Vec3(radius * std::max({scale.x, scale.y, scale.z}));
}

Vec3 CapsuleCollider::HalfExtents() const {
    const Vec3 scale = Owner().Scale();
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Never shorter than a ball: MakeShape relies on y being at least x.
    return {scaledRadius, std::max(0.5f * height * scale.y, scaledRadius), scaledRadius};
}

Vec3 BoxCollider::HalfExtents() const { return 0.5f * size * Owner().Scale(); }

bool BoxCollider::Contains(Vec3 worldPoint) const {
    const Vec3 offset = glm::abs(Owner().InverseTransformPoint(worldPoint) - center);
    return glm::all(glm::lessThanEqual(offset, 0.5f * size));
}

}  // namespace korvel
