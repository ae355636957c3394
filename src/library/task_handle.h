#pragma once

#include "foundation/unfinished_future.h"

#include <QFuture>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace glimora {

// The handle of one piece of cancellable main-thread work (a scan, a debounce,
// a delayed clear). A default-constructed handle is "no task". Copies share
// the same task, so a field can keep a handle after the work was cancelled or
// finished and the work itself can ask whether it was cancelled.
class TaskHandle {
public:
    TaskHandle() = default;

    // A fresh, running task.
    static TaskHandle make();

    // A task that runs `work` once on `context`'s thread after `delay`, unless
    // it is cancelled first or `context` is destroyed (a cancelled sleep ends
    // the task without effect).
    static TaskHandle delayed(QObject *context, std::chrono::milliseconds delay, std::function<void()> work);

    // A task that runs `tick` on `context`'s thread every `interval`, the
    // first time one interval from now, until it is cancelled, `context` is
    // destroyed or `tick` returns false.
    static TaskHandle repeating(QObject *context, std::chrono::milliseconds interval, std::function<bool()> tick);

    bool isValid() const { return state_ != nullptr; }
    bool isCancelled() const { return state_ && state_->cancelled; }
    // Marks the task cancelled and runs its cancel hooks once. Harmless on an
    // empty, finished or already cancelled handle.
    void cancel();
    // Runs `hook` when the task is cancelled; at once when it already is.
    void onCancel(std::function<void()> hook);
    // Cancelling the task also cancels `future` while it still runs.
    template <typename T>
    void cancelsFuture(QFuture<T> future)
    {
        onCancel([future]() mutable { cancelUnfinished(future); });
    }

    friend bool operator==(const TaskHandle &a, const TaskHandle &b) { return a.state_ == b.state_; }

private:
    struct State {
        bool cancelled = false;
        std::vector<std::function<void()>> hooks;
    };
    std::shared_ptr<State> state_;
};

} // namespace glimora
