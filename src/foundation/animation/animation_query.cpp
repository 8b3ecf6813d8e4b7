/*
 * Plays a query's actions side by side, one step per frame, in a coroutine on the host component.
 * The query and the coroutine share one state, and each start adds a run of its own that carries
 * the stop flag and the callback. A step updates the actions, then raises progress events, and
 * only then may the run complete.
 */
#include "foundation/animation/animation_query.h"

#include <limits>

#include "engine/core/time.h"

namespace korvel {

bool BaseAction::Update(float deltaTime) {
    // fmin drops the not-a-number that an instant action gets from a frame of no length.
    progress_ = std::fmin(1.0f, progress_ + deltaTime * speed_);
    Apply();
    // Exact comparison works because the progress is clamped to 1. A finished action stays there
    // and writes its end value again while longer ones run.
    return progress_ == 1.0f;
}

// Four seconds give a speed of 0.25; zero or less completes on the first update.
TimerAction::TimerAction(float seconds)
    : BaseAction(seconds > 0.0f ? 1.0f / seconds : std::numeric_limits<float>::infinity()) {}

MovementAction::MovementAction(TweenTarget<IMovable> target, Vec3 targetPosition, float speed,
                               AnimationCurve movementCurve, AnimationCurve heightCurve, bool lookForward)
    : TargetedAction(target, speed),
      start_(target->GetPosition()),
      end_(targetPosition),
      movementCurve_(std::move(movementCurve)),
      heightCurve_(std::move(heightCurve)),
      looksForward_(lookForward) {}

void MovementAction::Apply() {
    const Vec3 position = Lerp(start_, end_, movementCurve_(progress_)) + kUp * heightCurve_(progress_);
    // Must come before the move: afterwards the target would already be at `position`, leaving no
    // direction to look in.
    if (looksForward_) target_->SetRotation(LookRotation(position - target_->GetPosition()));
    target_->SetPosition(position);
}

ColorAction::ColorAction(TweenTarget<IColorable> target, std::string colorName, float speed, Gradient gradient,
                         float intensity)
    : TargetedAction(target, speed),
      colorName_(std::move(colorName)),
      gradient_(std::move(gradient)),
      intensity_(intensity) {}

void ColorAction::Apply() {
    // The opacity is multiplied by 1, so it stays the gradient's.
    target_->SetColor(colorName_, gradient_.Evaluate(progress_) * Color(Vec3(intensity_), 1.0f));
}

struct AnimationQuery::State {
    /// One `Start`.
    struct Run {
        Handle<Component> host;
        std::function<void()> onCompleted;
        bool isStopped = false;
    };

    enum class Outcome { Running, Complete, TargetLost };

    std::vector<std::unique_ptr<BaseAction>> actions;
    ProgressEvents progressEvents;
    std::shared_ptr<Run> currentRun;

    static Task<> Loop(std::shared_ptr<State> state, std::shared_ptr<Run> run) {
        // Actions added during the run do not join it.
        const std::size_t actionCount = state->actions.size();
        while (!run->isStopped) {
            const Outcome outcome = state->Step(actionCount);
            // A progress event may have stopped the run within this very step.
            if (outcome == Outcome::Complete && !run->isStopped) Complete(*run);
            if (outcome != Outcome::Running) co_return;
            co_await EndOfFrame();
        }
    }

    static void Complete(const Run& run) {
        // If the host is gone, the callback is dropped.
        if (run.host && run.onCompleted) run.onCompleted();
    }

    Outcome Step(std::size_t actionCount) {
        bool isComplete = true;
        float progress = 0.0f;
        for (std::size_t i = 0; i < actionCount; ++i) {
            // One lost target ends the whole run, without completion.
            if (!actions[i]->HasTarget()) return Outcome::TargetLost;
            isComplete &= actions[i]->Update(Time::RealDelta());
            progress += actions[i]->Progress();
        }
        // Events follow the mean: actions at 1.0 and 0.5 give 0.75. The count is not zero, as
        // `Start` never loops over an empty query.
        RaiseEventsUpTo(progress / static_cast<float>(actionCount));
        return isComplete ? Outcome::Complete : Outcome::Running;
    }

    void RaiseEventsUpTo(float progress) {
        if (!progressEvents) return;
        for (ProgressEvent& event : *progressEvents) {
            if (event.achieved || event.time > progress) continue;
            // Marked before the call, so that a callback leading back here does not raise it
            // twice.
            event.achieved = true;
            if (event.event) event.event();
        }
    }
};

AnimationQuery::AnimationQuery(ProgressEvents progressEvents) : state_(std::make_shared<State>()) {
    state_->progressEvents = std::move(progressEvents);
}

void AnimationQuery::AddToQuery(std::unique_ptr<BaseAction> action) { state_->actions.push_back(std::move(action)); }

void AnimationQuery::Start(Component& host, std::function<void()> onCompleted) {
    const auto run = std::make_shared<State::Run>(State::Run{&host, std::move(onCompleted)});
    // An empty query completes at once, even on an inactive host. With actions, an inactive host
    // means no run and no callback.
    if (state_->actions.empty()) return State::Complete(*run);
    if (!host.IsActiveAndEnabled()) return;
    state_->currentRun = run;
    host.StartRoutine(State::Loop(state_, run));
}

void AnimationQuery::Stop() {
    // Only sets the flag; the loop ends when it next looks, without calling back.
    if (const auto run = std::exchange(state_->currentRun, nullptr)) run->isStopped = true;
}

void AnimationQuery::StopWithInstantFinish() {
    const auto run = state_->currentRun;
    if (!run) return;
    for (const auto& action : state_->actions) {
        if (action->HasTarget()) action->Finish();
    }
    // Stopped before the callback runs, so a new run started from there is not stopped along with
    // this one.
    Stop();
    State::Complete(*run);
}

AnimationQuery StartTimer(Component& host, float seconds, std::function<void()> onCompleted) {
    AnimationQuery timer{TimerAction(seconds)};
    timer.Start(host, std::move(onCompleted));
    return timer;
}

}  // namespace korvel
