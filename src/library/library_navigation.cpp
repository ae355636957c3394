// Navigation state and the small commands on one capture: what follows a
// change of the sidebar destination, the arrow-key order, the statistics
// notice, the inspected capture, opening, revealing and favouriting a
// capture, and dismissing a sheet.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "library/capture_columns.h"
#include "platform/file_identity.h"
#include "platform/openable_file.h"
#include "services/file_operations.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "statistics/analytics_screen.h"

#include <QFileInfo>

namespace glimora {

void LibraryViewModel::sidebarSelectionDidChange(const std::optional<SidebarItem> &previous)
{
    if (sidebarSelection_) {
        if (const auto section = sidebarSelection_->smartSection(); section && *section != smartTab_)
            setSmartTab(*section);
    }
    if (sidebarSelection_ == previous)
        return;
    if (const auto screen = analyticsScreen(sidebarSelection_))
        track(AnalyticsEvent::screenViewed(*screen));
}

QList<SidebarItem> LibraryViewModel::sidebarOrder() const
{
    QList<SidebarItem> order{
        SidebarItem::allCaptures(),      SidebarItem::recents(),   SidebarItem::favorites(),
        SidebarItem::desktopScreenshots(), SidebarItem::smart(smartTab_), SidebarItem::collections(),
        SidebarItem::projects(),
    };
    order.reserve(order.size() + projects_.size());
    for (const Project &project : projects_)
        order.append(SidebarItem::project(project.name));
    return order;
}

void LibraryViewModel::evaluateStatisticsNotice()
{
    if (analytics_->consent().noticeSeen())
        return;
    setShowsStatisticsNotice(true);
    if (analytics_->needsUsagePrompt())
        setShouldAskAboutUsageStatistics(true);
}

std::optional<Capture> LibraryViewModel::inspectedCapture() const
{
    if (selectedCaptureIDs_.size() != 1 || !primarySelectionID_)
        return std::nullopt;
    // The columns' id index: the first capture with the id, as a scan of
    // the library then the Desktop list finds it.
    const CaptureColumns &lists = columns();
    const qsizetype index = lists.indexOfID(*primarySelectionID_);
    if (index < 0)
        return std::nullopt;
    return lists.capture(index);
}

bool LibraryViewModel::containsCaptureID(const QString &id) const
{
    return columns().indexOfID(id) >= 0;
}

std::optional<qsizetype> LibraryViewModel::heldRow(const QString &id, const std::optional<FileMark> &file,
                                                  const Capture *held) const
{
    const CaptureColumns &listed = columns();
    // Most held captures never moved: one lookup, by the id's storage where
    // the holder copied the capture from the lists (a sheet confirmed for
    // tens of thousands of captures resolves each).
    const qsizetype row = held ? listed.indexOf(*held) : listed.indexOfID(id);
    if (row >= 0 && isSameFile(file, listed.capture(row)))
        return row;
    // Not listed (another program deleted or moved it, a rescan found it
    // gone) or another file listed at its path: gone, unless the model's
    // own work moved it from there.
    if (!rekeys_.hasMoved(id))
        return std::nullopt;
    // Another file at the path, or none: the held file is where the moves
    // of that very file took it.
    const std::optional<QString> at = rekeys_.follow(id, file, [&](const QString &path, const std::optional<FileMark> &mark) {
        const qsizetype there = listed.indexOfID(path);
        return there >= 0 && isSameFile(mark, listed.capture(there));
    });
    if (!at)
        return std::nullopt;
    return listed.indexOfID(*at);
}

void LibraryViewModel::noteListedPaths()
{
    // One lookup per path a move left, in the columns' index: none at all
    // until the model's file work has moved something.
    if (rekeys_.isEmpty())
        return;
    const CaptureColumns &listed = columns();
    rekeys_.notePathsListed([&](const QString &path) -> std::optional<std::optional<FileMark>> {
        const qsizetype row = listed.indexOfID(path);
        if (row < 0)
            return std::nullopt;
        return FileMark::of(listed.capture(row));
    });
}

QString LibraryViewModel::currentCaptureID(const QString &id) const
{
    if (!rekeys_.hasMoved(id))
        return id;
    const std::optional<qsizetype> row = heldRow(id, std::nullopt);
    return row ? columns().capture(*row).id : id;
}

QStringList LibraryViewModel::currentCaptureIDs(const QStringList &ids) const
{
    if (rekeys_.isEmpty())
        return ids;
    QStringList current;
    current.reserve(ids.size());
    for (const QString &id : ids)
        current.append(currentCaptureID(id));
    return current;
}

std::optional<Capture> LibraryViewModel::presentCapture(const Capture &held) const
{
    const std::optional<FileMark> file = FileMark::of(held);
    if (const std::optional<qsizetype> row = heldRow(held.id, file, &held))
        return columns().capture(*row);
    if (rekeys_.hasMoved(held.id) || containsCaptureID(held.id))
        return std::nullopt;
    // Before the library has been listed, the holder's word is all there
    // is. After it, one capture the lists do not show at its path is its
    // file only while that file is there: one look at the disk tells it
    // from one another program took away.
    if (!lastScanDate_)
        return held;
    const std::optional<FileIdentity> there = FileIdentity::of(held.id);
    if (!there || (file && FileMark::of(*there) != *file))
        return std::nullopt;
    return held;
}

QList<Capture> LibraryViewModel::presentCaptures(const QList<Capture> &held) const
{
    // Written only where one is listed under another id now: the first
    // write copies the list, and those that are gone go out at the end.
    QList<Capture> present = held;
    const CaptureColumns &listed = columns();
    bool anyGone = false;
    for (qsizetype index = 0; index < present.size(); ++index) {
        const Capture &capture = std::as_const(present)[index];
        const std::optional<qsizetype> row = heldRow(capture.id, FileMark::of(capture), &capture);
        if (!row) {
            anyGone = true;
            present[index].id.clear();
        } else {
            const Capture &now = listed.capture(*row);
            if (!now.id.isSharedWith(capture.id) && now.id != capture.id)
                present[index] = now;
        }
    }
    if (anyGone)
        present.removeIf([](const Capture &capture) { return capture.id.isEmpty(); });
    return present;
}

std::optional<QString> LibraryViewModel::captureIDToEdit(const Capture &held)
{
    if (const std::optional<Capture> present = presentCapture(held))
        return present->id;
    setErrorMessage(FileOperationError::fileMissing(held.filename).description());
    return std::nullopt;
}

void LibraryViewModel::openCapture(const Capture &held)
{
    // Taken before other file work moved it (a menu, a double-click on a
    // list drawn before): opened where the file is now.
    track(AnalyticsEvent::captureOpened(CaptureOpenAction::opened));
    const std::optional<Capture> present = presentCapture(held);
    if (!present) {
        captureFileWentMissing(held);
        return;
    }
    const Capture &capture = *present;
    if (!QFileInfo::exists(capture.id)) {
        // Moved by file work under way: opened where that work puts it.
        if (!followFileWork(capture, [this](const Capture &moved) { openCapture(moved); }))
            captureFileWentMissing(capture);
        return;
    }
    // A file put in the capture's place (a renamed launcher or script, a
    // link, a FIFO) is never handed to the desktop, which might run it.
    if (checkOpenableFile(capture.id) != OpenableFile::openable) {
        setErrorMessage(localize(QStringLiteral("“%@” was not opened because it is not a regular PNG, JPEG or PDF file."),
                                 { capture.filename }));
        return;
    }
    metadata_->markViewed(capture.id);
    // Whether the default application started is not our concern.
    desktop_->openFile(capture.url());
}

void LibraryViewModel::revealCapture(const Capture &held)
{
    track(AnalyticsEvent::captureOpened(CaptureOpenAction::revealed));
    const std::optional<Capture> present = presentCapture(held);
    if (!present) {
        captureFileWentMissing(held);
        return;
    }
    const Capture &capture = *present;
    if (!QFileInfo::exists(capture.id)) {
        if (!followFileWork(capture, [this](const Capture &moved) { revealCapture(moved); }))
            captureFileWentMissing(capture);
        return;
    }
    desktop_->revealFile(capture.url());
}

void LibraryViewModel::captureFileWentMissing(const Capture &capture)
{
    setErrorMessage(FileOperationError::fileMissing(capture.filename).description());
    rescanLibrary(ScanTrigger::manual);
    // A library rescan never lists Desktop screenshots: without this the
    // missing one would stay on screen.
    if (capture.source == CaptureSource::desktop)
        syncDesktop(/*manual=*/true, /*announce=*/false);
}

void LibraryViewModel::toggleFavourite(const Capture &held)
{
    const std::optional<QString> id = captureIDToEdit(held);
    if (!id)
        return;
    const bool wasFavourite = metadata_->metadataFor(*id).isFavorite;
    track(AnalyticsEvent::captureOrganised(wasFavourite ? OrganiseAction::unfavourited : OrganiseAction::favourited,
                                           OrganiseVia::inspector));
    if (!wasFavourite)
        analytics_->reachMilestone(Milestone::firstMeaningfulUse);
    metadata_->toggleFavorite(*id);
}

void LibraryViewModel::dismissModal()
{
    if (!activeModal_)
        return;
    // The delete-project sheet stays until its files have moved.
    if (projectDeletion_ && activeModal_->kind() == Modal::Case::deleteProject)
        return;
    if (activeModal_->kind() == Modal::Case::ruleScope && activeModal_->rule()) {
        // Back to the rule editor with the same rule; the pending rule stays.
        setActiveModal(Modal::editRule(activeModal_->rule()));
        return;
    }
    setActiveModal(std::nullopt);
    setPendingRule(std::nullopt);
}

void LibraryViewModel::closeModal()
{
    setActiveModal(std::nullopt);
    setPendingRule(std::nullopt);
}

void LibraryViewModel::openSettings()
{
    setActiveModal(Modal::settings());
    track(AnalyticsEvent::screenViewed(AnalyticsScreen::settings));
}

} // namespace glimora
