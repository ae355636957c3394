#include "library/project_deletion_work.h"

#include "library/file_operation_attempt.h"
#include "library/worker_progress.h"

#include <QThread>
#include <memory>

namespace glimora {

ProjectDeletionWork::Outcome ProjectDeletionWork::run(Destination destination, const QList<Capture> &captures,
                                                      const QString &libraryFolder, const QString &desktopFolder,
                                                      const std::function<void(int)> &progress,
                                                      const BeforeMove &beforeMove, const FileMoveJournal &journal)
{
    if (destination == Destination::libraryFolder)
        journal.record(captures, libraryFolder);
    Outcome outcome;
    for (const Capture &capture : captures) {
        if (beforeMove)
            beforeMove(capture);
        const QString source = capture.source == CaptureSource::desktop ? desktopFolder : libraryFolder;
        const FileOperationAttempt attempt = destination == Destination::trash
            ? attemptFileOperation([&] { FileOperations::trash(capture.url.toLocalFile(), source); })
            : attemptFileOperation(
                  [&] { return FileOperations::move(capture.url.toLocalFile(), libraryFolder, libraryFolder, libraryFolder); });
        if (!attempt.succeeded()) {
            outcome.failedCapture = capture;
            outcome.failure = *attempt.error;
            break;
        }
        outcome.moved.append({capture, attempt.path});
        if (progress)
            progress(int(outcome.moved.size()));
    }
    return outcome;
}

void ProjectDeletionWork::start(Destination destination, QList<Capture> captures, QString libraryFolder,
                                QString desktopFolder, QObject *receiver, std::function<void(int)> progress,
                                std::function<void(const Outcome &)> finished, BeforeMove beforeMove,
                                FileMoveJournal journal)
{
    struct Shared {
        std::atomic<int> done{0};
        Outcome outcome;
    };
    const auto shared = std::make_shared<Shared>();
    QThread *thread = QThread::create([=] {
        shared->outcome = run(destination, captures, libraryFolder, desktopFolder,
                              [&](int done) { shared->done.store(done, std::memory_order_relaxed); }, beforeMove,
                              journal);
    });
    pollWorkerProgress(thread, receiver, std::shared_ptr<const std::atomic<int>>(shared, &shared->done), progress);
    // Emitted after the outcome is written; it arrives queued on the
    // receiver's thread, and not at all once the receiver is gone.
    QObject::connect(thread, &QThread::finished, receiver, [shared, finished] { finished(shared->outcome); },
                     Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace glimora
