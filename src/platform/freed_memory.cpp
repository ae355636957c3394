/*
 * Gathers release requests into single malloc_trim runs on a one-thread pool, with two atomics
 * shared between the callers and the worker.
 */
#include "platform/freed_memory.h"

#include <QThreadPool>
#include <atomic>
#include <malloc.h>

namespace glimora::FreedMemory {

namespace {

std::atomic<bool> releaseWaiting{false};
std::atomic<qint64> releasedSinceLast{0};

QThreadPool &releaseThread()
{
    static QThreadPool *pool = [] {
        auto *threads = new QThreadPool; // lives as long as the process
        threads->setMaxThreadCount(1);
        threads->setExpiryTimeout(1000);
        return threads;
    }();
    return *pool;
}

} // namespace

void releaseSoon()
{
    if (releaseWaiting.exchange(true))
        return;
    releaseThread().start([] {
        // Cleared before trimming, so a request that arrives during the trim queues another run.
        releaseWaiting = false;
        releasedSinceLast = 0;
        malloc_trim(0);
    });
}

void noteReleased(qint64 bytes)
{
    // fetch_add returns the old total: 100 MiB counted plus 30 now passes 128.
    if (releasedSinceLast.fetch_add(bytes) + bytes >= releaseEveryBytes)
        releaseSoon();
}

} // namespace glimora::FreedMemory
