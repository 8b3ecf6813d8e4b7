#pragma once

namespace korvel::content {

/// The build index of the scene that the program starts in.
inline constexpr int kPreloadSceneIndex = 0;

/// Registers the preload scene, the two scenes of the menus, and the menus themselves.
void RegisterFrontEnd();

}  // namespace korvel::content
