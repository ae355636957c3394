#include "library/stoppable_worker.h"

#include "library/worker_progress.h"

#include <QThread>
#include <atomic>

namespace glimora {

struct StoppableWorker::Shared {
    std::atomic<int> done{0};
    std::atomic<bool> stopRequested{false};
};

StoppableWorker::StoppableWorker(Work work, QObject *receiver, std::function<void(int)> progress,
                                 std::function<void()> finished)
    : shared_(std::make_shared<Shared>())
{
    const std::shared_ptr<Shared> shared = shared_;
    thread_.reset(QThread::create([shared, work = std::move(work)] {
        work([&](int done) { shared->done.store(done, std::memory_order_relaxed); },
             [&] { return shared->stopRequested.load(std::memory_order_relaxed); });
    }));
    pollWorkerProgress(thread_.get(), receiver, std::shared_ptr<const std::atomic<int>>(shared, &shared->done),
                       std::move(progress));
    // Emitted after the work wrote its outcome; it arrives queued on the
    // receiver's thread.
    QObject::connect(thread_.get(), &QThread::finished, receiver, [finished = std::move(finished), shared] {
        if (!shared->stopRequested.load())
            finished();
    }, Qt::QueuedConnection);
    thread_->start();
}

StoppableWorker::~StoppableWorker()
{
    stop();
}

void StoppableWorker::stop()
{
    shared_->stopRequested.store(true);
    // Asked of the thread as well, so that a step that waits inside an item
    // (a hook holding the work at a file) ends its wait.
    thread_->requestInterruption();
    thread_->wait();
}

} // namespace glimora
