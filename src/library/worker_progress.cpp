/*
 * A timer owned by the receiver samples the worker's atomic counter and passes on changed values
 * until the thread finishes.
 */
#include "library/worker_progress.h"

#include <QThread>
#include <QTimer>

namespace glimora {

namespace {

// How often the window hears the count while the files move.
constexpr int progressIntervalMs = 50;

} // namespace

void pollWorkerProgress(QThread *thread, QObject *receiver, std::shared_ptr<const std::atomic<int>> done,
                        std::function<void(int done)> progress)
{
    auto *poll = new QTimer(receiver);
    poll->setInterval(progressIntervalMs);
    // Starting at -1 makes the first tick report even a count of 0.
    QObject::connect(poll, &QTimer::timeout, receiver, [done, progress = std::move(progress), last = -1]() mutable {
        const int now = done->load(std::memory_order_relaxed);
        if (now != last && progress)
            progress(now);
        last = now;
    });
    // Queued, because finished() is emitted from the worker thread and a QTimer may only be
    // stopped in its own.
    QObject::connect(thread, &QThread::finished, poll, [poll] {
        poll->stop();
        poll->deleteLater();
    }, Qt::QueuedConnection);
    poll->start();
}

} // namespace glimora
