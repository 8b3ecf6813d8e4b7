/*
 * Plays fades on canvas groups, singly or as a set, and slides elements in from off screen. A fade
 * runs as a `Playback`, in which a delay query starts a fade query and the end of that calls the
 * completion callback; a set counts those callbacks down to make one. `UIAnimations` stands apart
 * and moves its element a little in each `Update`.
 */
#include "ui/panels/ui_animation.h"

#include "engine/core/time.h"
#include "foundation/animation/animation_query.h"

namespace korvel::ui {

// The state of one run. `Play` makes a new one and `Stop` lets go of it, so callbacks left from an
// earlier run find nothing to lock.
struct UIAnimation::Playback {
    explicit Playback(CanvasGroup& group) : alpha(group) {}

    UIAlphaAnimation alpha;
    AnimationQuery delay;
    AnimationQuery fade;
    std::function<void()> onCompleted;
    bool isOver = false;

    void Complete() {
        if (std::exchange(isOver, true)) return;
        // The callback is moved out before the call, and nothing here is touched afterwards, so it
        // may replay or stop the animation that owns this run.
        if (const auto callback = std::move(onCompleted)) callback();
    }
};

UIAnimation UIAnimation::Fade(CanvasGroup& group, float targetAlpha, float seconds) {
    UIAnimation animation;
    animation.group = &group;
    animation.targetAlpha = targetAlpha;
    // A fade of 0.25 seconds gives a speed of 4. The lower limit keeps a length of zero from
    // dividing by zero.
    animation.alphaSpeed = 1.0f / std::max(seconds, 1e-6f);
    return animation;
}

UIAnimation UIAnimation::From(float alpha) const {
    UIAnimation animation = *this;
    animation.startingAlpha = alpha;
    return animation;
}

UIAnimation UIAnimation::After(float seconds) const {
    UIAnimation animation = *this;
    animation.alphaDelay = seconds;
    return animation;
}

void UIAnimation::Play(Component& player, std::function<void()> onCompleted) {
    if (!player.IsActiveAndEnabled()) return;
    Stop();
    // A group that is gone counts as finished, so a set waiting for this entry still completes.
    if (!playAlphaAnimation || !group) {
        if (onCompleted) onCompleted();
        return;
    }
    if (startingAlpha) group->alpha = *startingAlpha;

    const auto playback = playback_ = std::make_shared<Playback>(*group);
    playback->onCompleted = std::move(onCompleted);
    // The queries hold it weakly, since it holds them.
    const std::weak_ptr<Playback> weak = playback;
    playback->delay.AddToQuery(TimerAction(alphaDelay));
    playback->delay.Start(player, [weak, &player, target = targetAlpha, speed = alphaSpeed, curve = alphaCurve] {
        const auto running = weak.lock();
        if (!running) return;
        // The starting alpha is read here, when the delay is over, so a change made during the
        // delay is where the fade begins.
        running->fade.AddToQuery(DynamicFloatAction(running->alpha, running->alpha.GetFloat(), target, speed, curve));
        running->fade.Start(player, [weak] {
            if (const auto faded = weak.lock()) faded->Complete();
        });
    });
}

void UIAnimation::Stop() {
    const auto playback = std::exchange(playback_, nullptr);
    if (!playback) return;
    playback->delay.Stop();
    playback->fade.Stop();
}

void UIAnimation::StopWithInstantFinish() {
    // This copy keeps the run alive past `Stop`, which clears `playback_`, for the final alpha and
    // the callback.
    const auto playback = playback_;
    Stop();
    // A finished run stays in `playback_`; without this test, its target would overwrite an alpha
    // set since then.
    if (!playback || playback->isOver) return;
    playback->alpha.SetFloat(targetAlpha);
    playback->Complete();
}

void UIArrayAnimation::Play(Component& player, std::function<void()> onCompleted) {
    // One more than the entries, counted off here, so that an empty set completes too.
    const auto countdown = std::make_shared<std::size_t>(animations.size() + 1);
    // The copies handed to the entries share one counter. Two entries start it at 3; the call
    // after the loop accounts for one, and the two fades for the rest.
    const auto countOff = [countdown, onCompleted = std::move(onCompleted)] {
        if (--*countdown == 0 && onCompleted) onCompleted();
    };
    for (UIAnimation& animation : animations) animation.Play(player, countOff);
    countOff();
}

void UIArrayAnimation::Stop() {
    for (UIAnimation& animation : animations) animation.Stop();
}

void UIArrayAnimation::StopWithInstantFinish() {
    for (UIAnimation& animation : animations) animation.StopWithInstantFinish();
}

void UIAlphaAnimation::SetFloat(float alpha) {
    if (element_) element_->alpha = alpha;
}

void UIRectMovementAnimation::SetPosition(Vec3 position) {
    if (element_) element_->anchoredPosition = position;
}

void UIRectMovementAnimation::SetRotation(Quat rotation) {
    if (element_) element_->rotation = EulerAngles(rotation).z;
}

void UIRectScaleAnimation::SetScale(Vec3 scale) {
    if (element_) element_->scale = scale;
}

void UIAnimations::OnCreate() {
    // The place must be saved before `MoveToStart` overwrites it, or the slide would end off
    // screen.
    originalPosition_ = GetRect().anchoredPosition;
    MoveToStart();
}

void UIAnimations::OnEnable() {
    if (!actWhenEnabled) return;
    MoveToStart();
    Animate();
}

void UIAnimations::MoveToStart() {
    constexpr Vec2 kOffScreen{1300.0f, 500.0f};
    const int axis = slideFrom == SlideFrom::Left || slideFrom == SlideFrom::Right ? 0 : 1;
    const bool isPositive = slideFrom == SlideFrom::Right || slideFrom == SlideFrom::Top;
    // Only one axis changes, and to a fixed coordinate: `Left` sets x to -1300, `Top` sets y to
    // 500.
    GetRect().anchoredPosition[axis] = isPositive ? kOffScreen[axis] : -kOffScreen[axis];
}

void UIAnimations::Update() {
    constexpr float kUnitsPerSecond = 4000.0f;
    constexpr float kCloseEnough = 0.05f;
    if (!isSliding_) return;

    Vec2& position = GetRect().anchoredPosition;
    // A slide from x = -1300 to a place at x = 0 takes 1300 / 4000 = 0.325 seconds.
    position = MoveTowards(position, originalPosition_, kUnitsPerSecond * Time::UnscaledDelta());
    if (Distance(position, originalPosition_) >= kCloseEnough) return;

    position = originalPosition_;
    isSliding_ = false;
    if (!actWhenEnabled) SetEnabled(false);
}

}  // namespace korvel::ui
