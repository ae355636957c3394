// Projects: first-level folders of the library. Creating one (optionally
// moving a capture in), deleting one with its captures kept or trashed, and
// the figures the project views show.
//
// Deleting never sends a folder to the Trash while it still holds anything
// the application does not manage: the user is told instead.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "library/file_operation_attempt.h"
#include "model/capture_date.h"
#include "services/directory_listing.h"
#include "services/file_operations.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <iterator>
#include <vector>

namespace glimora {

namespace {

constexpr double recentActivitySeconds = 604800.0; // 7 days

// The capture given with a new project could not move into it: counted
// wherever that is said, in the sheet or as an alert.
AnalyticsEvent moveFailed()
{
    return AnalyticsEvent::errorShown(AnalyticsError::organise(AnalyticsErrorOrganiseCode::moveFailed));
}

// What file managers leave in any folder they show; not the user's work.
bool isFileManagerClutter(const QString &name)
{
    return name == QLatin1String(".DS_Store") || name == QLatin1String(".directory");
}

// The entries of a project folder that count as the user's: every name,
// hidden ones too (a ".git" folder or a dotfile is real work), apart from the
// file managers' own clutter. Absent, with `error` set, when the folder
// cannot be listed.
std::optional<QStringList> userEntries(const Project &project, QString *error)
{
    auto names = listEntryNames(project.url.toLocalFile(), error);
    if (names)
        names->removeIf(isFileManagerClutter);
    return names;
}

const QStringList &captureExtensions()
{
    static const QStringList extensions{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("pdf")};
    return extensions;
}

// Hidden names are never captures, whatever their extension.
bool isCaptureName(const QString &name)
{
    return !name.startsWith(QLatin1Char('.')) && captureExtensions().contains(QFileInfo(name).suffix().toLower());
}

// Deep enough for any folder a person makes; deeper counts as kept.
constexpr int deepestFolderLooked = 128;

// Whether a deletion would leave nothing of the sub-folder `folder`: it
// holds captures, and nothing but captures and folders of the same kind. A
// folder that holds no capture (one empty already) is the user's and stays,
// as do hidden entries, links, packages, what cannot be read and the
// folders around them.
bool holdsOnlyCaptures(const QString &folder, int depth = 0)
{
    const QDir dir(folder);
    if (depth > deepestFolderLooked || !dir.isReadable())
        return false;
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return !entries.isEmpty() && std::all_of(entries.cbegin(), entries.cend(), [&](const QFileInfo &entry) {
        if (entry.isSymLink() || entry.fileName().startsWith(QLatin1Char('.')))
            return false;
        if (entry.isDir())
            return !isPackageName(entry.fileName()) && holdsOnlyCaptures(entry.filePath(), depth + 1);
        return isCaptureName(entry.fileName());
    });
}

QString capturesPhrase(int count)
{
    return localize(QStringLiteral("%lld captures"), {qlonglong(count)});
}

QString quoted(const QString &text)
{
    return QStringLiteral("“") + text + QStringLiteral("”");
}

} // namespace

std::optional<QString> LibraryViewModel::createProject(const QString &name, const ContainerAppearance &appearance,
                                                       const std::optional<Capture> &heldCapture)
{
    // The sheet may have been opened before other file work moved the
    // capture; one whose file is gone is refused before anything is made.
    const std::optional<Capture> capture = heldCapture ? presentCapture(*heldCapture) : std::nullopt;
    if (!rootURL_)
        return localize(QStringLiteral("Choose a Glimora folder first."));
    if (heldCapture && !capture) {
        track(moveFailed());
        return FileOperationError::fileMissing(heldCapture->filename).description();
    }
    // The journal must take the capture's move before anything is made: a
    // refused move leaves no empty project behind, and the sheet says why.
    if (capture) {
        MoveJournalRetirement::Ticket trial;
        // Noted with the folder it is to go into (made below, in the
        // library folder), as the move notes it.
        const std::optional<QString> refusal =
            noteMoves({*capture}, {QDir(rootURL_->toLocalFile()).filePath(name.trimmed())}, &trial);
        // Nothing moves under this note: the move notes the file again.
        journalWorkApplied(trial);
        if (refusal) {
            track(moveFailed());
            return refusal;
        }
    }

    const FileOperationAttempt created
        = attemptFileOperation([&] { return FileOperations::createFolder(name, rootURL_->toLocalFile(), rootURL_->toLocalFile()); });
    if (!created.succeeded()) {
        track(AnalyticsEvent::errorShown(AnalyticsError::organise(AnalyticsErrorOrganiseCode::projectCreateFailed)));
        return created.error;
    }

    metadata_->setAppearanceForProject(appearance, created.path);
    setActiveModal(std::nullopt);
    track(AnalyticsEvent::projectCreated(capture.has_value()));
    analytics_->reachMilestone(Milestone::firstMeaningfulUse);

    if (!capture) {
        // Selected before the rescan that makes it appear among the projects.
        setSidebarSelection(SidebarItem::project(QFileInfo(created.path).fileName()));
        rescanLibrary(ScanTrigger::manual);
        return std::nullopt;
    }

    // While other files move, the capture follows them in, from wherever
    // they left it.
    const QString folder = created.path;
    const bool queued = queueFileCommand({*capture}, [this, folder](const QList<Capture> &held) {
        const QList<Capture> present = capturesToActOn(held, AnalyticsErrorOrganiseCode::moveFailed);
        if (!present.isEmpty()) {
            moveCaptureIntoNewProject(present.first(), folder);
            return;
        }
        // Made for a capture that went while it waited: an empty project is
        // not what was asked for (a folder something was put in stays).
        if (QDir().rmdir(folder)) {
            MetadataStore::ProjectAppearances appearances = metadata_->projectAppearances();
            if (appearances.remove(Capture::standardizedPath(folder)))
                metadata_->setProjectAppearances(appearances);
            rescanLibrary(ScanTrigger::manual);
        }
    });
    if (!queued)
        moveCaptureIntoNewProject(*capture, folder);
    return std::nullopt;
}

void LibraryViewModel::moveCaptureIntoNewProject(const Capture &capture, const QString &folder)
{
    MoveJournalRetirement::Ticket noted;
    // Applied whichever way this ends: the move is done or refused here.
    const auto applied = qScopeGuard([&] { journalWorkApplied(noted); });
    if (!noteFilesAboutToMove({capture}, {folder}, &noted)) {
        track(moveFailed());
        rescanLibrary(ScanTrigger::manual);
        return;
    }
    const FileOperationAttempt moved
        = attemptFileOperation([&] {
              return FileOperations::move(capture.id, folder, rootURL_->toLocalFile(),
                                          sourceFolderOf(capture, rootURL_, desktopScopedURL_));
          });
    if (moved.succeeded()) {
        finishMove(capture, QUrl::fromLocalFile(moved.path), FileIdentity::of(moved.path));
    } else {
        // The project exists and the editor is closed: the move's failure
        // becomes an alert.
        setErrorMessage(moved.error);
        track(moveFailed());
        rescanLibrary(ScanTrigger::manual);
    }
}

int LibraryViewModel::projectCaptureCount(const Project &project) const
{
    // From the summaries kept until the captures change: sheets and menus
    // ask again on every change.
    return projectSummaries().value(project.name).captureCount;
}

void LibraryViewModel::requestProjectDeletion(const Project &project)
{
    if (projectCaptureCount(project) >= 1)
        setActiveModal(Modal::deleteProject(project));
    else
        setProjectToDelete(project);
}

QList<Capture> LibraryViewModel::projectCapturesInListOrder(const Project &project) const
{
    QList<Capture> inProject;
    for (const Capture &capture : captures_) {
        if (capture.projectName == project.name)
            inProject.append(capture);
    }
    return inProject;
}

void LibraryViewModel::deleteProjectKeepingCaptures(const Project &project)
{
    startProjectDeletion(project, ProjectDeletionWork::Destination::libraryFolder);
}

void LibraryViewModel::deleteProjectTrashingCaptures(const Project &project)
{
    startProjectDeletion(project, ProjectDeletionWork::Destination::trash);
}

void LibraryViewModel::startProjectDeletion(const Project &project, ProjectDeletionWork::Destination destination)
{
    // Files moving, or being listed where they went (a move into or out of
    // this project, another deletion): the deletion follows, over the
    // captures the project holds then. The sheet offers no Delete Project
    // meanwhile and says why; the plain confirmation closes.
    if (queueFileCommand({}, [this, project, destination](const QList<Capture> &) {
            // Gone meanwhile (deleted by a command given before): done.
            if (isKnownProjectName(project.name))
                startProjectDeletion(project, destination);
        })) {
        setProjectToDelete(std::nullopt);
        return;
    }
    const QList<Capture> captures = projectCapturesInListOrder(project);
    setProjectToDelete(std::nullopt);
    const auto closeSheet = [&] {
        // A deletion that waited closes only its own sheet: another sheet
        // may have been opened meanwhile.
        if (!runsQueuedFileCommand_ || activeModal_ == Modal::deleteProject(project))
            setActiveModal(std::nullopt);
    };
    const bool keeping = destination == ProjectDeletionWork::Destination::libraryFolder;
    if (keeping && !rootURL_) {
        closeSheet();
        return;
    }
    if (captures.isEmpty()) {
        closeSheet();
        applyProjectDeletion(project, destination, {}, std::nullopt);
        return;
    }

    dropScanForFileWork();
    setProjectDeletionProgress(ProjectDeletionProgress{project, 0, int(captures.size())});
    // Scans wait for the work, so the lists it worked out from are the ones
    // its outcome applies to unless another operation changed them meanwhile.
    projectDeletionLeaving_ = std::make_shared<std::optional<LeavingCaptures>>();
    projectDeletionWork_ = std::make_unique<ProjectDeletionWork>(
        destination, captures, rootURL_ ? rootURL_->toLocalFile() : QString(),
        desktopScopedURL_ ? desktopScopedURL_->toLocalFile() : QString(), this,
        [this](int done) {
            if (projectDeletion_)
                setProjectDeletionProgress(ProjectDeletionProgress{projectDeletion_->project, done, projectDeletion_->total});
        },
        [this, project, destination] {
            // Taken first: the rescans started below are no longer held back.
            const std::unique_ptr<ProjectDeletionWork> work = std::move(projectDeletionWork_);
            const MoveJournalRetirement::Ticket noted = std::exchange(projectDeletionJournal_, {});
            setProjectDeletionProgress(std::nullopt);
            // Only the sheet that waited closes; another one opened meanwhile stays.
            if (activeModal_ && activeModal_->kind() == Modal::Case::deleteProject && activeModal_->project() == project)
                setActiveModal(std::nullopt);
            applyProjectDeletion(project, destination, work->outcome(), takeDeletionWorkedOut());
            journalWorkApplied(noted);
        },
        beforeDeletionMove_, journalForWork(&projectDeletionJournal_),
        keeping ? workOutKeptCaptures() : workOutLeaving(projectDeletionLeaving_));
}

ProjectDeletionWork::AfterMoves LibraryViewModel::workOutKeptCaptures()
{
    projectDeletionMovesAhead_ = std::make_shared<MovesAhead>();
    return [workOut = workOutMovesInto(projectDeletionMovesAhead_)](const ProjectDeletionWork::Outcome &outcome) {
        std::vector<MovedCaptures::Move> moves;
        moves.reserve(size_t(outcome.moved.size()));
        for (const ProjectDeletionWork::Moved &moved : outcome.moved) {
            const QString to = Capture::standardizedPath(moved.path);
            if (to != moved.capture.id)
                moves.push_back({moved.capture.id, to, FileMark::of(moved.capture), std::nullopt});
        }
        workOut(std::move(moves));
    };
}

void LibraryViewModel::stopProjectDeletion()
{
    if (!projectDeletionWork_)
        return;
    projectDeletionWork_->stop();
    const std::unique_ptr<ProjectDeletionWork> work = std::move(projectDeletionWork_);
    const MoveJournalRetirement::Ticket noted = std::exchange(projectDeletionJournal_, {});
    setProjectDeletionProgress(std::nullopt);
    // The records follow what moved; the project and its folder stay for
    // the user to delete again.
    applyDeletionMoves(work->destination(), work->outcome(), takeDeletionWorkedOut());
    journalWorkApplied(noted);
}

std::optional<LeavingCaptures> LibraryViewModel::takeDeletionWorkedOut()
{
    const std::shared_ptr<std::optional<LeavingCaptures>> leaving = std::exchange(projectDeletionLeaving_, nullptr);
    return leaving ? std::move(*leaving) : std::nullopt;
}

void LibraryViewModel::setProjectDeletionProgress(const std::optional<ProjectDeletionProgress> &value)
{
    if (value == projectDeletion_)
        return;
    projectDeletion_ = value;
    Q_EMIT projectDeletionProgressChanged();
}

void LibraryViewModel::applyProjectDeletion(const Project &project, ProjectDeletionWork::Destination destination,
                                            const ProjectDeletionWork::Outcome &outcome,
                                            std::optional<LeavingCaptures> workedOut)
{
    const bool keeping = destination == ProjectDeletionWork::Destination::libraryFolder;
    settlesFileWork_ = true;
    applyDeletionMoves(destination, outcome, std::move(workedOut));

    const int count = int(outcome.moved.size());
    if (outcome.failedCapture) {
        setErrorMessage(quoted(project.name) + QStringLiteral(" was kept. ") + capturesPhrase(count)
                        + (keeping ? QStringLiteral(" moved to your Glimora folder, but ") : QStringLiteral(" moved to the Trash, but "))
                        + quoted(outcome.failedCapture->filename)
                        + (keeping ? QStringLiteral(" could not be moved: ") : QStringLiteral(" could not be: "))
                        + outcome.failure);
        rescanLibrary(ScanTrigger::manual);
        return;
    }

    // The sub-folders the captures left, relative to the project folder.
    // Worked out once per folder: thousands of captures share a few.
    const QDir projectFolder(project.url.toLocalFile());
    QSet<QStringView> parents;
    for (const ProjectDeletionWork::Moved &moved : outcome.moved) {
        const QStringView id = moved.capture.id;
        parents.insert(id.first(std::max<qsizetype>(id.lastIndexOf(u'/'), 1)));
    }
    QSet<QString> emptied;
    for (const QStringView parent : std::as_const(parents)) {
        const QString folder = projectFolder.relativeFilePath(parent.toString());
        if (folder != QLatin1String(".") && !folder.startsWith(QLatin1String("..")))
            emptied.insert(folder);
    }
    finishProjectDeletion(project,
                          keeping ? localize(QStringLiteral("%@ moved to your Glimora folder."), {capturesPhrase(count)})
                                  : localize(QStringLiteral("%@ moved to the Trash."), {capturesPhrase(count)}),
                          emptied.values());
    rescanLibrary(ScanTrigger::manual);
}

void LibraryViewModel::applyDeletionMoves(ProjectDeletionWork::Destination destination,
                                          const ProjectDeletionWork::Outcome &outcome,
                                          std::optional<LeavingCaptures> workedOut)
{
    if (destination == ProjectDeletionWork::Destination::trash) {
        // A project's captures are never Desktop screenshots: that list stays.
        forgetTrashedCaptures(outcome, std::move(workedOut), /*leaveDesktop=*/false);
        return;
    }
    // Worked out on the deletion's thread while the model still holds the
    // lists it was worked out from: thousands of captures kept are listed at
    // their new places without a pass over the lists for each.
    MovesAhead ahead = takeMovesAhead(projectDeletionMovesAhead_);
    organise([&] {
        if (ahead.moved) {
            rekeyMovedCaptures(std::move(*ahead.moved));
            return;
        }
        organising_.libraryCopy = std::move(ahead.libraryCopy);
        for (const ProjectDeletionWork::Moved &moved : outcome.moved)
            relocateCapture(moved.capture, QUrl::fromLocalFile(moved.path));
    });
}

void LibraryViewModel::finishProjectDeletion(const Project &project, const QString &summary)
{
    finishProjectDeletion(project, summary, {});
}

void LibraryViewModel::finishProjectDeletion(const Project &project, const QString &summary,
                                             const QStringList &emptiedFolders)
{
    // Sub-folders the captures left are empty now and go, with the folders
    // around them that held nothing else; a folder that was empty before is
    // the user's and stays, like anything else that is not a capture.
    if (rootURL_ && !emptiedFolders.isEmpty())
        FileOperations::removeEmptiedFolders(project.url.toLocalFile(), emptiedFolders, rootURL_->toLocalFile());
    QString listingError;
    const std::optional<QStringList> entries = userEntries(project, &listingError);
    if (!entries) {
        // What cannot be read may be the user's: the folder stays.
        setErrorMessage(summary + QLatin1Char(' ') + quoted(project.name) + QStringLiteral(" could not be read (")
                        + listingError + QStringLiteral("), so the folder was left in place."));
        return;
    }
    if (!entries->isEmpty()) {
        setErrorMessage(summary + QLatin1Char(' ') + quoted(project.name) + QStringLiteral(" also contains ")
                        + localize(QStringLiteral("%lld files"), {qlonglong(entries->size())})
                        + QStringLiteral(" Glimora doesn't manage (") + entries->mid(0, 3).join(QStringLiteral(", "))
                        + QStringLiteral("), so the folder was left in place."));
        return;
    }

    const FileOperationAttempt trashed
        = attemptFileOperation([&] {
              FileOperations::trashProjectFolder(project.url.toLocalFile(), rootURL_ ? rootURL_->toLocalFile() : QString());
          });
    if (!trashed.succeeded()) {
        setErrorMessage(trashed.error);
        return;
    }
    // Its folder is gone: the project leaves the lists now, so that nothing
    // shows it until the rescan, which then changes nothing of them.
    QList<Project> left = projects_;
    left.removeIf([&](const Project &listed) { return listed.name == project.name; });
    setProjects(left);
    if (sidebarSelection_ == SidebarItem::project(project.name))
        setSidebarSelection(SidebarItem::projects());
}

QHash<QString, LibraryViewModel::ProjectSummary> LibraryViewModel::projectSummaries() const
{
    if (!projectDigests_.summaries)
        projectDigests_.summaries = ProjectDigests::summariesOf(captures_);
    return *projectDigests_.summaries;
}

QHash<QString, QList<Capture>> LibraryViewModel::newestProjectCaptures(int limit) const
{
    newestLimitAsked_ = limit;
    if (!projectDigests_.newest || projectDigests_.newest->first != limit)
        projectDigests_.newest = std::make_pair(limit, ProjectDigests::newestOf(captures_, limit));
    return projectDigests_.newest->second;
}

LibraryViewModel::ProjectSummary LibraryViewModel::projectSummary(const Project &project) const
{
    return projectSummaries().value(project.name);
}

QList<Project> LibraryViewModel::sortedProjects(const QList<Project> &projects, ProjectFilter filter,
                                                ProjectSort sort) const
{
    const QHash<QString, ProjectSummary> summaries = projectSummaries();
    const Date recentSince = clock_->now().addingSeconds(-recentActivitySeconds);
    auto passes = [&](const Project &project) {
        const ProjectSummary summary = summaries.value(project.name);
        switch (filter) {
        case ProjectFilter::all:
            return true;
        case ProjectFilter::withCaptures:
            return summary.captureCount >= 1;
        case ProjectFilter::empty:
            return summary.captureCount == 0;
        case ProjectFilter::recentlyActive:
            return summary.lastUpdated && *summary.lastUpdated > recentSince;
        }
        return true;
    };

    QList<Project> kept;
    std::copy_if(projects.cbegin(), projects.cend(), std::back_inserter(kept), passes);

    const auto count = [&](const Project &project) { return summaries.value(project.name).captureCount; };
    switch (sort) {
    case ProjectSort::name:
        sortByName(kept, Localization::shared().locale());
        break;
    case ProjectSort::newest:
        std::stable_sort(kept.begin(), kept.end(), [](const Project &a, const Project &b) { return a.createdAt > b.createdAt; });
        break;
    case ProjectSort::oldest:
        std::stable_sort(kept.begin(), kept.end(), [](const Project &a, const Project &b) { return a.createdAt < b.createdAt; });
        break;
    case ProjectSort::mostCaptures:
    case ProjectSort::leastCaptures: {
        const bool most = sort == ProjectSort::mostCaptures;
        // Equal counts fall back on plain code-point order of the names.
        std::stable_sort(kept.begin(), kept.end(), [&](const Project &a, const Project &b) {
            if (count(a) != count(b))
                return most ? count(a) > count(b) : count(a) < count(b);
            return a.name < b.name;
        });
        break;
    }
    }
    return kept;
}

QList<Capture> LibraryViewModel::projectCaptures(const Project &project) const
{
    QList<Capture> inProject = projectCapturesInListOrder(project);
    std::stable_sort(inProject.begin(), inProject.end(),
                     [](const Capture &a, const Capture &b) { return captureDate(a) > captureDate(b); });
    return inProject;
}

bool LibraryViewModel::hasScannedWithoutProjects() const
{
    return projects_.isEmpty() && lastScanDate_.has_value();
}

int LibraryViewModel::unmanagedFiles(const Project &project) const
{
    // The same entries a deletion would leave in place; a listing error gives
    // none. A sub-folder of nothing but captures is emptied and removed.
    const std::optional<QStringList> entries = userEntries(project, nullptr);
    if (!entries)
        return 0;
    const QDir folder(project.url.toLocalFile());
    return int(std::count_if(entries->cbegin(), entries->cend(), [&](const QString &name) {
        if (isCaptureName(name))
            return false;
        const QFileInfo entry(folder.filePath(name));
        const bool emptiedFolder = !name.startsWith(QLatin1Char('.')) && entry.isDir() && !entry.isSymLink()
                                   && !isPackageName(name) && holdsOnlyCaptures(entry.filePath());
        return !emptiedFolder;
    }));
}

} // namespace glimora
