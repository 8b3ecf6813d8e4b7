#pragma once

#include <concepts>

#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace korvel {

class Collider;
class Object;
struct Collision;

/// A piece of behaviour on an `Object`, made by `Object::Add`. Override the hooks that you need; a component costs
/// nothing in a phase whose hook it leaves alone. Within a phase, components run in the order they were made.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    /// The object that carries this component. Already known in the constructor.
    Object& Owner() const { return owner_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    /// Keeps a task until it ends or this component is destroyed.
    template <class T>
    TaskId Run(Task<T> task) {
        return IsAlive() ? tasks_.Run(std::move(task)) : TaskId{};
    }
    void Cancel(TaskId task) { tasks_.Cancel(task); }

    /// Like `Run`, but the routine also ends when the object is deactivated.
    void StartRoutine(Task<> routine);

    /// Once, when the scene or template that holds it has been built, whether the object is active or not.
    virtual void OnCreate() {}
    /// Each time it becomes active and enabled; never before everything built with it has had `OnCreate`.
    virtual void OnEnable() {}
    /// Once, before the first of its frame hooks.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// Between `Update` and `LateUpdate`, when animations move on.
    virtual void OnAnimate() {}
    /// After the object's animator has worked out this frame's pose, to aim look-at and hand targets.
    virtual void OnAnimatorIK() {}
    virtual void LateUpdate() {}
    /// Only before something is drawn, perhaps more than once a frame: for looks, never for what the game reads.
    virtual void OnPreDraw() {}
    /// In the fixed step in which a collider of this object first touches another.
    virtual void OnCollisionEnter(const Collision&) {}
    /// In each later fixed step while they go on touching.
    virtual void OnCollisionStay(const Collision&) {}
    /// In each fixed step in which this object's collider overlaps the trigger.
    virtual void OnTriggerStay(Collider& /*trigger*/) {}
    /// Each time it stops being active and enabled, and so at once when it is destroyed.
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, while everything destroyed with it is still in memory.
    virtual void OnDestroy() {}

protected:
    Component();

private:
    friend class Object;
    friend class World;

    /// Calls `OnEnable` or `OnDisable` if the component's state has moved away from the last one announced.
    void AnnounceState();
    /// Calls `OnDisable` or `OnDestroy`. A failure is only logged, since a tree cannot be left half destroyed.
    void CallPartingHook(void (Component::*hook)());

    Object& owner_;
    TaskOwner tasks_;
    TaskOwner routines_;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isRunning_ = false;  ///< Between `OnEnable` and `OnDisable`.
    bool hasStarted_ = false;
};

namespace detail {

/// The frame hooks that a component class overrides.
struct FrameHooks {
    bool start, fixedUpdate, update, animate, lateUpdate, preDraw;
};

template <class Member>
concept InheritedHook = std::same_as<Member, void (Component::*)()>;

// clang-format off
/// An override that is not public cannot be named here, which gives the right answer too.
template <class T>
constexpr FrameHooks FrameHooksOf() {
    return {.start = !requires { requires InheritedHook<decltype(&T::Start)>; },
            .fixedUpdate = !requires { requires InheritedHook<decltype(&T::FixedUpdate)>; },
            .update = !requires { requires InheritedHook<decltype(&T::Update)>; },
            .animate = !requires { requires InheritedHook<decltype(&T::OnAnimate)>; },
            .lateUpdate = !requires { requires InheritedHook<decltype(&T::LateUpdate)>; },
            .preDraw = !requires { requires InheritedHook<decltype(&T::OnPreDraw)>; }};
}
// clang-format on

}  // namespace detail
}  // namespace korvel
