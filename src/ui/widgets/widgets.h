#pragma once

#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "foundation/animation/animation_query.h"
#include "foundation/data/formations.h"

namespace korvel::ui {

/// An index that cycles from `Min` up to, but not including, `Max`. It stores nothing: that is up to its listeners.
class Selector : public Component {
public:
    int min = 0;
    int max = 0;
    bool updateSilently = false;
    Signal<int> onSelectionUpdate;

    int CurrentSelected() const { return currentSelected_; }

    void Next() { SetSelected(currentSelected_ + 1); }
    void Back() { SetSelected(currentSelected_ > min ? currentSelected_ - 1 : max - 1); }
    /// An index outside the range, on either side, selects `Min`.
    void SetSelected(int index);
    void SetSelectedSilent(int index) { currentSelected_ = index >= min && index < max ? index : min; }
    void UpdateSelection() { onSelectionUpdate(currentSelected_); }

private:
    int currentSelected_ = 0;
};

class SquadPosition : public Component {
public:
    /// Stands for every position at once.
    static constexpr Positions kAll{1u << 23};

    explicit SquadPosition(Text& positionText) : positionText_(positionText) {}

    void SetPosition(Positions position) { positionText_.text = position == kAll ? "ALL" : ToString(position); }

private:
    Text& positionText_;
};

/// A bar that glides to its value and takes its colour from it.
class ImageFiller : public Component, public IDynamicFloat {
public:
    /// It fills `fillerImage`, which it colours by its value.
    explicit ImageFiller(Image& fillerImage) : fillerImage_(fillerImage) {}

    AnimationCurve fillCurve = AnimationCurve::EaseInOut();
    float fillSpeed = 2.0f;  ///< Glides per second.
    Gradient fillAmountGradient;

    void FillTo(float target);

    Image& FillerImage() const { return fillerImage_; }
    float GetFloat() const override { return fillerImage_.fillAmount; }
    void SetFloat(float value) override;

    /// A bar that is hidden in mid-glide must not come back showing a value it was only passing.
    void OnDisable() override { currentAnimation_.StopWithInstantFinish(); }

private:
    Image& fillerImage_;
    AnimationQuery currentAnimation_;
};

}  // namespace korvel::ui
