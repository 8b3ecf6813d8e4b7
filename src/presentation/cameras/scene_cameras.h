#pragma once

#include "engine/render/camera.h"
#include "foundation/loading/singletons.h"

namespace korvel::presentation {

/// Marks the camera that films the match.
class MainCamera : public SceneObjectSingleton<MainCamera> {
public:
    explicit MainCamera(Camera& camera) : camera_(camera) {}

    Camera& GetCamera() const { return camera_; }

private:
    Camera& camera_;
};

}  // namespace korvel::presentation
