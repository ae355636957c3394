#include "library/task_handle.h"

#include <QPointer>
#include <QTimer>

namespace glimora {

TaskHandle TaskHandle::make()
{
    TaskHandle handle;
    handle.state_ = std::make_shared<State>();
    return handle;
}

namespace {

// A timer on `context` that calls `fire` on every timeout while the task
// lives, and stops (and goes) when the task is cancelled.
QTimer *taskTimer(QObject *context, std::chrono::milliseconds interval, bool singleShot, TaskHandle &handle,
                  std::function<void(QTimer *)> fire)
{
    auto *timer = new QTimer(context);
    timer->setSingleShot(singleShot);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, context, [timer, handle, fire = std::move(fire)]() mutable {
        // The handle may be gone from every field; the work still runs unless
        // someone cancelled it.
        if (handle.isCancelled())
            return;
        fire(timer);
    });
    QPointer<QTimer> guardedTimer = timer;
    handle.onCancel([guardedTimer] {
        if (guardedTimer) {
            guardedTimer->stop();
            guardedTimer->deleteLater();
        }
    });
    timer->start();
    return timer;
}

} // namespace

TaskHandle TaskHandle::delayed(QObject *context, std::chrono::milliseconds delay, std::function<void()> work)
{
    TaskHandle handle = make();
    taskTimer(context, delay, true, handle, [work = std::move(work)](QTimer *timer) {
        timer->deleteLater();
        work();
    });
    return handle;
}

TaskHandle TaskHandle::repeating(QObject *context, std::chrono::milliseconds interval, std::function<bool()> tick)
{
    TaskHandle handle = make();
    taskTimer(context, interval, false, handle, [tick = std::move(tick)](QTimer *timer) {
        if (!tick()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    return handle;
}

void TaskHandle::cancel()
{
    if (!state_ || state_->cancelled)
        return;
    state_->cancelled = true;
    auto hooks = std::move(state_->hooks);
    state_->hooks.clear();
    for (auto &hook : hooks)
        hook();
}

void TaskHandle::onCancel(std::function<void()> hook)
{
    if (!state_)
        return;
    if (state_->cancelled) {
        hook();
        return;
    }
    state_->hooks.push_back(std::move(hook));
}

} // namespace glimora
