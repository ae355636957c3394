// Organising captures: renaming, moving into a project or back to the library
// folder, moving to the Trash, favourites and tags, and the bookkeeping that
// lets metadata, collection memberships and the selection follow a file.
//
// When the model's own file work moves a file, the model knows where it
// went: the capture is listed there at once, in place of its old entry, with
// its record, memberships and selection, and the rescan that follows only
// confirms it. What took a capture before it moved resolves it when it acts
// (currentCaptureID). Desktop screenshots moved into the library leave the
// Desktop list, followed by a Desktop synchronisation.
//
// Every operation over a selection runs as one organising batch: with tens
// of thousands of captures listed, each notification makes the sidebar
// recount and the list columns rebuild, so observers hear once per
// operation, not once per capture.

#include "library/library_view_model.h"
#include "model/capture_id_list.h"

#include "foundation/localization.h"
#include "library/capture_columns.h"
#include "library/file_operation_attempt.h"
#include "library/free_on_worker.h"
#include "library/moved_captures.h"
#include "platform/file_identity.h"
#include "services/collection_store.h"
#include "services/file_operations.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>

namespace glimora {

namespace {

AnalyticsEvent organiseError(AnalyticsErrorOrganiseCode code)
{
    return AnalyticsEvent::errorShown(AnalyticsError::organise(code));
}

// How many captures the Trash takes on the window's thread; more go on a
// thread of their own, with progress.
constexpr qsizetype largestTrashOnWindowThread = 200;

// Duplicate groups come from the last finished check and stay actionable
// while files change; a copy whose size or modification time is no longer
// what that check digested (or whose file is gone) may now hold other
// content, so it is not trashed as a duplicate. Captures the check never saw
// are left to the trash itself.
QList<Capture> unchangedSinceCheck(const QList<Capture> &targets, const QList<DuplicateGroup> &groups, int &skipped)
{
    QHash<QString, const Capture *> seen;
    for (const DuplicateGroup &group : groups)
        for (const Capture &copy : group.captures)
            seen.insert(copy.id, &copy);
    QList<Capture> kept;
    for (const Capture &target : targets) {
        const Capture *checked = seen.value(target.id);
        if (checked) {
            const std::optional<FileIdentity> now = FileIdentity::of(target.id);
            if (!now || now->size != checked->fileSize || now->modifiedAt != checked->modifiedAt) {
                skipped += 1;
                continue;
            }
        }
        kept.append(target);
    }
    return kept;
}

} // namespace

void LibraryViewModel::commitRename()
{
    if (!captureToRename_)
        return;
    // The sheet may have been opened before other file work moved the file.
    const Capture held = *captureToRename_;
    setCaptureToRename(std::nullopt);
    const std::optional<Capture> capture = presentCapture(held);
    if (!capture) {
        captureFileWentMissing(held);
        track(organiseError(AnalyticsErrorOrganiseCode::renameFailed));
        return;
    }
    const QString newName = renameText_;
    const bool queued = queueFileCommand({*capture}, [this, newName](const QList<Capture> &later) {
        // Gone meanwhile: nothing to rename.
        const QList<Capture> present = capturesToActOn(later, AnalyticsErrorOrganiseCode::renameFailed);
        if (!present.isEmpty())
            renameCapture(present.first(), newName);
    });
    if (!queued)
        renameCapture(*capture, newName);
}

void LibraryViewModel::renameCapture(const Capture &capture, const QString &newName)
{
    MoveJournalRetirement::Ticket noted;
    // Applied whichever way this ends: the rename is done or refused here.
    const auto applied = qScopeGuard([&] { journalWorkApplied(noted); });
    if (!noteFilesAboutToMove({capture}, {QFileInfo(capture.id).path()}, &noted,
                              {FileOperations::renamedPath(capture.id, newName)})) {
        track(organiseError(AnalyticsErrorOrganiseCode::renameFailed));
        return;
    }
    // The untrimmed text: the file services trim and check it themselves and
    // refuse a name taken by another file, even one differing only in case.
    const FileOperationAttempt renamed
        = attemptFileOperation([&] {
              // A Desktop screenshot may be known as one only by its name.
              return FileOperations::rename(capture.id, newName, sourceFolderOf(capture, rootURL_, desktopScopedURL_),
                                            /*markScreenCapture=*/capture.source == CaptureSource::desktop);
          });
    if (!renamed.succeeded()) {
        setErrorMessage(renamed.error);
        track(organiseError(AnalyticsErrorOrganiseCode::renameFailed));
        rescanLibrary(ScanTrigger::manual);
        return;
    }

    organise([&] {
        rekeyCapture(capture, QUrl::fromLocalFile(renamed.path));
        rescanAfterOrganising();
        if (capture.source == CaptureSource::desktop)
            leaveDesktopList(capture);
    });
    track(AnalyticsEvent::captureOrganised(OrganiseAction::renamed, OrganiseVia::inspector));
}

bool LibraryViewModel::isKnownProjectName(const QString &name) const
{
    // Only the name of a folder the scan found, and only as one path
    // component: a caller's text never picks where files go.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    return std::any_of(projects_.cbegin(), projects_.cend(), [&](const Project &project) { return project.name == name; });
}

bool LibraryViewModel::moveCaptures(const QStringList &captureIDs, const std::optional<QString> &projectName)
{
    return moveHeldCaptures(presentCaptures(captureIDs), projectName);
}

bool LibraryViewModel::moveHeldCaptures(const QList<Capture> &held, const std::optional<QString> &projectName)
{
    const QList<Capture> targets = capturesToActOn(held, AnalyticsErrorOrganiseCode::moveFailed);
    if (targets.isEmpty())
        return false;

    if (queueFileCommand(targets, [this, projectName](const QList<Capture> &later) { moveHeldCaptures(later, projectName); }))
        return true;

    if (projectName && rootURL_ && !isKnownProjectName(*projectName)) {
        // The project is gone (or never was one): nothing is moved, and the
        // rescan shows the folders as they are now. A project deleted by a
        // command given before this one is no mystery to the user.
        setErrorMessage(runsQueuedFileCommand_
                            ? localize(QStringLiteral("“%@” was deleted before the captures could be moved into it."),
                                       {*projectName})
                            : FileOperationError::fileMissing(*projectName).description());
        track(organiseError(AnalyticsErrorOrganiseCode::moveFailed));
        rescanLibrary(ScanTrigger::manual);
        return false;
    }

    if (!rootURL_) {
        // Without a library folder nothing moves; the request still counts.
        if (projectName) {
            track(AnalyticsEvent::captureOrganised(OrganiseAction::movedToProject, OrganiseVia::drag), int(targets.size()));
            analytics_->reachMilestone(Milestone::firstMeaningfulUse);
        }
        return true;
    }
    startCaptureMove(targets, projectName);
    return true;
}

void LibraryViewModel::startCaptureMove(const QList<Capture> &targets, const std::optional<QString> &projectName)
{
    const QString root = rootURL_->toLocalFile();
    const QString desktopFolder = desktopScopedURL_ ? desktopScopedURL_->toLocalFile() : QString();
    // Each target is copied into the work on its thread, not here.
    auto work = [targets, root, desktopFolder] {
        QList<CaptureMoveWork::Target> made;
        made.reserve(targets.size());
        for (const Capture &target : targets)
            made.append({target, sourceFolderOf(target, root, desktopFolder)});
        return made;
    };

    dropScanForFileWork();
    captureMoveProject_ = projectName;
    setCaptureMoveProgress(CaptureMoveProgress{0, int(targets.size())});
    // Scans wait for the work, so these lists are the ones its outcome
    // re-keys unless another operation changed them meanwhile.
    captureMove_ = std::make_unique<CaptureMoveWork>(
        std::move(work), int(targets.size()), projectName ? QDir(root).filePath(*projectName) : root, root, this,
        [this](int done) {
            if (captureMoveProgress_)
                setCaptureMoveProgress(CaptureMoveProgress{done, captureMoveProgress_->total});
        },
        [this] { applyCaptureMove(); }, beforeCaptureMove_, journalForWork(&captureMoveJournal_),
        workOutMovesAhead());
}

CaptureMoveWork::AfterMoves LibraryViewModel::workOutMovesAhead(QList<QStringList> marks)
{
    captureMoveAhead_ = std::make_shared<MovesAhead>();
    return [workOut = workOutMovesInto(captureMoveAhead_),
            marks = std::move(marks)](const QList<CaptureMoveWork::Result> &results) mutable {
        std::vector<MovedCaptures::Move> moves;
        moves.reserve(size_t(results.size()));
        for (qsizetype index = 0; index < results.size(); ++index) {
            const CaptureMoveWork::Result &result = results.at(index);
            if (result.error)
                continue;
            const QString to = Capture::standardizedPath(result.path);
            if (to != result.capture.id)
                moves.push_back({result.capture.id, to, FileMark::of(result.capture), result.arrived, marks.value(index)});
        }
        marks = {};
        workOut(std::move(moves));
    };
}

std::function<void(std::vector<MovedCaptures::Move>)>
LibraryViewModel::workOutMovesInto(const std::shared_ptr<MovesAhead> &into) const
{
    return [into, library = captures_, desktop = desktopCaptures_, selection = selectedCaptureIDs_,
            entries = metadata_->isLoading() ? std::nullopt : std::optional(metadata_->entries()),
            root = rootURL_ ? rootURL_->toLocalFile() : QString()](std::vector<MovedCaptures::Move> moves) mutable {
        // Moved on, so that the work, destroyed on the GUI thread, holds
        // no last reference to the lists. Moves the model re-keys one by
        // one write their new entries into a copy made here.
        into->moved = MovedCaptures::of(std::move(moves), library, std::exchange(desktop, {}),
                                        std::exchange(selection, {}), std::exchange(entries, std::nullopt), root);
        if (!into->moved)
            into->libraryCopy = UnsharedListCopy::of(library);
        library = {};
    };
}

LibraryViewModel::MovesAhead LibraryViewModel::takeMovesAhead(std::shared_ptr<MovesAhead> &ahead)
{
    const std::shared_ptr<MovesAhead> taken = std::exchange(ahead, nullptr);
    if (!taken)
        return {};
    MovesAhead worked = std::move(*taken);
    const std::optional<MovedCaptures> &moved = worked.moved;
    if (moved
        && !(captures_.isSharedWith(moved->library) && captures_.size() == moved->library.size()
             && desktopCaptures_.isSharedWith(moved->desktop) && desktopCaptures_.size() == moved->desktop.size())) {
        freeOnWorker(std::move(*worked.moved));
        worked.moved.reset();
    }
    return worked;
}

void LibraryViewModel::applyCaptureMove()
{
    if (!captureMove_)
        return;
    // Taken first: the rescans started below are no longer held back.
    const std::unique_ptr<CaptureMoveWork> work = std::move(captureMove_);
    const MoveJournalRetirement::Ticket noted = std::exchange(captureMoveJournal_, {});
    const std::optional<QString> projectName = std::exchange(captureMoveProject_, std::nullopt);
    setCaptureMoveProgress(std::nullopt);
    settlesFileWork_ = true;
    MovesAhead ahead = takeMovesAhead(captureMoveAhead_);
    std::optional<UnsharedListCopy> libraryCopy = std::move(ahead.libraryCopy);
    std::optional<MovedCaptures> movedAhead = std::move(ahead.moved);
    const std::optional<RuleMoves> ruleMoves = std::exchange(ruleMoves_, std::nullopt);

    organise([&] {
        organising_.libraryCopy = std::move(libraryCopy);
        if (ruleMoves)
            return applyRuleMoves(*work, *ruleMoves, std::move(movedAhead));
        for (const CaptureMoveWork::Result &result : work->results()) {
            if (result.error) {
                // A later failure's text replaces an earlier one.
                setErrorMessage(result.error);
                track(organiseError(AnalyticsErrorOrganiseCode::moveFailed));
                continue;
            }
            if (!movedAhead)
                finishMove(result.capture, QUrl::fromLocalFile(result.path), result.arrived);
        }
        if (movedAhead)
            rekeyMovedCaptures(std::move(*movedAhead));
        // Also after failures, so that the list shows what is on disk.
        rescanAfterOrganising();
    });
    journalWorkApplied(noted);

    if (projectName && !ruleMoves) {
        track(AnalyticsEvent::captureOrganised(OrganiseAction::movedToProject, OrganiseVia::drag), work->total());
        analytics_->reachMilestone(Milestone::firstMeaningfulUse);
    }
}

void LibraryViewModel::setCaptureMoveProgress(const std::optional<CaptureMoveProgress> &value)
{
    if (value == captureMoveProgress_)
        return;
    captureMoveProgress_ = value;
    Q_EMIT captureMoveProgressChanged();
}

void LibraryViewModel::finishMove(const Capture &capture, const QUrl &newURL, const std::optional<FileIdentity> &arrived)
{
    // A library file listed in the Desktop list too (the Desktop folder
    // lies in the library) leaves that list with its path: no row is left
    // behind for a file that is no longer there.
    const bool listedOnDesktop = capture.source == CaptureSource::desktop
                                 || (!desktopCaptures_.isEmpty()
                                     && columns().lastIndexOfID(capture.id) >= columns().libraryCount());
    organise([&] {
        rekeyCapture(capture, newURL, arrived);
        rescanAfterOrganising();
        if (listedOnDesktop)
            leaveDesktopList(capture);
    });
}

void LibraryViewModel::leaveDesktopList(const Capture &capture)
{
    organise([&] {
        organising_.leavingDesktop.insert(capture.id);
        syncDesktopAfterOrganising();
    });
}

void LibraryViewModel::rekeyCapture(const Capture &capture, const QUrl &newURL, const std::optional<FileIdentity> &arrived)
{
    const QString newID = Capture::standardizedPath(newURL.toLocalFile());
    const QString &oldID = capture.id;
    if (oldID == newID)
        return;
    const std::optional<FileMark> moved = FileMark::of(capture);
    const std::optional<FileMark> there = arrived ? std::optional(FileMark::of(*arrived)) : moved;
    rekeys_.note(oldID, newID, moved, there);
    organise([&] {
        organising_.rekeyed.push_back({oldID, newID, moved, arrived});
        metadata_->moveMetadata(oldID, newID);
        collectionStore_->memberPathMoved(oldID, newID);
        if (selectedCaptureIDs_.contains(oldID)) {
            changeSelection([&](QSet<QString> &selection) {
                selection.remove(oldID);
                selection.insert(newID);
            });
        }
        if (primarySelectionID_ == oldID)
            setPrimarySelectionID(newID);
    });
}

bool LibraryViewModel::rekeyMovedCaptures(MovedCaptures moved)
{
    bool recordsTaken = false;
    const QList<std::pair<QString, QString>> paths = std::exchange(moved.paths, {});
    // Tens of thousands of moves are noted a share per event: whatever
    // follows a held capture takes the rest first.
    rekeys_.noteLater(std::exchange(moved.rekeys, {}));
    if (!rekeysNoting_) {
        rekeysNoting_ = true;
        QTimer::singleShot(0, this, [this] { noteRekeysPending(); });
    }
    organise([&] {
        if (moved.entries)
            recordsTaken = metadata_->moveMetadata(paths, *moved.entries, moved.entriesAfter);
        else
            metadata_->moveMetadata(paths);
        collectionStore_->memberPathsMoved(paths);
        if (selectedCaptureIDs_ == moved.selection) {
            if (moved.selectionAfter != moved.selection)
                changeSelection([&](QSet<QString> &selection) { selection = moved.selectionAfter; });
        } else {
            for (const auto &path : std::as_const(paths)) {
                if (selectedCaptureIDs_.contains(path.first)) {
                    changeSelection([&path](QSet<QString> &selection) {
                        selection.remove(path.first);
                        selection.insert(path.second);
                    });
                }
            }
        }
        if (primarySelectionID_) {
            const auto primary = std::find_if(paths.cbegin(), paths.cend(),
                                              [&](const auto &path) { return path.first == *primarySelectionID_; });
            if (primary != paths.cend())
                setPrimarySelectionID(primary->second);
        }
        organising_.movedAhead = std::move(moved);
    });
    return recordsTaken;
}

void LibraryViewModel::noteRekeysPending()
{
    constexpr qsizetype perEvent = 2000;
    if (rekeys_.notePending(perEvent)) {
        QTimer::singleShot(0, this, [this] { noteRekeysPending(); });
        return;
    }
    rekeysNoting_ = false;
}

void LibraryViewModel::relocateCapture(const Capture &capture, const QUrl &newURL,
                                       const std::optional<FileIdentity> &arrived)
{
    // Listed at its new place with its record at once, so a rule run finds
    // it marked there and never counts it again.
    rekeyCapture(capture, newURL, arrived);
}

std::pair<bool, bool> LibraryViewModel::relistRekeyedCaptures()
{
    if (std::optional<MovedCaptures> ahead = std::exchange(organising_.movedAhead, std::nullopt)) {
        // Worked out for this very list: its new entries and columns are
        // taken whole. The list it replaces may hold the last references to
        // the captures as they were.
        if (ahead->columns) {
            if (!columns_)
                columns_ = std::make_unique<CaptureColumns>(*metadata_);
            columns_->prepare(std::exchange(ahead->columns, std::nullopt));
        }
        freeOnWorker(std::exchange(captures_, ahead->libraryAfter));
        freeOnWorker(std::move(*ahead));
        const std::pair<bool, bool> rest = relistRekeyedCaptures();
        return {true, rest.second};
    }
    // A copy made ahead takes the new entries without copying the list here.
    std::optional<UnsharedListCopy> libraryCopy = std::exchange(organising_.libraryCopy, std::nullopt);
    if (organising_.rekeyed.empty()) {
        if (libraryCopy)
            freeOnWorker(std::move(*libraryCopy));
        return {false, false};
    }
    const std::vector<OrganiseBatch::Rekey> rekeyed = std::exchange(organising_.rekeyed, {});
    // Found through the columns' index, not a pass over every capture; the
    // lists as they were stay for the columns to follow row by row.
    CaptureColumns &all = columns();
    // The moves in the order made, each of its own file: a file moved twice
    // is listed where it went last, and files that took each other's paths
    // (a rule run swapping names) each where it went.
    QHash<QString, qsizetype> placedAt; // path → the row of the file moved there
    std::map<qsizetype, const OrganiseBatch::Rekey *> lastMove; // row → its file's last move
    for (const OrganiseBatch::Rekey &move : rekeyed) {
        qsizetype row = -1;
        if (const auto placed = placedAt.constFind(move.from); placed != placedAt.cend()) {
            row = *placed;
        } else if (const qsizetype listed = all.indexOfID(move.from); listed >= 0 && !lastMove.count(listed)
                   && isSameFile(move.moved, all.capture(listed))) {
            row = listed;
        }
        if (row < 0)
            continue;
        placedAt.remove(move.from);
        placedAt.insert(move.to, row);
        lastMove[row] = &move;
    }
    const std::optional<QString> root =
        rootURL_ ? std::optional(Capture::standardizedPath(rootURL_->toLocalFile())) : std::nullopt;
    const qsizetype libraryCount = captures_.size();
    QList<Capture> libraryBefore = captures_;
    QList<Capture> desktopBefore = desktopCaptures_;
    std::vector<qsizetype> rows;
    std::vector<std::pair<qsizetype, Capture>> joiningLibrary; // Desktop rows now in the library folder
    for (const auto &[row, move] : lastMove) {
        Capture placed = capturePlacedAt(all.capture(row), move->to, root);
        // Listed with what the move gave the file (its change time, and
        // from another file system its inode and birth time), as the
        // rescan lists it; otherwise the old values until then.
        if (move->arrived) {
            placed.changedAt = move->arrived->changedAt;
            placed.fileID = move->arrived->inode;
            placed.createdAt = move->arrived->createdAt;
        }
        if (row < libraryCount) {
            if (libraryCopy && captures_.isSharedWith(libraryCopy->from) && captures_.size() == libraryCopy->copy.size())
                captures_ = std::exchange(libraryCopy->copy, {});
            captures_[row] = std::move(placed);
        } else if (placed.source == CaptureSource::desktop) {
            desktopCaptures_[row - libraryCount] = std::move(placed);
        } else {
            joiningLibrary.emplace_back(row - libraryCount, std::move(placed));
            continue;
        }
        rows.push_back(row);
    }
    if (!joiningLibrary.empty()) {
        for (auto at = joiningLibrary.rbegin(); at != joiningLibrary.rend(); ++at)
            desktopCaptures_.removeAt(at->first);
        for (auto &[row, placed] : joiningLibrary)
            captures_.append(std::move(placed));
    }
    const bool library = !captures_.isSharedWith(libraryBefore);
    const bool desktop = !desktopCaptures_.isSharedWith(desktopBefore);
    if ((library || desktop) && joiningLibrary.empty())
        all.followRekeyedRows(libraryBefore, desktopBefore, captures_, desktopCaptures_, rows);
    // The lists they replace may hold the last references to their captures.
    if (libraryCopy)
        freeOnWorker(std::move(*libraryCopy));
    freeOnWorker(std::move(libraryBefore));
    freeOnWorker(std::move(desktopBefore));
    return {library, desktop};
}

// ---- Organising batches ------------------------------------------------------

void LibraryViewModel::organise(const std::function<void()> &operation)
{
    const bool outermost = organising_.depth == 0;
    struct Depth {
        int &depth;
        explicit Depth(int &value) : depth(value) { ++depth; }
        ~Depth() { --depth; }
    };
    std::pair<bool, bool> listsChanged{false, false};
    bool projectsRecounted = false;
    {
        const Depth depth(organising_.depth);
        // The lists are settled before the stores' observers hear, so that
        // their one recount sees the outcome.
        metadata_->performBatch([&] {
            collectionStore_->performBatch([&] {
                operation();
                if (outermost) {
                    const std::pair<bool, bool> relisted = relistRekeyedCaptures();
                    listsChanged = removeLeavingCaptures();
                    listsChanged.first = listsChanged.first || relisted.first;
                    listsChanged.second = listsChanged.second || relisted.second;
                    // The projects' counts follow the lists now, not at the
                    // rescan: a large library takes a while to list again.
                    projectsRecounted = listsChanged.first && recountProjects();
                }
            });
        });
    }
    if (!outermost)
        return;

    OrganiseBatch done = std::exchange(organising_, OrganiseBatch());
    if (listsChanged.first) {
        digestsAhead_ = std::move(done.digestsLeft);
        Q_EMIT capturesChanged();
        digestsAhead_.reset();
    }
    if (projectsRecounted)
        Q_EMIT projectsChanged();
    if (listsChanged.second)
        Q_EMIT desktopCapturesChanged();
    if (done.selectionChanged)
        Q_EMIT selectedCaptureIDsChanged();
    if (done.rescan)
        rescanLibrary(ScanTrigger::manual);
    if (done.syncDesktop)
        syncDesktop(/*manual=*/true, /*announce=*/false);
}

bool LibraryViewModel::recountProjects()
{
    // Only the known projects are counted: a folder made meanwhile becomes
    // one at the rescan. The hash never grows, so a bucket found stays
    // valid, and a run of captures in the same folder (as the scan lists
    // them) is counted without looking its name up again.
    QHash<QString, int> counts;
    counts.reserve(projects_.size());
    for (const Project &project : std::as_const(projects_))
        counts.insert(project.name, 0);
    // Summaries worked out ahead for the list count them already.
    if (organising_.digestsLeft && organising_.digestsLeft->summaries) {
        const QHash<QString, ProjectSummary> &summaries = *organising_.digestsLeft->summaries;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            it.value() = summaries.value(it.key()).captureCount;
    } else {
        const QString *runName = nullptr;
        int *runCount = nullptr;
        for (const Capture &capture : std::as_const(captures_)) {
            if (!capture.projectName)
                continue;
            if (!runName || *runName != *capture.projectName) {
                const auto found = counts.find(*capture.projectName);
                runName = &*capture.projectName;
                runCount = found == counts.end() ? nullptr : &found.value();
            }
            if (runCount)
                *runCount += 1;
        }
    }
    bool changed = false;
    for (qsizetype index = 0; index < projects_.size(); ++index) {
        const int count = counts.value(std::as_const(projects_)[index].name);
        if (std::as_const(projects_)[index].captureCount != count) {
            projects_[index].captureCount = count;
            changed = true;
        }
    }
    return changed;
}

std::pair<bool, bool> LibraryViewModel::removeLeavingCaptures()
{
    // One pass per list whatever the number of captures: each pass that
    // removes something copies a list whose storage the columns share. Lists
    // worked out ahead for the same captures from these very lists are taken
    // instead.
    std::optional<LeavingCaptures> workedOut = std::exchange(organising_.workedOut, std::nullopt);
    using List = QList<Capture> LeavingCaptures::*;
    const auto removeFrom = [&workedOut](QList<Capture> &list, QSet<QString> &ids, List from, List left) {
        if (ids.isEmpty())
            return false;
        bool removed = false;
        if (workedOut && list.isSharedWith(*workedOut.*from) && ids == workedOut->ids) {
            removed = !(*workedOut.*left).isSharedWith(list);
            // The list it replaces may hold the last references to the
            // captures that left.
            freeOnWorker(std::exchange(list, *workedOut.*left));
        } else {
            removed = list.removeIf([&](const Capture &entry) { return ids.contains(entry.id); }) > 0;
        }
        ids.clear();
        return removed;
    };
    const bool library =
        removeFrom(captures_, organising_.leavingLibrary, &LeavingCaptures::library, &LeavingCaptures::libraryLeft);
    const bool desktop =
        removeFrom(desktopCaptures_, organising_.leavingDesktop, &LeavingCaptures::desktop, &LeavingCaptures::desktopLeft);
    // The digests describe the list held now only if it is the very list
    // they were worked out for.
    if (workedOut && captures_.isSharedWith(workedOut->libraryLeft))
        organising_.digestsLeft = std::exchange(workedOut->digestsLeft, std::nullopt);
    if (workedOut)
        freeOnWorker(std::move(*workedOut));
    return {library, desktop};
}

void LibraryViewModel::changeSelection(const std::function<void(QSet<QString> &)> &change)
{
    if (organising_.depth == 0) {
        modifySelectedCaptureIDs(change);
        return;
    }
    change(selectedCaptureIDs_);
    organising_.selectionChanged = true;
}

void LibraryViewModel::rescanAfterOrganising()
{
    organise([&] { organising_.rescan = true; });
}

void LibraryViewModel::syncDesktopAfterOrganising()
{
    organise([&] { organising_.syncDesktop = true; });
}

void LibraryViewModel::requestTrash(const QStringList &captureIDs, OrganiseVia via)
{
    trashContext_ = via;
    setTrashTargets(presentCaptures(captureIDs));
}

void LibraryViewModel::requestTrashOf(const QList<Capture> &held, OrganiseVia via)
{
    trashContext_ = via;
    // Those gone already are said now; the sheet holds the files of the
    // others in the lists' order (the library's before the Desktop's), as
    // requestTrash does whatever order they came in: the Trash stops at the
    // first failure, so the order decides which of them go.
    setTrashTargets(inListOrder(capturesToActOn(held)));
}

QList<Capture> LibraryViewModel::inListOrder(const QList<Capture> &present) const
{
    // Each row looked up once: a selection may hold tens of thousands.
    const CaptureColumns &listed = columns();
    std::vector<std::pair<qsizetype, qsizetype>> rows;
    rows.reserve(size_t(present.size()));
    for (qsizetype index = 0; index < present.size(); ++index)
        rows.emplace_back(listed.indexOf(present[index]), index);
    if (std::is_sorted(rows.cbegin(), rows.cend()))
        return present;
    std::sort(rows.begin(), rows.end());
    QList<Capture> ordered;
    ordered.reserve(present.size());
    for (const auto &[row, index] : rows)
        ordered.append(present[index]);
    return ordered;
}

void LibraryViewModel::confirmTrash()
{
    // The sheet may have been opened before other file work moved them.
    const QList<Capture> held = trashTargets_;
    setTrashTargets({});
    const QList<Capture> targets = capturesToActOn(held, AnalyticsErrorOrganiseCode::recycleFailed);
    if (targets.isEmpty())
        return;
    const OrganiseVia via = trashContext_;
    trashContext_ = OrganiseVia::menu;
    const bool queued = queueFileCommand(targets, [this, via](const QList<Capture> &later) {
        // Those an earlier command trashed are gone already.
        const QList<Capture> present = capturesToActOn(later, AnalyticsErrorOrganiseCode::recycleFailed);
        if (!present.isEmpty())
            trashCaptures(present, via);
    });
    if (!queued)
        trashCaptures(targets, via);
}

void LibraryViewModel::trashCaptures(QList<Capture> targets, OrganiseVia via)
{
    int skipped = 0;
    if (via == OrganiseVia::duplicates) {
        targets = unchangedSinceCheck(targets, duplicateGroups_, skipped);
        if (skipped > 0)
            setErrorMessage(localize(QStringLiteral("%lld copies changed after the duplicate check and were not moved to the Trash."),
                                     {qlonglong(skipped)}));
    }
    // A few files go at once; many would hold the window for seconds.
    if (targets.size() > largestTrashOnWindowThread) {
        startCaptureTrash(targets, via, skipped);
        return;
    }
    applyTrashOutcome(ProjectDeletionWork::run(ProjectDeletionWork::Destination::trash, targets,
                                               rootURL_ ? rootURL_->toLocalFile() : QString(),
                                               desktopScopedURL_ ? desktopScopedURL_->toLocalFile() : QString()),
                      via, skipped);
}

void LibraryViewModel::startCaptureTrash(const QList<Capture> &targets, OrganiseVia via, int skipped)
{
    dropScanForFileWork();
    captureTrashVia_ = via;
    captureTrashSkipped_ = skipped;
    setCaptureTrashProgress(CaptureMoveProgress{0, int(targets.size())});
    // Scans wait for the work, so these lists are the ones its outcome
    // applies to unless another operation changed them meanwhile.
    captureTrashLeaving_ = std::make_shared<std::optional<LeavingCaptures>>();
    captureTrash_ = std::make_unique<ProjectDeletionWork>(
        ProjectDeletionWork::Destination::trash, targets, rootURL_ ? rootURL_->toLocalFile() : QString(),
        desktopScopedURL_ ? desktopScopedURL_->toLocalFile() : QString(), this,
        [this](int done) {
            if (captureTrashProgress_)
                setCaptureTrashProgress(CaptureMoveProgress{done, captureTrashProgress_->total});
        },
        [this] { applyCaptureTrash(); }, beforeDeletionMove_, FileMoveJournal(), workOutLeaving(captureTrashLeaving_));
}

ProjectDeletionWork::AfterMoves
LibraryViewModel::workOutLeaving(const std::shared_ptr<std::optional<LeavingCaptures>> &into) const
{
    return [into, library = captures_, desktop = desktopCaptures_, selection = selectedCaptureIDs_,
            entries = metadata_->isLoading() ? std::nullopt : std::optional(metadata_->entries()),
            newestLimit = newestLimitAsked_](const ProjectDeletionWork::Outcome &outcome) mutable {
        // Moved on, so that the work, destroyed on the GUI thread, holds no
        // last reference to the lists it replaces.
        *into = LeavingCaptures::of(outcome.movedIDs(), std::move(library), std::move(desktop), std::move(selection),
                                    std::move(entries), newestLimit);
    };
}

void LibraryViewModel::applyCaptureTrash()
{
    if (!captureTrash_)
        return;
    // Taken first: the rescan started below is no longer held back.
    const std::unique_ptr<ProjectDeletionWork> work = std::move(captureTrash_);
    setCaptureTrashProgress(std::nullopt);
    settlesFileWork_ = true;
    std::optional<LeavingCaptures> workedOut = std::move(*std::exchange(captureTrashLeaving_, nullptr));
    applyTrashOutcome(work->outcome(), captureTrashVia_, captureTrashSkipped_, std::move(workedOut));
}

void LibraryViewModel::setCaptureTrashProgress(const std::optional<CaptureMoveProgress> &value)
{
    if (value == captureTrashProgress_)
        return;
    captureTrashProgress_ = value;
    Q_EMIT captureTrashProgressChanged();
}

void LibraryViewModel::applyTrashOutcome(const ProjectDeletionWork::Outcome &outcome, OrganiseVia via, int skipped,
                                         std::optional<LeavingCaptures> workedOut)
{
    const bool trashedDesktopScreenshot =
        std::any_of(outcome.moved.cbegin(), outcome.moved.cend(),
                    [](const ProjectDeletionWork::Moved &moved) { return moved.capture.source == CaptureSource::desktop; });
    forgetTrashedCaptures(outcome, std::move(workedOut), /*leaveDesktop=*/true);
    if (outcome.failedCapture) {
        // What went before stays in the Trash; nothing after was tried.
        // Copies skipped as changed are still reported with it.
        if (skipped > 0 && errorMessage_)
            setErrorMessage(*errorMessage_ + QStringLiteral("\n\n") + outcome.failure);
        else
            setErrorMessage(outcome.failure);
        track(organiseError(AnalyticsErrorOrganiseCode::recycleFailed));
    }

    const int trashed = int(outcome.moved.size());
    if (trashed > 0) {
        track(AnalyticsEvent::captureOrganised(OrganiseAction::recycled, via), trashed);
        if (via == OrganiseVia::duplicates)
            track(AnalyticsEvent::duplicatesResolved(), int(duplicateGroups_.size()));
    }
    rescanLibrary(ScanTrigger::manual);
    if (trashedDesktopScreenshot)
        syncDesktop(/*manual=*/true, /*announce=*/false);
}

void LibraryViewModel::forgetTrashedCaptures(const ProjectDeletionWork::Outcome &outcome,
                                             std::optional<LeavingCaptures> workedOut, bool leaveDesktop)
{
    const QSet<QString> ids = workedOut ? workedOut->ids : outcome.movedIDs();
    if (workedOut && workedOut->columns) {
        // Taken by the columns only if the list worked out ahead is taken.
        if (!columns_)
            columns_ = std::make_unique<CaptureColumns>(*metadata_);
        columns_->prepare(std::exchange(workedOut->columns, std::nullopt));
    }
    organise([&] {
        organising_.workedOut = std::move(workedOut);
        forgetCaptures(ids, leaveDesktop);
    });
}

void LibraryViewModel::forgetCaptures(const QSet<QString> &captureIDs, bool leaveDesktop)
{
    if (captureIDs.isEmpty())
        return;
    // Joined as they are when nothing else leaves, so that the lists worked
    // out ahead for these very captures are recognised without a comparison.
    const auto leave = [&](QSet<QString> &leaving) {
        if (leaving.isEmpty())
            leaving = captureIDs;
        else
            leaving.unite(captureIDs);
    };
    if (!queuedFileCommands_.isEmpty()) {
        // Commands waiting behind this work may hold some of them.
        const CaptureColumns &listed = columns();
        for (const QString &id : captureIDs) {
            const qsizetype row = listed.indexOfID(id);
            trashedWhileQueued_.insert(id, row >= 0 ? FileMark::of(listed.capture(row)) : std::nullopt);
        }
    }
    organise([&] {
        const LeavingCaptures *ahead =
            organising_.workedOut && organising_.workedOut->ids == captureIDs ? &*organising_.workedOut : nullptr;
        if (ahead && ahead->entries)
            metadata_->forget(captureIDs, *ahead->entries, ahead->entriesLeft);
        else
            metadata_->forget(captureIDs);
        collectionStore_->forgetMemberPaths(captureIDs);
        if (selectedCaptureIDs_.intersects(captureIDs)) {
            const bool primaryLeaves = primarySelectionID_ && captureIDs.contains(*primarySelectionID_)
                                       && selectedCaptureIDs_.contains(*primarySelectionID_);
            changeSelection([&](QSet<QString> &selection) {
                if (ahead && selection == ahead->selection) {
                    selection = ahead->selectionLeft;
                    return;
                }
                // Those that stay, copied: removing tens of thousands one by
                // one would copy the set first, as observers share it.
                QSet<QString> kept;
                for (const QString &id : std::as_const(selection)) {
                    if (!captureIDs.contains(id))
                        kept.insert(id);
                }
                selection = std::move(kept);
            });
            if (primaryLeaves) {
                setPrimarySelectionID(selectedCaptureIDs_.isEmpty() ? std::nullopt
                                                                    : std::optional<QString>(*selectedCaptureIDs_.cbegin()));
            }
        }
        leave(organising_.leavingLibrary);
        if (leaveDesktop)
            leave(organising_.leavingDesktop);
    });
}

void LibraryViewModel::setFavourite(bool favourite, const QStringList &captureIDs)
{
    if (captureIDs.isEmpty())
        return;
    const OrganiseAction action = favourite ? OrganiseAction::favourited : OrganiseAction::unfavourited;
    track(AnalyticsEvent::captureOrganised(action, OrganiseVia::menu), int(captureIDs.size()));
    if (favourite)
        analytics_->reachMilestone(Milestone::firstMeaningfulUse);
    // Identifiers need not name a present capture: the record is kept anyway.
    organise([&] {
        for (const QString &id : captureIDs)
            metadata_->setFavorite(favourite, currentCaptureID(id));
    });
}

void LibraryViewModel::setFavouriteOf(bool favourite, const QList<Capture> &held)
{
    // Unlike identifiers, held files that are gone get no record.
    const QList<Capture> targets = capturesToActOn(held);
    if (targets.isEmpty())
        return;
    setFavourite(favourite, captureIDList(targets));
}

void LibraryViewModel::requestTags(const QList<Capture> &held)
{
    const QList<Capture> targets = capturesToActOn(held);
    if (targets.isEmpty())
        return;
    // The text first, so the prompt opens with it.
    setTagText(QString());
    assignTagTargets(captureIDList(targets), targets);
}

void LibraryViewModel::commitTags()
{
    const QList<Capture> held = tagTargetFiles_;
    const QString tag = tagText_.trimmed();
    setTagTargets({});
    setTagText(QString());
    if (tag.isEmpty())
        return;

    const QList<Capture> targets = capturesToActOn(held);
    organise([&] {
        for (const Capture &target : targets) {
            if (metadata_->addTag(tag, target.id))
                analytics_->reachMilestone(Milestone::firstMeaningfulUse);
        }
    });
    if (!targets.isEmpty())
        track(AnalyticsEvent::tagChanged(TagAction::added, TagVia::batch), int(targets.size()));
}

QList<Capture> LibraryViewModel::capturesToActOn(const QList<Capture> &held,
                                                 std::optional<AnalyticsErrorOrganiseCode> failure)
{
    QList<Capture> present = presentCaptures(held);
    // A file gone is the command's failure, said and counted once.
    if (reportHeldCapturesGone(held, present) && failure)
        track(organiseError(*failure));
    return present;
}

bool LibraryViewModel::reportHeldCapturesGone(const QList<Capture> &held, const QList<Capture> &present)
{
    // Named by the first one gone; the others are not acted on either.
    if (present.size() >= held.size())
        return false;
    const auto gone = std::find_if(held.cbegin(), held.cend(), [this](const Capture &capture) {
        return !heldRow(capture.id, FileMark::of(capture), &capture)
               && !(runsQueuedFileCommand_ && wasTrashedWhileQueued(capture));
    });
    if (gone == held.cend())
        return false;
    setErrorMessage(FileOperationError::fileMissing(gone->filename).description());
    return true;
}

bool LibraryViewModel::wasTrashedWhileQueued(const Capture &held) const
{
    if (trashedWhileQueued_.isEmpty())
        return false;
    const std::optional<FileMark> file = FileMark::of(held);
    const auto trashedThere = [&](const QString &path, const std::optional<FileMark> &mark) {
        const auto found = trashedWhileQueued_.constFind(path);
        return found != trashedWhileQueued_.cend() && (!mark || !*found || *mark == **found);
    };
    // Trashed where it was held, or where the model's moves took it.
    return trashedThere(held.id, file) || rekeys_.follow(held.id, file, trashedThere).has_value();
}

QStringList LibraryViewModel::actionTargetIDs(const Capture &clicked) const
{
    const QString clickedID = currentCaptureID(clicked.id);
    if (selectedCaptureIDs_.size() > 1 && selectedCaptureIDs_.contains(clickedID)) {
        return presentCaptureIDs(selectedCaptureIDs_.values());
    }
    return {clickedID};
}

QList<Capture> LibraryViewModel::actionTargets(const Capture &clicked) const
{
    const std::optional<Capture> present = presentCapture(clicked);
    if (!present)
        return {clicked};
    if (selectedCaptureIDs_.size() > 1 && selectedCaptureIDs_.contains(present->id))
        return presentCaptures(selectedCaptureIDs_.values());
    return {*present};
}

} // namespace glimora
