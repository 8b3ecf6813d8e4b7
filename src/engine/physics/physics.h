#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace korvel::physics {

/// Metres per second squared.
inline constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

/// The enabled colliders on those layers, triggers included, that reach into a box; in the order they were enabled.
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                  LayerMask layers = kAllLayers);

/// Advances every body by one fixed step, then reports contacts and triggers. For the frame loop.
void Step();

}  // namespace korvel::physics
