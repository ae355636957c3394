// The order of file commands: moves, project deletions, the Trash, renames
// and opening a file take effect as if the ones asked for before them had
// finished.
//
// A move of captures and a project deletion move files on a thread of their
// own; until their outcome is applied (which lists each file where it went)
// and the rescan after it has confirmed that, a command on capture files
// given meanwhile waits in a queue with the captures it was given for. They
// are resolved when it runs, so that it acts on each capture's file where
// the earlier work left it (and on none that work trashed, nor on another
// file that came to a path meanwhile). Rescans asked for while files move or while the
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

bool LibraryViewModel::queueFileCommand(const QList<Capture> &captures,
                                        std::function<void(const QList<Capture> &held)> run)
{
    if (!mustFileCommandWait())
        return false;
    // The captures are resolved when the command runs (presentCaptures),
    // after the work before it has listed where their files went: each is
    // the file it was given for, not whatever comes to its path meanwhile.
    queuedFileCommands_.append({captures, std::move(run)});
    return true;
}

bool LibraryViewModel::followFileWork(const Capture &capture, const std::function<void(const Capture &)> &act)
{
    return queueFileCommand({capture}, [this, act](const QList<Capture> &held) {
        // Gone: trashed by the work before (nothing to say), or by another
        // program (said).
        const QList<Capture> present = capturesToActOn(held);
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
        command.run(command.captures);
        runsQueuedFileCommand_ = false;
        if (!areFilesMoving() && !settlingScan_)
            settlesFileWork_ = false;
    }
    if (queuedFileCommands_.isEmpty())
        trashedWhileQueued_.clear();
}

void LibraryViewModel::scanEnded()
{
    runQueuedFileCommands();
    // A scan started since the requests came (by a queued command, or the
    // rules) lists what they asked for.
    if (std::exchange(rescanAfterSettling_, false) && !isScanning_ && !areFilesMoving())
        rescanLibrary(ScanTrigger::manual);
}

void LibraryViewModel::resetFileCommandOrder()
{
    queuedFileCommands_.clear();
    trashedWhileQueued_.clear();
    rekeys_.clear();
    settlesFileWork_ = false;
    settlingScan_.reset();
    rescanAfterSettling_ = false;
}

} // namespace glimora
