// File work a quit stopped part-way: a move, a large Trash or a project
// deletion stops after the file in hand when the window closes, which
// leaves the captures split between two places. What stopped, and how far
// it had come, is remembered in the user defaults at quit and told at the
// next launch.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "foundation/user_defaults.h"

#include <QFileInfo>
#include <algorithm>

namespace glimora {

namespace {

// [kind, name, done, total], written at quit and removed once told.
const QString stoppedFileWorkKey = QStringLiteral("stoppedFileWork");
const QString moveKind = QStringLiteral("move");
const QString trashKind = QStringLiteral("trash");
const QString projectDeletionKind = QStringLiteral("deleteProject");

} // namespace

void LibraryViewModel::rememberStoppedCaptureMove()
{
    const QList<CaptureMoveWork::Result> &results = captureMove_->results();
    if (results.size() >= captureMove_->total())
        return;
    const int moved = int(std::count_if(results.cbegin(), results.cend(),
                                        [](const CaptureMoveWork::Result &result) { return !result.error; }));
    const QString destination = captureMoveProject_ ? *captureMoveProject_
                                                    : (rootURL_ ? QFileInfo(rootURL_->toLocalFile()).fileName() : QString());
    rememberStoppedFileWork(moveKind, destination, moved, captureMove_->total());
}

void LibraryViewModel::rememberStoppedDeletionWork(const ProjectDeletionWork &work, const QString &projectName)
{
    const ProjectDeletionWork::Outcome &outcome = work.outcome();
    // A work that failed ended by itself, and says so when applied.
    if (outcome.failedCapture || outcome.moved.size() >= work.total())
        return;
    rememberStoppedFileWork(projectName.isEmpty() ? trashKind : projectDeletionKind, projectName,
                            int(outcome.moved.size()), work.total());
}

void LibraryViewModel::rememberStoppedFileWork(const QString &kind, const QString &name, int done, int total)
{
    defaults_->setStringList(stoppedFileWorkKey, {kind, name, QString::number(done), QString::number(total)});
}

void LibraryViewModel::tellStoppedFileWork()
{
    const std::optional<QStringList> stopped = defaults_->stringList(stoppedFileWorkKey);
    if (!stopped)
        return;
    defaults_->remove(stoppedFileWorkKey);
    if (stopped->size() != 4)
        return;
    const QString &kind = stopped->at(0);
    const QString &name = stopped->at(1);
    bool doneRead = false;
    bool totalRead = false;
    const qlonglong done = stopped->at(2).toLongLong(&doneRead);
    const qlonglong total = stopped->at(3).toLongLong(&totalRead);
    if (!doneRead || !totalRead || done < 0 || total <= done)
        return;
    if (kind == moveKind) {
        setErrorMessage(localize(QStringLiteral("Glimora Pro was closed while it moved captures into “%@”: %lld of %lld "
                                                "were moved, and the others stayed where they were."),
                                 {name, done, total}));
    } else if (kind == trashKind) {
        setErrorMessage(localize(QStringLiteral("Glimora Pro was closed while it moved captures to the Trash: %lld of "
                                                "%lld were moved, and the others stayed where they were."),
                                 {done, total}));
    } else if (kind == projectDeletionKind) {
        setErrorMessage(localize(QStringLiteral("Glimora Pro was closed while it deleted the project “%@”: %lld of "
                                                "%lld captures were moved out of it, and the project kept the others."),
                                 {name, done, total}));
    }
}

} // namespace glimora
