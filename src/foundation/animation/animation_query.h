#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/animation/actions.h"

namespace korvel {

/// Plays actions side by side, one step at the end of each frame, in real time: it runs on through a pause, and a long
/// frame counts in full, so that a hitch does not stretch a fade or a timer.
///
/// A running query belongs to its host and ends, without completing, when the host's object is deactivated or
/// destroyed or a target has gone. This object is only its remote control: keep it if you may want to stop the query.
/// Copies control the same query.
class AnimationQuery {
public:
    /// Called once, when the mean progress of the actions reaches `Time`.
    struct ProgressEvent {
        float time = 0.0f;
        std::function<void()> event;
        bool achieved = false;
    };
    /// The caller's own list, not a copy: the query marks in it what it has raised, so the caller can see which have
    /// been, and a query that is given the list again raises none of them twice.
    using ProgressEvents = std::shared_ptr<std::vector<ProgressEvent>>;

    explicit AnimationQuery(ProgressEvents progressEvents = nullptr);

    template <std::derived_from<BaseAction> Action>
    explicit AnimationQuery(Action action, ProgressEvents progressEvents = nullptr)
        : AnimationQuery(std::move(progressEvents)) {
        AddToQuery(std::move(action));
    }

    template <std::derived_from<BaseAction> Action>
    void AddToQuery(Action action) {
        AddToQuery(std::make_unique<Action>(std::move(action)));
    }
    void AddToQuery(std::unique_ptr<BaseAction> action);

    /// Takes the first step before it returns. An empty query completes at once; any other does nothing on a host that
    /// is not active and enabled. An earlier run is not stopped.
    void Start(Component& host, std::function<void()> onCompleted = {});
    /// Leaves the targets where they are and calls nothing.
    void Stop();
    /// Jumps every action to its end and calls `onCompleted`, if the query was started and not stopped since: so also
    /// once more for a query that has already completed.
    void StopWithInstantFinish();

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// Calls back after so many seconds of real time, unless the host has gone or the returned query is stopped.
AnimationQuery StartTimer(Component& host, float seconds, std::function<void()> onCompleted);

}  // namespace korvel
