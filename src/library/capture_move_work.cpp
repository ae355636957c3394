/*
 * Moves a batch of files one after another and collects an outcome for each one attempted. The
 * static run does the work on whichever thread calls it; the constructors wrap it in a
 * StoppableWorker that calls it on another thread. The journal entry comes first, then the
 * caller's check, then the moves. The result list is shared between this object and the worker's
 * task, and is to be read once the worker has ended.
 */
#include "library/capture_move_work.h"

#include "library/file_operation_attempt.h"
#include "library/stoppable_worker.h"
#include "platform/file_identity.h"
#include "services/thumbnail_service.h"

namespace glimora {

QList<CaptureMoveWork::Result> CaptureMoveWork::run(const QList<Target> &targets, const QString &destination,
                                                    const QString &libraryFolder, const std::function<void(int)> &progress,
                                                    const std::function<bool()> &stopRequested,
                                                    const BeforeMove &beforeMove, const FileMoveJournal &journal,
                                                    const BeforeFirstMove &beforeFirstMove)
{
    QList<Capture> moving;
    // Runs parallel to targets, so the journal and the moves below use the same resolved folders:
    // a target with its own destination keeps it, the others get the common one.
    QStringList destinations;
    for (const Target &target : targets) {
        moving.append(target.capture);
        destinations.append(target.destination.value_or(destination));
    }
    // Nothing moves unnoted: the first capture carries the reason.
    std::optional<QString> refusal = journal.record(moving, libraryFolder, destinations);
    // Skipped when the journal has already refused, so the first reason is the one reported.
    if (!refusal && beforeFirstMove)
        refusal = beforeFirstMove();
    if (refusal) {
        // With no targets there is no capture to carry the reason, and the refusal gives an empty
        // list.
        if (targets.isEmpty())
            return {};
        return {{targets.first().capture, {}, refusal, std::nullopt, /*refused=*/true}};
    }
    QList<Result> results;
    for (qsizetype index = 0; index < targets.size(); ++index) {
        const Target &target = targets.at(index);
        // Asked between captures, so a move under way is completed and its result kept. Stopping
        // after 3 of 10 gives 3 results.
        if (stopRequested && stopRequested())
            break;
        if (beforeMove)
            beforeMove(target.capture);
        const FileOperationAttempt moved = attemptFileOperation([&] {
            return FileOperations::move(target.capture.id, destinations.at(index), libraryFolder, target.sourceFolder);
        });
        std::optional<FileIdentity> arrived;
        if (moved.succeeded()) {
            // The move gave the file a new change time (and, from another
            // file system, a new inode): read here, the capture is listed at
            // its new place as the rescan will list it, and its thumbnails
            // are found under its new name.
            arrived = FileIdentity::of(moved.path);
            Capture there = target.capture;
            there.id = Capture::standardizedPath(moved.path);
            // When the file can't be read at its new place, the old change time is dropped, since
            // it no longer describes the moved file.
            there.changedAt = arrived ? std::optional(arrived->changedAt) : std::nullopt;
            ThumbnailService::shared().carryOver(target.capture, there);
        }
        // A failed move is added too, with its error, so the progress count is of captures
        // attempted: 2 moved and 1 failed reports 3.
        results.append({target.capture, moved.path, moved.error, arrived});
        if (progress)
            progress(int(results.size()));
    }
    return results;
}

// The targets are copied into the lambda rather than moved, because targets.size() is read in the
// same argument list, where the order of evaluation is not fixed.
CaptureMoveWork::CaptureMoveWork(QList<Target> targets, QString destination, QString libraryFolder, QObject *receiver,
                                 std::function<void(int)> progress, std::function<void()> finished, BeforeMove beforeMove,
                                 FileMoveJournal journal, AfterMoves afterMoves, BeforeFirstMove beforeFirstMove)
    : CaptureMoveWork([targets] { return targets; }, int(targets.size()), std::move(destination),
                      std::move(libraryFolder), receiver, std::move(progress), std::move(finished), std::move(beforeMove),
                      std::move(journal), std::move(afterMoves), std::move(beforeFirstMove))
{
}

CaptureMoveWork::CaptureMoveWork(MakeTargets makeTargets, int total, QString destination, QString libraryFolder,
                                 QObject *receiver, std::function<void(int)> progress, std::function<void()> finished,
                                 BeforeMove beforeMove, FileMoveJournal journal, AfterMoves afterMoves,
                                 BeforeFirstMove beforeFirstMove)
    : results_(std::make_shared<QList<Result>>())
    , total_(total)
{
    // The task captures the shared result list and not this object, so it writes to storage it
    // keeps alive itself.
    worker_ = std::make_unique<StoppableWorker>(
        [results = results_, makeTargets = std::move(makeTargets), destination = std::move(destination),
         libraryFolder = std::move(libraryFolder),
         beforeMove = std::move(beforeMove),
         journal = std::move(journal), afterMoves = std::move(afterMoves),
         beforeFirstMove = std::move(beforeFirstMove)](const std::function<void(int)> &done,
                                                       const std::function<bool()> &stop) {
            *results = run(makeTargets(), destination, libraryFolder, done, stop, beforeMove, journal, beforeFirstMove);
            // This also runs after a refusal, so the callback may receive a single result marked
            // refused, or an empty list.
            if (afterMoves)
                afterMoves(*results);
        },
        receiver, std::move(progress), std::move(finished));
}

// Stopping comes before the members are destroyed, while worker_ is still whole.
CaptureMoveWork::~CaptureMoveWork()
{
    stop();
}

void CaptureMoveWork::stop()
{
    worker_->stop();
}

const QList<CaptureMoveWork::Result> &CaptureMoveWork::results() const
{
    return *results_;
}

} // namespace glimora
