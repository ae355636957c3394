// Navigation state and the small commands on one capture: what follows a
// change of the sidebar destination, the arrow-key order, the statistics
// notice, the inspected capture, opening, revealing and favouriting a
// capture, and dismissing a sheet.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "library/capture_columns.h"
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

QString LibraryViewModel::currentCaptureID(const QString &id) const
{
    // Most held captures never moved: one lookup, without the columns (a
    // sheet confirmed for tens of thousands of captures resolves each).
    if (!rekeys_.hasMoved(id))
        return id;
    const CaptureColumns &listed = columns();
    return rekeys_.follow(id, [&](const QString &candidate) { return listed.indexOfID(candidate) >= 0; });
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

Capture LibraryViewModel::currentCapture(const Capture &held) const
{
    const QString id = currentCaptureID(held.id);
    if (id == held.id)
        return held;
    const CaptureColumns &listed = columns();
    const qsizetype row = listed.indexOfID(id);
    return row >= 0 ? listed.capture(row) : held;
}

QList<Capture> LibraryViewModel::currentCaptures(const QList<Capture> &held) const
{
    QList<Capture> current = held;
    if (rekeys_.isEmpty())
        return current;
    for (qsizetype index = 0; index < current.size(); ++index) {
        // Written only where one moved: the first write copies the list.
        if (rekeys_.hasMoved(std::as_const(current)[index].id))
            current[index] = currentCapture(std::as_const(current)[index]);
    }
    return current;
}

void LibraryViewModel::openCapture(const Capture &held)
{
    // Taken before other file work moved it (a menu, a double-click on a
    // list drawn before): opened where the file is now.
    const Capture capture = currentCapture(held);
    track(AnalyticsEvent::captureOpened(CaptureOpenAction::opened));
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
    const Capture capture = currentCapture(held);
    track(AnalyticsEvent::captureOpened(CaptureOpenAction::revealed));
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
    const Capture capture = currentCapture(held);
    const bool wasFavourite = metadata_->metadataFor(capture.id).isFavorite;
    track(AnalyticsEvent::captureOrganised(wasFavourite ? OrganiseAction::unfavourited : OrganiseAction::favourited,
                                           OrganiseVia::inspector));
    if (!wasFavourite)
        analytics_->reachMilestone(Milestone::firstMeaningfulUse);
    metadata_->toggleFavorite(capture.id);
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
