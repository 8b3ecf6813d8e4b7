/*
 * Renders the camera into a texture, lays it over the screen at full opacity and fades it out,
 * with a callback for the end.
 */
#include "presentation/scenes/camera_transition.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace korvel::presentation {

CameraTransition::CameraTransition(Camera& camera, Image& rawImage, CanvasGroup& canvasGroup)
    : camera_(camera), rawImage_(rawImage), canvasGroup_(canvasGroup) {
    canvasGroup_.alpha = 0.0f;
}

void CameraTransition::StartTransition(std::function<void()> onCompleted) {
    const auto capture = std::make_shared<RenderTexture>(screen::Size());
    camera_.RenderTo(*capture);
    rawImage_.texture = capture;

    SetFloat(1.0f);
    // At the default speed of 2.5 fades per second this takes 0.4 seconds. The texture stays held
    // at alpha 0 afterwards, until the next transition replaces it or Clear drops it.
    fade_ = AnimationQuery(DynamicFloatAction(*this, 1.0f, 0.0f, fadeOutSpeed, fadeOutCurve));
    fade_.Start(*this, std::move(onCompleted));
}

void CameraTransition::Clear() {
    fade_.Stop();
    SetFloat(0.0f);
    rawImage_.texture.reset();
}

float CameraTransition::GetFloat() const { return canvasGroup_.alpha; }
void CameraTransition::SetFloat(float alpha) { canvasGroup_.alpha = alpha; }

}  // namespace korvel::presentation
