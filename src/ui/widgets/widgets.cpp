/*
 * Keeps an index in range and announces it unless silenced, and moves a bar's fill and colour to a
 * target, at once if the bar is inactive.
 */
#include "ui/widgets/widgets.h"

namespace korvel::ui {

void Selector::SetSelected(int index) {
    SetSelectedSilent(index);
    if (!updateSilently) UpdateSelection();
}

void ImageFiller::FillTo(float target) {
    // Otherwise an earlier glide would go on writing its own values.
    currentAnimation_.Stop();
    if (!IsActiveAndEnabled()) return SetFloat(target);

    currentAnimation_ = AnimationQuery(DynamicFloatAction(*this, GetFloat(), target, fillSpeed, fillCurve));
    currentAnimation_.Start(*this, [this] { currentAnimation_.Stop(); });
}

void ImageFiller::SetFloat(float value) {
    fillerImage_.fillAmount = Clamp01(value);
    fillerImage_.color = fillAmountGradient.Evaluate(value);
}

}  // namespace korvel::ui
