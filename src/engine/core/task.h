#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"

// Asynchronous work as coroutines. A task starts at once and lives as long as whoever holds it: the task that awaits
// it, or a `TaskOwner`. Dropping it cancels it where it stands.
//
// GCC 12 destroys an aggregate or lambda temporary twice when it stands inside a co_await expression: name it on the
// line before. And as with any coroutine, take by value what must outlive the first suspension.
namespace korvel {

namespace detail {

struct TaskState {
    coroutine_handle<> frame;
    TaskState* awaiter = nullptr;  ///< The task that continues when this one ends.
    TaskState* awaited = nullptr;
    std::exception_ptr failure;
    bool isWaiting = false;   ///< Parked with the scheduler.
    bool isDetached = false;  ///< Nobody will await it, so it reports its own failure.
    bool isCancelled = false;

    /// Cancels the task. A task that is in the middle of running is freed once it has suspended.
    void Release();
    bool IsAbandoned() const { return isCancelled || (awaiter != nullptr && awaiter->IsAbandoned()); }
    bool IsRunning() const { return !frame.done() && (awaited != nullptr ? awaited->IsRunning() : !isWaiting); }
    void ReportFailure();
    coroutine_handle<> Finish();

    struct FinalAwaiter {
        TaskState& task;
        bool await_ready() const noexcept { return false; }
        coroutine_handle<> await_suspend(coroutine_handle<>) const noexcept { return task.Finish(); }
        void await_resume() const noexcept {}
    };

    suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> : TaskState {
    void return_void() const {}
    void Take() const {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() {
            this->frame = coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    Task(Task&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Task() {
        if (state_ != nullptr) state_->Release();
    }

    bool IsDone() const { return state_->frame.done(); }

    /// The value of a task that is done; throws its failure instead, if it failed.
    T Result() {
        if (state_->failure) std::rethrow_exception(std::exchange(state_->failure, nullptr));
        return state_->Take();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(coroutine_handle<Promise> awaiter) {
        state_->awaiter = &awaiter.promise();
        awaiter.promise().awaited = state_;
    }
    T await_resume() { return Result(); }

private:
    friend class TaskOwner;

    explicit Task(promise_type& state) : state_(&state) {}

    promise_type* state_;
};

/// Names a task within its owner. The default names none.
enum class TaskId : std::uint64_t {};

/// Keeps tasks that nobody awaits, and cancels them when it goes: they never resume into a destroyed owner.
/// A task's failure is logged; a `FatalError` ends the program.
class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() { CancelAll(); }

    template <class T>
    TaskId Run(Task<T> task) {
        return Adopt(*std::exchange(task.state_, nullptr));
    }

    bool IsRunning(TaskId id) const;
    void Cancel(TaskId id);
    void CancelAll();

private:
    struct Entry {
        TaskId id;
        detail::TaskState* task;
    };

    TaskId Adopt(detail::TaskState& task);

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

/// What a task awaits to let time pass; see the four functions below. It always suspends.
class Wait {
public:
    enum class Moment { AfterUpdate, EndOfFrame };
    enum class Clock { Frames, Scaled, Real };

    Wait(Moment moment, Clock clock, double duration);
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(coroutine_handle<Promise> task) {
        Park(task.promise());
    }
    void await_resume() const {}

    /// Resumes, oldest first, the tasks that wait for this moment and whose time has come. For the frame loop.
    static void ResumeDue(Moment moment);

private:
    void Park(detail::TaskState& task);

    Moment moment_;
    Clock clock_;
    double due_;
    detail::TaskState* task_ = nullptr;
};

/// Resumes after the next frame's update.
inline Wait NextFrame() { return {Wait::Moment::AfterUpdate, Wait::Clock::Frames, 1.0}; }
/// Resumes after the coming late update: this frame's, unless that has passed.
inline Wait EndOfFrame() { return {Wait::Moment::EndOfFrame, Wait::Clock::Frames, 0.0}; }
/// Resumes after so much scaled time, so it stands still in a pause.
inline Wait WaitSeconds(float seconds) { return {Wait::Moment::AfterUpdate, Wait::Clock::Scaled, seconds}; }
/// Resumes after so much real time, whatever the time scale.
inline Wait Delay(std::chrono::duration<double> duration) {
    return {Wait::Moment::AfterUpdate, Wait::Clock::Real, duration.count()};
}

using namespace std::chrono_literals;

}  // namespace korvel
