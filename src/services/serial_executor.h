#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace glimora {

// The private executor of an actor: one worker thread that runs submitted
// jobs one at a time, in submission order. Each job gets the QPromise of the
// future handed back to the caller, so it can test cancellation
// (`promise.isCanceled()`) and report its result.
//
// The promise is created here rather than through QtConcurrent::run on
// purpose: a future made by QtConcurrent knows its runnable, and waiting on it
// from another thread may run that job right there, outside this executor;
// which would break the one-at-a-time guarantee that the actors rely on.
class SerialExecutor {
public:
    explicit SerialExecutor(const QString &name)
    {
        pool_.setObjectName(name);
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }
    // Runs the jobs already queued, then stops the thread.
    ~SerialExecutor() { pool_.waitForDone(); }

    SerialExecutor(const SerialExecutor &) = delete;
    SerialExecutor &operator=(const SerialExecutor &) = delete;

    // Queues `job(QPromise<T> &)`. A job queued behind a caller that has
    // already cancelled its future is skipped without running.
    template <typename T, typename Job>
    QFuture<T> submit(Job &&job)
    {
        auto promise = std::make_shared<QPromise<T>>();
        // Started at once: a future that is not yet running counts as done
        // for anyone waiting on it.
        promise->start();
        QFuture<T> future = promise->future();
        pool_.start([promise, job = std::forward<Job>(job)]() mutable {
            if (!promise->isCanceled()) {
                // An exception must not escape into the pool's thread; the
                // caller gets it back from the future instead.
                try {
                    job(*promise);
                } catch (...) {
                    promise->setException(std::current_exception());
                }
            }
            promise->finish();
        });
        return future;
    }

    // Blocks until every queued job ran (used by tests and at shutdown).
    void waitForIdle() { pool_.waitForDone(); }

private:
    QThreadPool pool_;
};

} // namespace glimora
