/*
 * Blends a body's drawn placement between its last two fixed steps, and falls back to the object's
 * own placement once code has moved it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"

namespace korvel {

// The comparison is exact, so even a tiny move by code turns the blending off.
bool Rigidbody::StandsWherePhysicsLeftIt() const { return !isKinematic && Owner().Position() == steppedPosition_; }

Vec3 Rigidbody::SmoothPosition() const {
    if (!StandsWherePhysicsLeftIt()) return Owner().Position();
    return Lerp(previousPosition_, steppedPosition_, Time::FixedStepShare());
}

Quat Rigidbody::SmoothRotation() const {
    if (!StandsWherePhysicsLeftIt()) return Owner().Rotation();
    return Nlerp(previousRotation_, steppedRotation_, Time::FixedStepShare());
}

void RigidbodyInterpolation::Start() { body_ = Owner().GetInParents<Rigidbody>(); }

void RigidbodyInterpolation::LateUpdate() {
    Owner().SetPosition(body_->SmoothPosition());
    Owner().SetRotation(body_->SmoothRotation());
}

}  // namespace korvel
