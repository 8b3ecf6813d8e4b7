#pragma once

namespace korvel::content {

/// What outlives every scene: the loaders, the cameras and the broadcast cut.
inline constexpr const char* kRigTemplate = "Rig";

void RegisterRig();

}  // namespace korvel::content
