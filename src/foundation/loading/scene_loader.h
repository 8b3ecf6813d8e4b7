#pragma once

#include <string>

#include "engine/scene/scene.h"

/// A load replaces everything that is not marked to survive, and goes ahead even if its task is dropped.
namespace korvel::scene_loader {

inline constexpr const char* kDefaultSceneName = "DefaultScene";

Task<> LoadScene(std::string sceneName);

/// The first request of a run is start-up's, which already stands in a scene of the menus: it loads nothing.
Task<> LoadDefaultScene();

}  // namespace korvel::scene_loader
