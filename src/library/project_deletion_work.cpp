#include "library/project_deletion_work.h"

#include "library/file_operation_attempt.h"

#include <QThread>
#include <QTimer>
#include <memory>

namespace glimora {

namespace {

// How often the window hears the count while the files move.
constexpr qint64 progressIntervalMs = 50;

} // namespace

ProjectDeletionWork::Outcome ProjectDeletionWork::run(Destination destination, const QList<Capture> &captures,
                                                      const QString &libraryFolder, const QString &desktopFolder,
                                                      const std::function<void(int)> &progress,
                                                      const BeforeMove &beforeMove)
{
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
                                std::function<void(const Outcome &)> finished, BeforeMove beforeMove)
{
    struct Shared {
        std::atomic<int> done{0};
        Outcome outcome;
    };
    const auto shared = std::make_shared<Shared>();
    QThread *thread = QThread::create([=] {
        shared->outcome = run(destination, captures, libraryFolder, desktopFolder,
                              [&](int done) { shared->done.store(done, std::memory_order_relaxed); }, beforeMove);
    });
    // The receiver polls the count while the thread runs; both the timer and
    // the connections end with the receiver, so nothing reaches it once it
    // is gone. The thread's finished() is emitted after the outcome is
    // written and arrives queued on the receiver's thread.
    auto *poll = new QTimer(receiver);
    poll->setInterval(int(progressIntervalMs));
    QObject::connect(poll, &QTimer::timeout, receiver, [shared, progress, last = -1]() mutable {
        const int done = shared->done.load(std::memory_order_relaxed);
        if (done != last && progress)
            progress(done);
        last = done;
    });
    QObject::connect(thread, &QThread::finished, receiver, [shared, finished, poll] {
        poll->deleteLater();
        poll->stop();
        finished(shared->outcome);
    }, Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    poll->start();
    thread->start();
}

} // namespace glimora
