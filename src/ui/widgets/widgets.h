#pragma once

#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "foundation/animation/animation_query.h"
#include "foundation/data/formations.h"

namespace korvel::ui {

/// An index that cycles from `Min` up to, but not including, `Max`. It stores nothing: that is up to its listeners.
class Selector : public Component {
public:
    int Min = 0;
    int Max = 0;
    bool updateSilently = false;
    Signal<int> OnSelectionUpdate;

    int CurrentSelected() const { return currentSelected_; }

    void Next() { SetSelected(currentSelected_ + 1); }
    void Back() { SetSelected(currentSelected_ > Min ? currentSelected_ - 1 : Max - 1); }
    /// An index outside the range, on either side, selects `Min`.
    void SetSelected(int index);
    void SetSelectedSilent(int index) { currentSelected_ = index >= Min && index < Max ? index : Min; }
    void UpdateSelection() { OnSelectionUpdate(currentSelected_); }

private:
    int currentSelected_ = 0;
};

class SquadPosition : public Component {
public:
    /// Stands for every position at once.
    static constexpr Positions kAll{1u << 23};

    Text* positionText = nullptr;

    void SetPosition(Positions position) { positionText->text = position == kAll ? "ALL" : ToString(position); }
};

/// A bar that glides to its value and takes its colour from it.
class ImageFiller : public Component, public IDynamicFloat {
public:
    Image* fillerImage = nullptr;
    AnimationCurve fillCurve = AnimationCurve::EaseInOut();
    float fillSpeed = 2.0f;  ///< Glides per second.
    Gradient fillAmountGradient;

    void FillTo(float target);

    float GetFloat() const override { return fillerImage->fillAmount; }
    void SetFloat(float value) override;

    /// A bar that is hidden in mid-glide must not come back showing a value it was only passing.
    void OnDisable() override { currentAnimation_.StopWithInstantFinish(); }

private:
    AnimationQuery currentAnimation_;
};

}  // namespace korvel::ui
