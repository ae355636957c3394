#include "library/capture_move_work.h"

#include "library/file_operation_attempt.h"
#include "library/worker_progress.h"

#include <QThread>
#include <atomic>

namespace glimora {

struct CaptureMoveWork::Shared {
    std::atomic<int> done{0};
    std::atomic<bool> stopRequested{false};
    QList<Result> results; // written by the thread, read once it has ended
};

QList<CaptureMoveWork::Result> CaptureMoveWork::run(const QList<Target> &targets, const QString &destination,
                                                    const QString &libraryFolder, const std::function<void(int)> &progress,
                                                    const std::function<bool()> &stopRequested,
                                                    const BeforeMove &beforeMove, const FileMoveJournal &journal)
{
    QList<Capture> moving;
    for (const Target &target : targets)
        moving.append(target.capture);
    journal.record(moving, libraryFolder);
    QList<Result> results;
    for (const Target &target : targets) {
        if (stopRequested && stopRequested())
            break;
        if (beforeMove)
            beforeMove(target.capture);
        const FileOperationAttempt moved = attemptFileOperation([&] {
            return FileOperations::move(target.capture.url.toLocalFile(), destination, libraryFolder, target.sourceFolder);
        });
        results.append({target.capture, moved.path, moved.error});
        if (progress)
            progress(int(results.size()));
    }
    return results;
}

CaptureMoveWork::CaptureMoveWork(QList<Target> targets, QString destination, QString libraryFolder, QObject *receiver,
                                 std::function<void(int)> progress, std::function<void()> finished, BeforeMove beforeMove,
                                 FileMoveJournal journal)
    : shared_(std::make_shared<Shared>())
    , total_(int(targets.size()))
{
    const std::shared_ptr<Shared> shared = shared_;
    thread_.reset(QThread::create([=] {
        shared->results = run(
            targets, destination, libraryFolder, [&](int done) { shared->done.store(done, std::memory_order_relaxed); },
            [&] { return shared->stopRequested.load(std::memory_order_relaxed); }, beforeMove, journal);
    }));
    // A stopped work is applied by its owner, which then drops it.
    pollWorkerProgress(thread_.get(), receiver, std::shared_ptr<const std::atomic<int>>(shared, &shared->done),
                       progress);
    QObject::connect(thread_.get(), &QThread::finished, receiver, [finished, shared] {
        if (!shared->stopRequested.load())
            finished();
    }, Qt::QueuedConnection);
    thread_->start();
}

CaptureMoveWork::~CaptureMoveWork()
{
    stop();
}

void CaptureMoveWork::stop()
{
    shared_->stopRequested.store(true);
    thread_->wait();
}

const QList<CaptureMoveWork::Result> &CaptureMoveWork::results() const
{
    return shared_->results;
}

} // namespace glimora
