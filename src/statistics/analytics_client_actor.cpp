/*
 * Passes calls on to a client that lives on a worker thread: a call copies its arguments into a
 * closure, queues it there through run() and returns a future at once. The copies matter, because
 * the caller's objects may be gone by the time the closure runs. A flush outlives its closure, so
 * it finishes a promise of its own. The destructor uses the same queue, which places the shutdown
 * behind the calls made before it.
 */
#include "statistics/analytics_client_actor.h"

#include "foundation/log.h"
#include "statistics/analytics_future.h"

#include <QDeadlineTimer>

namespace glimora {

AnalyticsClientActor::AnalyticsClientActor(std::unique_ptr<AnalyticsClient> client)
    : thread_(new QThread)
    , client_(client.release())
{
    thread_->setObjectName(QStringLiteral("AnalyticsClient"));
    client_->moveToThread(thread_);
    thread_->start();
}

AnalyticsClientActor::~AnalyticsClientActor()
{
    // Queued behind every earlier call, so a final save still happens. The
    // client is deleted on its own thread as the thread winds down; replies
    // still in flight are abandoned with it.
    QMetaObject::invokeMethod(
        client_,
        [client = client_] {
            // quit() does not lose this deferred delete: Qt handles those still pending when a
            // thread finishes.
            client->deleteLater();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (!thread_->wait(QDeadlineTimer(10000))) {
        // Never destroy a running thread: leave it to the process's end.
        qCCritical(Log::analytics, "The statistics thread did not stop in time");
        return;
    }
    delete thread_;
}

QFuture<void> AnalyticsClientActor::recordEvent(const AnalyticsEvent &event, int count)
{
    return run([event, count](AnalyticsClient &client) { client.recordEvent(event, count); });
}

QFuture<void> AnalyticsClientActor::flushQueue()
{
    // The future from run() ends when the closure returns, which can be before the reply arrives.
    // This second promise is shared with the callback and finished there, so the future handed out
    // covers the exchange too.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    run([promise](AnalyticsClient &client) {
        whenFinished(client.flushQueue(), &client, [promise](const QFuture<void> &) { promise->finish(); });
    });
    return future;
}

QFuture<void> AnalyticsClientActor::saveNow()
{
    return run([](AnalyticsClient &client) { client.saveNow(); });
}

QFuture<void> AnalyticsClientActor::discardAll()
{
    return run([](AnalyticsClient &client) { client.discardAll(); });
}

QFuture<void> AnalyticsClientActor::discardUsageData()
{
    return run([](AnalyticsClient &client) { client.discardUsageData(); });
}

QFuture<bool> AnalyticsClientActor::shouldSendSnapshot(const AnalyticsProps &props)
{
    return run([props](AnalyticsClient &client) { return client.shouldSendSnapshot(props); });
}

QFuture<void> AnalyticsClientActor::markSnapshotSent(const AnalyticsProps &props)
{
    return run([props](AnalyticsClient &client) { client.markSnapshotSent(props); });
}

QFuture<void> AnalyticsClientActor::setEnvironment(const AnalyticsClient::Environment &environment)
{
    return run([environment](AnalyticsClient &client) { client.setEnvironment(environment); });
}

} // namespace glimora
