/*
 * Moves or trashes captures one by one in the static run(), which works on the calling thread and
 * reports through the Outcome it returns. The constructor wraps that same loop in a
 * StoppableWorker, whose closure holds its own inputs and shares just the Outcome with this
 * object. That Outcome is assigned in one step after run() returns, so outcome() stays empty while
 * files are still moving and must be read after the worker has ended.
 */
#include "library/project_deletion_work.h"

#include "library/file_operation_attempt.h"
#include "library/stoppable_worker.h"

namespace glimora {

// These are the ids from before the move, since each capture is stored as it was passed in; the
// new place is in Moved::path alone.
QSet<QString> ProjectDeletionWork::Outcome::movedIDs() const
{
    QSet<QString> ids;
    ids.reserve(moved.size());
    for (const Moved &each : moved)
        ids.insert(each.capture.id);
    return ids;
}

ProjectDeletionWork::Outcome ProjectDeletionWork::run(Destination destination, const QList<Capture> &captures,
                                                      const QString &libraryFolder, const QString &desktopFolder,
                                                      const std::function<void(int)> &progress,
                                                      const BeforeMove &beforeMove,
                                                      const std::function<bool()> &stopRequested,
                                                      const FileMoveJournal &journal)
{
    Outcome outcome;
    // Records follow only the captures kept; nothing moves unnoted.
    if (destination == Destination::libraryFolder && !captures.isEmpty()) {
        // The target list repeats the library folder once per capture, so both lists have the same
        // length.
        if (const std::optional<QString> refusal = journal.record(captures, libraryFolder, QStringList(captures.size(), libraryFolder))) {
            outcome.failedCapture = captures.first();
            outcome.failure = *refusal;
            return outcome;
        }
    }
    for (const Capture &capture : captures) {
        // A stop sets no failedCapture, so the outcome then differs from a full run just by having
        // fewer moved entries than captures.
        if (stopRequested && stopRequested())
            break;
        if (beforeMove)
            beforeMove(capture);
        // Only trashing uses this folder; the move passes the library folder for each of its
        // folder arguments.
        const QString source = capture.source == CaptureSource::desktop ? desktopFolder : libraryFolder;
        const FileOperationAttempt attempt = destination == Destination::trash
            ? attemptFileOperation([&] { FileOperations::trash(capture.id, source); })
            : attemptFileOperation(
                  [&] { return FileOperations::move(capture.id, libraryFolder, libraryFolder, libraryFolder); });
        // With captures A, B and C where B fails, moved holds A, progress was called once with 1,
        // and C is not tried.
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

ProjectDeletionWork::ProjectDeletionWork(Destination destination, QList<Capture> captures, QString libraryFolder,
                                         QString desktopFolder, QObject *receiver, std::function<void(int)> progress,
                                         std::function<void()> finished, BeforeMove beforeMove,
                                         FileMoveJournal journal, AfterMoves afterMoves)
    : outcome_(std::make_shared<Outcome>())
    , destination_(destination)
    , total_(int(captures.size()))
{
    // The captures are moved into the closure here, after total_ took their count in the
    // initializer list. Copying the shared pointer makes the closure a co-owner of the Outcome.
    worker_ = std::make_unique<StoppableWorker>(
        [outcome = outcome_, destination, captures = std::move(captures), libraryFolder = std::move(libraryFolder),
         desktopFolder = std::move(desktopFolder),
         beforeMove = std::move(beforeMove),
         journal = std::move(journal),
         afterMoves = std::move(afterMoves)](const std::function<void(int)> &done, const std::function<bool()> &stop) {
            *outcome = run(destination, captures, libraryFolder, desktopFolder, done, beforeMove, stop, journal);
            if (afterMoves)
                afterMoves(*outcome);
        },
        receiver, std::move(progress), std::move(finished));
}

ProjectDeletionWork::~ProjectDeletionWork()
{
    stop();
}

void ProjectDeletionWork::stop()
{
    worker_->stop();
}

const ProjectDeletionWork::Outcome &ProjectDeletionWork::outcome() const
{
    return *outcome_;
}

} // namespace glimora
