#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace korvel {

/// Where a bone stands within its parent or within the model.
struct BonePose {
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;

    /// `child`, which is given within this bone, in the space that this bone is given in.
    BonePose operator*(const BonePose& child) const {
        return {position + rotation * child.position, rotation * child.rotation};
    }
};

struct Bone {
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;
    /// Within the parent.
    BonePose rest;
    /// From the space of the mesh to the bone's.
    Mat4 inverseBind{1.0f};
};

/// Parents come before their children.
using Skeleton = std::vector<Bone>;

}  // namespace korvel
