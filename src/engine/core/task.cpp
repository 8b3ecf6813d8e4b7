/*
 * Resumes coroutines at set moments of a frame and frees those that are dropped. A `Wait` parks a
 * pointer to itself with the scheduler, `ResumeDue` compares its clock with its due time and
 * resumes the task, and a task that ends passes control to its awaiter through `Finish`. Releasing
 * a suspended task destroys its frame at once; a running one goes to `cancelled`, which
 * `ResumeDue` empties after its pass.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <array>

#include "engine/core/algorithms.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace korvel {
namespace {

struct Scheduler {
    /// Parked waits for each moment, oldest first. A wait that ends leaves a null until the next sweep.
    std::array<std::vector<Wait*>, 2> waits;
    /// Tasks that were cancelled while they ran.
    std::vector<detail::TaskState*> cancelled;
    std::exception_ptr fatalError;

    ~Scheduler() { FreeCancelled(); }

    std::vector<Wait*>& WaitsFor(Wait::Moment moment) { return waits[static_cast<int>(moment)]; }

    // The list is swapped out first, because destroying a frame runs destructors that may release
    // further tasks. The failure lives in the frame, so it is reported before that goes.
    void FreeCancelled() {
        for (detail::TaskState* task : std::exchange(cancelled, {})) {
            task->ReportFailure();
            task->frame.destroy();
        }
    }
};

double Read(Wait::Clock clock) {
    switch (clock) {
        case Wait::Clock::Frames: return static_cast<double>(Time::Frame());
        case Wait::Clock::Scaled: return Time::Now();
        case Wait::Clock::Real: break;
    }
    return Time::Real();
}

}  // namespace

void detail::TaskState::Release() {
    isCancelled = true;
    if (IsRunning()) {
        // The awaiter may be gone by the time this task suspends or ends, so the link is cut now.
        awaiter = nullptr;
        return RunState<Scheduler>().cancelled.push_back(this);
    }
    ReportFailure();
    frame.destroy();
}

void detail::TaskState::ReportFailure() {
    if (!failure) return;
    try {
        std::rethrow_exception(std::exchange(failure, nullptr));
    } catch (const FatalError&) {
        std::exception_ptr& fatalError = RunState<Scheduler>().fatalError;
        if (!fatalError) fatalError = std::current_exception();
    } catch (const std::exception& error) {
        log::Error(log::kCore, "A task failed: {}", error.what());
    }
}

coroutine_handle<> detail::TaskState::Finish() {
    if (isDetached) ReportFailure();
    if (awaiter == nullptr || IsAbandoned()) return noop_coroutine();
    // `IsRunning` follows this link; left in place, it would make the resumed awaiter look idle,
    // and `Release` would destroy it while it runs.
    awaiter->awaited = nullptr;
    return awaiter->frame;
}

TaskId TaskOwner::Adopt(detail::TaskState& task) {
    std::erase_if(entries_, [](const Entry& entry) {
        const bool isDone = entry.task->frame.done();
        if (isDone) entry.task->Release();
        return isDone;
    });
    task.isDetached = true;
    // The task has already run up to its first suspension and may have failed there, before it
    // counted as detached.
    task.ReportFailure();
    return entries_.emplace_back(Entry{TaskId{++lastId_}, &task}).id;
}

bool TaskOwner::IsRunning(TaskId id) const {
    const auto entry = FindBy(entries_, id, &Entry::id);
    return entry != entries_.end() && !entry->task->frame.done();
}

void TaskOwner::Cancel(TaskId id) {
    const auto entry = FindBy(entries_, id, &Entry::id);
    if (entry == entries_.end()) return;
    detail::TaskState* task = entry->task;
    entries_.erase(entry);
    task->Release();
}

void TaskOwner::CancelAll() {
    for (const Entry& entry : std::exchange(entries_, {})) entry.task->Release();
}

Wait::Wait(Moment moment, Clock clock, double duration)
    : moment_(moment), clock_(clock), due_(Read(clock) + duration) {}

Wait::~Wait() {
    if (task_ == nullptr) return;
    std::vector<Wait*>& waits = RunState<Scheduler>().WaitsFor(moment_);
    // The slot is nulled, not erased, so that the indices of a pass in progress stay valid.
    std::replace(waits.begin(), waits.end(), this, static_cast<Wait*>(nullptr));
}

void Wait::Park(detail::TaskState& task) {
    task_ = &task;
    task.isWaiting = true;
    RunState<Scheduler>().WaitsFor(moment_).push_back(this);
}

void Wait::ResumeDue(Moment moment) {
    Scheduler& scheduler = RunState<Scheduler>();
    std::vector<Wait*>& waits = scheduler.WaitsFor(moment);

    // Frame lengths add up with rounding errors, which must not cost a wait a whole frame.
    constexpr double kTolerance = 1e-6;
    // Whatever is parked during this pass waits for the next one.
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        Wait* wait = waits[i];
        if (wait == nullptr || Read(wait->clock_) + kTolerance < wait->due_ || wait->task_->IsAbandoned()) continue;
        waits[i] = nullptr;
        // The task may finish and be destroyed inside `resume`, so nothing touches it afterwards.
        detail::TaskState& task = *std::exchange(wait->task_, nullptr);
        task.isWaiting = false;
        task.frame.resume();
    }
    scheduler.FreeCancelled();
    // Comes after `FreeCancelled`, whose destroyed waits leave nulls as well.
    std::erase(waits, nullptr);

    if (scheduler.fatalError) std::rethrow_exception(std::exchange(scheduler.fatalError, nullptr));
}

}  // namespace korvel
