#pragma once

#include "statistics/analytics_client.h"

#include <QFuture>
#include <QMetaObject>
#include <QPromise>
#include <QThread>
#include <memory>
#include <type_traits>

namespace glimora {

// Runs one AnalyticsClient on a thread of its own, so that counting, saving
// and uploading never hold up the interface. Every call is queued to that
// thread and runs there in the order it was made; the returned future ends
// when the operation has ended (for a flush: after the network exchange).
class AnalyticsClientActor {
public:
    // Takes the client (created on the calling thread, without a parent) and
    // moves it to a new thread.
    explicit AnalyticsClientActor(std::unique_ptr<AnalyticsClient> client);
    // Lets the work already queued run (the final save included), then
    // destroys the client on its thread and ends the thread.
    ~AnalyticsClientActor();

    AnalyticsClientActor(const AnalyticsClientActor &) = delete;
    AnalyticsClientActor &operator=(const AnalyticsClientActor &) = delete;

    QFuture<void> recordEvent(const AnalyticsEvent &event, int count = 1);
    QFuture<void> flushQueue();
    QFuture<void> saveNow();
    QFuture<void> discardAll();
    QFuture<void> discardUsageData();
    QFuture<bool> shouldSendSnapshot(const AnalyticsProps &props);
    QFuture<void> markSnapshotSent(const AnalyticsProps &props);
    QFuture<void> setEnvironment(const AnalyticsClient::Environment &environment);

    // Runs `work(client)` on the client's thread and gives its result.
    template <typename F>
    auto run(F work) -> QFuture<std::invoke_result_t<F, AnalyticsClient &>>
    {
        using Result = std::invoke_result_t<F, AnalyticsClient &>;
        auto promise = std::make_shared<QPromise<Result>>();
        promise->start();
        QFuture<Result> future = promise->future();
        QMetaObject::invokeMethod(
            client_,
            [client = client_, promise, work = std::move(work)]() mutable {
                if constexpr (std::is_void_v<Result>)
                    work(*client);
                else
                    promise->addResult(work(*client));
                promise->finish();
            },
            Qt::QueuedConnection);
        return future;
    }

private:
    QThread *thread_;
    AnalyticsClient *client_;
};

} // namespace glimora
