#pragma once

#include "engine/core/math.h"

namespace korvel::behaviours {

/// How a keeper's body is shown, which his body sees to: set in goal, and going for the ball at its height with his
/// hands. A component of every keeper's body.
class IKeeperPoise {
public:
    /// He has just been told to dive to that point. If it is only a step away he stays on his feet.
    virtual void BeginSave(Vec3 target) = 0;

protected:
    ~IKeeperPoise() = default;
};

}  // namespace korvel::behaviours
