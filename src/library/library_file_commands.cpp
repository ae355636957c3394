// The order of file commands: moves, project deletions, the Trash, renames
// and opening a file take effect as if the ones asked for before them had
// finished.
//
// A move of captures and a project deletion move files on a thread of their
// own; until their outcome is applied and a rescan lists the files where
// they went, the lists still show the old paths. A command on capture files
// given meanwhile waits in a queue, and its capture ids follow every re-key,
// so that it acts on each capture where the earlier work left it (and on
// none that work trashed). Rescans asked for while files move or while the
// rescan that lists their outcome runs collapse into one rescan after it,
// so that a folder watcher reporting every change never holds the outcome
// back.

#include "library/library_view_model.h"

namespace glimora {

bool LibraryViewModel::mustFileCommandWait() const
{
    if (runsQueuedFileCommand_)
        return false;
    return areFilesMoving() || settlesFileWork_ || settlingScan_.has_value() || !queuedFileCommands_.isEmpty();
}

bool LibraryViewModel::queueFileCommand(const QStringList &captureIDs,
                                        std::function<void(const QStringList &captureIDs)> run)
{
    if (!mustFileCommandWait())
        return false;
    QStringList ids = captureIDs;
    for (QString &id : ids)
        id = rekeyedSinceListing_.value(id, id);
    queuedFileCommands_.append({std::move(ids), std::move(run)});
    return true;
}

bool LibraryViewModel::followFileWork(const Capture &capture, const std::function<void(const Capture &)> &act)
{
    return queueFileCommand({capture.id}, [this, act](const QStringList &ids) {
        // Trashed by the work before: nothing is left to act on.
        const QList<Capture> present = presentCaptures(ids);
        if (!present.isEmpty())
            act(present.first());
    });
}

void LibraryViewModel::dropScanForFileWork()
{
    // A scan under way may list the files as they move: it is dropped, the
    // busy flag stays up, and the rescan after the work takes its place
    // (scans asked for meanwhile wait for it too).
    if (isScanning_) {
        scanTask_.cancel();
        scanGeneration_ += 1;
    }
}

void LibraryViewModel::runQueuedFileCommands()
{
    while (!queuedFileCommands_.isEmpty() && !areFilesMoving() && !settlingScan_) {
        const QueuedFileCommand command = queuedFileCommands_.takeFirst();
        // The rescan the command starts lists its outcome before the next
        // command looks its captures up.
        settlesFileWork_ = true;
        runsQueuedFileCommand_ = true;
        command.run(command.captureIDs);
        runsQueuedFileCommand_ = false;
        if (!areFilesMoving() && !settlingScan_)
            settlesFileWork_ = false;
    }
}

void LibraryViewModel::scanEnded()
{
    runQueuedFileCommands();
    // A scan started since the requests came (by a queued command, or the
    // rules) lists what they asked for.
    if (std::exchange(rescanAfterSettling_, false) && !isScanning_ && !areFilesMoving())
        rescanLibrary(ScanTrigger::manual);
}

void LibraryViewModel::rekeyQueuedFileCommands()
{
    if (rekeyedForQueue_.isEmpty())
        return;
    const QHash<QString, QString> rekeyed = std::exchange(rekeyedForQueue_, {});
    for (QueuedFileCommand &command : queuedFileCommands_)
        for (QString &id : command.captureIDs)
            id = rekeyed.value(id, id);
}

void LibraryViewModel::resetFileCommandOrder()
{
    queuedFileCommands_.clear();
    rekeyedForQueue_.clear();
    rekeyedSinceListing_.clear();
    settlesFileWork_ = false;
    settlingScan_.reset();
    rescanAfterSettling_ = false;
}

} // namespace glimora
