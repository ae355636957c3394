// File work a quit stopped part-way: a move, a large Trash or a project
// deletion stops after the file in hand when the window closes, which
// leaves the captures split between two places. What stopped, and how far
// it had come, is remembered in the user defaults at quit and told at the
// next launch.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "model/collection.h"
#include "services/rule_store.h"

#include <QFileInfo>
#include <algorithm>

namespace glimora {

namespace {

// [kind, name, done, total], written at quit and removed once told; a
// rule's move adds the rule's id.
const QString stoppedFileWorkKey = QStringLiteral("stoppedFileWork");
const QString moveKind = QStringLiteral("move");
const QString ruleMoveKind = QStringLiteral("ruleMove");
const QString trashKind = QStringLiteral("trash");
const QString projectDeletionKind = QStringLiteral("deleteProject");

// The one rule whose marks every move of a rule run waits for: the rule
// that chose them all. None when several rules chose moves.
std::optional<QString> soleMoveRule(const QList<QStringList> &marks)
{
    std::optional<QString> sole;
    for (const QStringList &capture : marks) {
        for (const QString &mark : capture) {
            if (sole && *sole != mark)
                return std::nullopt;
            sole = mark;
        }
    }
    return sole;
}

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
    // The captures a rule's move never reached carry no mark of it: its
    // next run moves them, which the next launch can tell.
    if (const std::optional<QString> rule = ruleMoves_ ? soleMoveRule(ruleMoves_->marks) : std::nullopt) {
        rememberStoppedFileWork(ruleMoveKind, destination, moved, captureMove_->total(), *rule);
        return;
    }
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

void LibraryViewModel::rememberStoppedFileWork(const QString &kind, const QString &name, int done, int total,
                                               const QString &ruleID)
{
    QStringList stopped{kind, name, QString::number(done), QString::number(total)};
    if (!ruleID.isEmpty())
        stopped.append(ruleID);
    defaults_->setStringList(stoppedFileWorkKey, stopped);
}

std::optional<QString> LibraryViewModel::ruleMovingCapturesInto(const QString &ruleID, const QString &project) const
{
    const std::optional<QUuid> id = uuidFromText(ruleID);
    if (!id)
        return std::nullopt;
    const CaptureRule::Action moveThere = CaptureRule::Action::moveToProject(project);
    for (const CaptureRule &rule : ruleStore_->activeRules()) {
        if (rule.id == *id && rule.action == moveThere)
            return rule.name;
    }
    return std::nullopt;
}

void LibraryViewModel::tellStoppedFileWork()
{
    const std::optional<QStringList> stopped = defaults_->stringList(stoppedFileWorkKey);
    if (!stopped)
        return;
    defaults_->remove(stoppedFileWorkKey);
    if (stopped->size() != (stopped->value(0) == ruleMoveKind ? 5 : 4))
        return;
    const QString &kind = stopped->at(0);
    const QString &name = stopped->at(1);
    bool doneRead = false;
    bool totalRead = false;
    const qlonglong done = stopped->at(2).toLongLong(&doneRead);
    const qlonglong total = stopped->at(3).toLongLong(&totalRead);
    if (!doneRead || !totalRead || done < 0 || total <= done)
        return;
    // Told as a plain move unless the rule still moves the others into the
    // project (its next run, after the first scan, does).
    const std::optional<QString> rule = kind == ruleMoveKind ? ruleMovingCapturesInto(stopped->at(4), name)
                                                             : std::nullopt;
    if (rule) {
        setErrorMessage(localize(QStringLiteral("Glimora Pro was closed while the rule “%@” moved captures into “%@”: "
                                                "%lld of %lld were moved. The rule moves the others now."),
                                 {*rule, name, done, total}));
    } else if (kind == moveKind || kind == ruleMoveKind) {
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
