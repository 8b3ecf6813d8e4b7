#pragma once

#include <string>
#include <string_view>

#include "engine/core/animation_curve.h"
#include "engine/core/color.h"
#include "engine/core/handle.h"

// What an `AnimationQuery` plays. A `speed` is progress per second of real time, so an action lasts 1 / speed seconds.
namespace korvel {

class IDynamicFloat {
public:
    virtual float GetFloat() const = 0;
    virtual void SetFloat(float dynamicFloat) = 0;

protected:
    ~IDynamicFloat() = default;
};

class IRotatable {
public:
    virtual Quat GetRotation() const = 0;
    virtual void SetRotation(Quat rotation) = 0;

protected:
    ~IRotatable() = default;
};

class IMovable : public IRotatable {
public:
    virtual Vec3 GetPosition() const = 0;
    virtual void SetPosition(Vec3 targetPosition) = 0;

protected:
    ~IMovable() = default;
};

class IScalable {
public:
    virtual Vec3 GetScale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;

protected:
    ~IScalable() = default;
};

class IColorable {
public:
    virtual void SetColor(std::string_view colorName, Color color) = 0;

protected:
    ~IColorable() = default;
};

/// What an action writes to: any `Trackable` (a component, as a rule) that implements the interface.
template <class Interface>
struct TweenTarget : Handle<Interface> {
    template <std::derived_from<Interface> Target>
    TweenTarget(Target& target) : Handle<Interface>(&target, target) {}
};

class BaseAction {
public:
    virtual ~BaseAction() = default;

    /// From 0 to 1.
    float Progress() const { return progress_; }
    /// Advances and writes the new value. True once complete.
    bool Update(float deltaTime);
    /// Jumps the target to the action's end.
    virtual void Finish() = 0;
    /// False once the target is gone; then neither `Update` nor `Finish` may be called.
    virtual bool HasTarget() const { return true; }

protected:
    explicit BaseAction(float speed) : speed_(speed) {}

    virtual void Apply() = 0;

    float progress_ = 0.0f;

private:
    float speed_;
};

class TimerAction : public BaseAction {
public:
    explicit TimerAction(float seconds);
    void Finish() override { progress_ = 1.0f; }

private:
    void Apply() override {}
};

/// An action that writes to a target.
template <class Interface>
class TargetedAction : public BaseAction {
public:
    bool HasTarget() const override { return static_cast<bool>(target_); }

protected:
    TargetedAction(TweenTarget<Interface> target, float speed) : BaseAction(speed), target_(std::move(target)) {}

    TweenTarget<Interface> target_;
};

class DynamicFloatAction : public TargetedAction<IDynamicFloat> {
public:
    DynamicFloatAction(TweenTarget<IDynamicFloat> target, float start, float end, float speed, AnimationCurve curve)
        : TargetedAction(target, speed), start_(start), end_(end), curve_(std::move(curve)) {}
    void Finish() override { target_->SetFloat(end_); }

private:
    void Apply() override { target_->SetFloat(Lerp(start_, end_, curve_(progress_))); }

    float start_;
    float end_;
    AnimationCurve curve_;
};

class MovementAction : public TargetedAction<IMovable> {
public:
    /// `heightCurve` is added to y on the way; `lookForward` turns the target along its path.
    MovementAction(TweenTarget<IMovable> target, Vec3 targetPosition, float speed, AnimationCurve movementCurve,
                   AnimationCurve heightCurve = {}, bool lookForward = false);
    void Finish() override { target_->SetPosition(end_); }

private:
    void Apply() override;

    Vec3 start_;
    Vec3 end_;
    AnimationCurve movementCurve_;
    AnimationCurve heightCurve_;
    bool looksForward_;
};

class RotateAction : public TargetedAction<IRotatable> {
public:
    RotateAction(TweenTarget<IRotatable> target, Quat targetRotation, float speed, AnimationCurve curve)
        : TargetedAction(target, speed),
          start_(target->GetRotation()),
          end_(targetRotation),
          curve_(std::move(curve)) {}
    void Finish() override { target_->SetRotation(end_); }

private:
    void Apply() override { target_->SetRotation(Slerp(start_, end_, curve_(progress_))); }

    Quat start_;
    Quat end_;
    AnimationCurve curve_;
};

class ScaleAction : public TargetedAction<IScalable> {
public:
    ScaleAction(TweenTarget<IScalable> target, Vec3 targetScale, float speed, AnimationCurve curve)
        : TargetedAction(target, speed), start_(target->GetScale()), end_(targetScale), curve_(std::move(curve)) {}
    void Finish() override { target_->SetScale(end_); }

private:
    void Apply() override { target_->SetScale(Lerp(start_, end_, curve_(progress_))); }

    Vec3 start_;
    Vec3 end_;
    AnimationCurve curve_;
};

class ColorAction : public TargetedAction<IColorable> {
public:
    /// `intensity` multiplies red, green and blue on the way, but not in `Finish`.
    ColorAction(TweenTarget<IColorable> target, std::string colorName, float speed, Gradient gradient, float intensity);
    void Finish() override { target_->SetColor(colorName_, gradient_.Evaluate(1.0f)); }

private:
    void Apply() override;

    std::string colorName_;
    Gradient gradient_;
    float intensity_;
};

}  // namespace korvel
