#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/loading/singletons.h"

namespace korvel::presentation {

/// Gives the camera on the same object, which is added first, a global access point.
template <class T>
class AbstractCamera : public SceneObjectSingleton<T> {
public:
    Camera& GetCamera() const { return camera_; }

private:
    Camera& camera_ = *this->Owner().template Get<Camera>();
};

/// Films the match.
class MainCamera : public AbstractCamera<MainCamera> {};

/// Sees the interface.
class UICamera : public AbstractCamera<UICamera> {};

/// Hands the interface camera to the canvas on the same object.
class UICanvas : public Component {
public:
    void OnEnable() override {
        if (UICamera* camera = UICamera::Current()) Owner().Get<Canvas>()->worldCamera = &camera->GetCamera();
    }
};

}  // namespace korvel::presentation
