#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "foundation/animation/actions.h"

// Everything here runs on unscaled time, so it goes on in a pause.
namespace korvel::ui {

/// Fades a canvas group to an alpha after a delay: `UIAnimation::Fade(group, 1.0f, 0.2f).From(0.0f).After(0.1f)`.
class UIAnimation {
public:
    static UIAnimation Fade(CanvasGroup& group, float targetAlpha, float seconds);
    UIAnimation From(float alpha) const;
    UIAnimation After(float seconds) const;

    bool playAlphaAnimation = true;
    Handle<CanvasGroup> group;
    float alphaSpeed = 1.0f;  ///< Fades per second.
    AnimationCurve alphaCurve = AnimationCurve::EaseInOut();
    float alphaDelay = 0.0f;  ///< Seconds.
    /// Set at once, before the delay.
    std::optional<float> startingAlpha;
    float targetAlpha = 1.0f;

    /// Starts again from the beginning; with nothing to play it completes at once. Does nothing at all on a `player`
    /// that is not active and enabled.
    void Play(Component& player, std::function<void()> onCompleted = {});
    /// Leaves the alpha where it is and calls nothing.
    void Stop();
    /// Jumps to the end and completes, if it is running.
    void StopWithInstantFinish();

private:
    struct Playback;
    std::shared_ptr<Playback> playback_;
};

/// A set of animations played as one: `panel.appearAnimation = {fadeIn, glow};`
struct UIArrayAnimation {
    UIArrayAnimation(std::initializer_list<UIAnimation> entries = {}) : animations(entries) {}

    std::vector<UIAnimation> animations;

    bool IsEmpty() const { return animations.empty(); }
    /// Completes once, after its last entry; an empty set completes at once.
    void Play(Component& player, std::function<void()> onCompleted = {});
    void Stop();
    void StopWithInstantFinish();
};

/// Base of the adapters that let a tween write to a UI element. They fall idle when the element is gone.
template <class Element>
class UITweenAdapter : public Trackable {
public:
    explicit UITweenAdapter(Element& element) : element_(&element) {}
    virtual ~UITweenAdapter() = default;

protected:
    Handle<Element> element_;
};

class UIAlphaAnimation final : public UITweenAdapter<CanvasGroup>, public IDynamicFloat {
public:
    using UITweenAdapter::UITweenAdapter;

    float GetFloat() const override { return element_ ? element_->alpha : 0.0f; }
    void SetFloat(float alpha) override;
};

/// Moves the anchored position and turns the rectangle in the plane of the screen.
class UIRectMovementAnimation final : public UITweenAdapter<RectTransform>, public IMovable {
public:
    using UITweenAdapter::UITweenAdapter;

    Vec3 GetPosition() const override { return element_ ? Vec3(element_->anchoredPosition, 0.0f) : Vec3(0.0f); }
    void SetPosition(Vec3 position) override;
    Quat GetRotation() const override { return element_ ? AngleAxis(element_->rotation, kForward) : kNoRotation; }
    void SetRotation(Quat rotation) override;
};

/// Whatever is movable is rotatable too.
using UIRectRotateAnimation = UIRectMovementAnimation;

class UIRectScaleAnimation final : public UITweenAdapter<RectTransform>, public IScalable {
public:
    using UITweenAdapter::UITweenAdapter;

    Vec3 GetScale() const override { return element_ ? Vec3(element_->scale, 1.0f) : Vec3(1.0f); }
    void SetScale(Vec3 scale) override;
};

/// Slides its element in from the side to the place where it was built.
class UIAnimations : public UiComponent {
public:
    enum class SlideFrom { Left, Right, Top, Bottom };

    explicit UIAnimations(SlideFrom from = SlideFrom::Left, bool whenEnabled = true)
        : slideFrom(from), actWhenEnabled(whenEnabled) {}

    SlideFrom slideFrom;
    /// Slides each time it is enabled. Otherwise it waits for `Animate`, slides once and disables itself.
    bool actWhenEnabled;

    void Animate() { isSliding_ = true; }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void MoveToStart();

    Vec2 originalPosition_{0.0f};
    bool isSliding_ = false;
};

}  // namespace korvel::ui
