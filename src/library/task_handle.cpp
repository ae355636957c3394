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

TaskHandle TaskHandle::delayed(QObject *context, std::chrono::milliseconds delay, std::function<void()> work)
{
    TaskHandle handle = make();
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(delay);
    std::weak_ptr<State> weakState = handle.state_;
    QObject::connect(timer, &QTimer::timeout, context, [timer, weakState, work = std::move(work)] {
        timer->deleteLater();
        const auto state = weakState.lock();
        // The handle may be gone from every field; the work still runs unless
        // someone cancelled it.
        if (state && state->cancelled)
            return;
        work();
    });
    QPointer<QTimer> guardedTimer = timer;
    handle.onCancel([guardedTimer] {
        if (guardedTimer) {
            guardedTimer->stop();
            guardedTimer->deleteLater();
        }
    });
    timer->start();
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
