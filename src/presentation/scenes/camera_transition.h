#pragma once

#include <functional>

#include "foundation/animation/animation_query.h"
#include "foundation/loading/singletons.h"

namespace korvel {
class Camera;
class CanvasGroup;
class Image;
}  // namespace korvel

namespace korvel::presentation {

/// The broadcast cut: the last picture before a restart is frozen over the screen and dissolves into the new one.
class CameraTransition : public SceneObjectSingleton<CameraTransition>, public IDynamicFloat {
public:
    /// `rawImage` fills the screen and is faded by `canvasGroup`.
    CameraTransition(Camera& camera, Image& rawImage, CanvasGroup& canvasGroup);

    AnimationCurve fadeOutCurve = AnimationCurve::EaseInOut();
    /// Fades per second of real time. Play waits for the fade, so lower makes every restart slower.
    float fadeOutSpeed = 2.5f;

    void StartTransition(std::function<void()> onCompleted);
    /// Takes the frozen picture away, and drops the callback of a fade that is under way.
    void Clear();

    float GetFloat() const override;
    void SetFloat(float alpha) override;

private:
    Camera& camera_;
    Image& rawImage_;
    CanvasGroup& canvasGroup_;
    AnimationQuery fade_;
};

}  // namespace korvel::presentation
