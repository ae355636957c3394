#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <utility>

namespace glimora {

// Calls `callback(future)` on the thread of `context` once `future` has ended
// in any way (result, exception or cancellation), always from the event loop,
// and never after `context` is gone.
template <typename T, typename F>
void whenFinished(QFuture<T> future, QObject *context, F &&callback)
{
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, callback = std::forward<F>(callback)]() mutable {
                         watcher->deleteLater();
                         callback(watcher->future());
                     });
    watcher->setFuture(std::move(future));
}

} // namespace glimora
