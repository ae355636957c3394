#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace glimora {

// How a piece of background work ended: with its result, with an error, or
// cancelled (neither).
template <typename T>
struct FutureOutcome {
    std::optional<T> result;
    std::exception_ptr error;

    bool isCancelled() const { return !result && !error; }
};

// Hands the ending of `future` to `ended` on `context`'s thread, whether the
// work ended with a result, with an error or cancelled: `ended(outcome)` with
// a FutureOutcome<T>, or `ended()` for a future without a value. The call is
// always a later event, never inside this one, even for a future that has
// already ended; nothing is called once `context` is gone.
template <typename T, typename Ended>
void whenEnded(const QFuture<T> &future, QObject *context, Ended ended)
{
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, ended = std::move(ended)]() mutable {
        watcher->deleteLater();
        QFuture<T> finished = watcher->future();
        if constexpr (std::is_void_v<T>) {
            ended();
        } else {
            FutureOutcome<T> outcome;
            try {
                // Rethrows the error the work reported, if any.
                finished.waitForFinished();
                if (finished.resultCount() > 0)
                    outcome.result = finished.result();
            } catch (...) {
                outcome.error = std::current_exception();
            }
            ended(std::move(outcome));
        }
    });
    watcher->setFuture(future);
}

} // namespace glimora
