#pragma once

#include "foundation/date.h"
#include "library/capture_list_query.h"
#include "model/capture_filter.h"
#include "model/capture_shape.h"
#include "model/capture_sort.h"
#include "model/cleanup_bucket.h"
#include "model/library_view_mode.h"
#include "model/project_filter.h"
#include "model/project_sort.h"
#include "model/time_group.h"
#include "statistics/analytics_payloads.h"
#include "ui/browser/browser_pipeline.h"
#include "ui/kit/minute_timer.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

namespace glimora {

class BrowserListQueries;
class BrowserSection;
class BrowserTopBar;
class LibraryViewModel;
class SidebarVisibility;

// The capture browser column of the main window: the top bar with the
// sidebar and inspector toggles and the search field, a rule, and the
// section of the sidebar selection (a capture list, the Desktop, the
// project and collection overviews or a smart section).
//
// It owns the browsing choices (capture filter, time and shape refinement,
// cleanup bucket, project filter) and the view settings stored in the user
// defaults, runs the selection pipeline on every change, resets the choices
// when the selection changes, records the view-change and search statistics
// (never for the values it starts with) and keeps the Desktop synchronising
// while the Desktop section is shown.
//
// A new selection of another identity replaces the section with a
// transition; changes within one section (a typed letter, a new chip, new
// data) update it in place, so the capture view keeps its scroll position
// and selection. Times relative to now are re-evaluated every minute and at
// midnight.
class CaptureBrowserView : public QWidget {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 24;
    // Focus the search field gains this soon after the column appears (with
    // no search text) is taken back: it is the window's first focus, not
    // the user's.
    static constexpr int focusGraceMs = 1000;
    // A list this long that is not kept is filtered and sorted off the GUI
    // thread, and a search over this many captures is worked out there when
    // the library changes: at a few microseconds a capture it would cost a
    // frame.
    static constexpr qsizetype orderedOnWorkerFrom = 2'000;
    static constexpr qsizetype releasedOnWorkerFrom = 1'000;

    // Stored setting keys.
    static constexpr const char *sortOrderKey = "sortOrder";
    static constexpr const char *viewModeKey = "viewMode";
    static constexpr const char *showInspectorKey = "showInspector";
    static constexpr const char *projectSortKey = "projectSort";
    static constexpr const char *containerViewModeKey = "containerViewMode";

    // `sidebarVisibility` belongs to the library view; the browser's top bar
    // shows and hides the sidebar through it.
    CaptureBrowserView(LibraryViewModel &library, SidebarVisibility &sidebarVisibility, QWidget *parent = nullptr);
    ~CaptureBrowserView() override;

    LibraryViewModel &library() const { return library_; }
    SidebarVisibility &sidebarVisibility() const { return sidebarVisibility_; }

    // ---- Browsing choices and stored settings ----
    CaptureFilter filter() const { return filter_; }
    void setFilter(CaptureFilter filter);
    const std::optional<TimeGroup> &refineTime() const { return refineTime_; }
    void setRefineTime(std::optional<TimeGroup> time);
    const std::optional<CaptureShape> &refineShape() const { return refineShape_; }
    void setRefineShape(std::optional<CaptureShape> shape);
    CleanupBucket cleanupBucket() const { return cleanupBucket_; }
    void setCleanupBucket(CleanupBucket bucket);
    ProjectFilter projectFilter() const { return projectFilter_; }
    void setProjectFilter(ProjectFilter filter);
    CaptureSort sort() const;
    void setSort(CaptureSort sort);
    LibraryViewMode viewMode() const;
    void setViewMode(LibraryViewMode mode);
    bool showInspector() const;
    void setShowInspector(bool shown);
    ProjectSort projectSort() const;
    void setProjectSort(ProjectSort sort);
    LibraryViewMode containerViewMode() const;
    void setContainerViewMode(LibraryViewMode mode);

    BrowserPipeline::Choices choices() const;
    // The lists of the last evaluation.
    const BrowserPipeline::Lists &lists() const { return lists_; }
    // The bucket counts over the whole library, kept while nothing they
    // depend on changes.
    const std::array<qsizetype, 4> &cleanupCounts();
    // The metadata's stored kinds for the filter chips, kept while the
    // metadata stays the same.
    const QHash<QString, CaptureKind> &storedKinds();
    // The matched-geometry namespace of the overview cards and the header;
    // none under reduce motion.
    std::optional<QString> transitionNamespace() const;
    // "now" for the pipeline: the model's clock.
    Date now() const;

    // ---- What is shown ----
    QString contentIdentity() const { return identity_; }
    BrowserPipeline::Transition lastTransition() const { return lastTransition_; }
    BrowserSection *section() const;
    // The captures shown now, in display order (none while an overview or
    // an empty state is shown).
    QList<Capture> shownCaptures() const;
    BrowserTopBar *topBar() const { return topBar_; }
    bool isSearchFocused() const;

    // Runs the pipeline and updates the section now (changes otherwise
    // arrive together on the next event-loop turn).
    void refresh();

    // The relative-time refresh: the delay until the next whole minute
    // (midnight is a whole minute) on the model's clock.
    int msUntilNextMinute() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // A new interface language: the column refreshes its texts.
    void changeEvent(QEvent *event) override;

private:
    void prepareTransitionPictures();
    void selectionChanged();
    void searchTextChanged();
    void searchFocusChanged(bool focused);
    void scheduleRefresh();
    // Whether the selection's section lists captures (rather than projects,
    // collections or a smart section's own view).
    bool listsCaptures() const;
    // Starts working out the lists for the new search text off the GUI
    // thread; false where they are kept already or are worked out at once,
    // as they are for fewer than `fewestCandidates` captures.
    bool startListQuery(qsizetype fewestCandidates = 0);
    // Whether the lists of the selection can come from a query: no
    // refinement between the search and the filter.
    bool listsCanBeQueried() const;
    bool showsCleanup() const;
    // Starts filtering and sorting a long list that is not kept off the GUI
    // thread (the lists shown stay until it arrives); false where the
    // lists are worked out at once.
    bool startOrderingQuery();
    // Has the worker ready to search a long list before the first key.
    void prepareSearch();
    // The lists a query brought, shown in place.
    void showQueryResult(const CaptureListQuery::Result &result);
    // Lets go of lists no longer shown, freeing long ones on a worker.
    static void release(BrowserPipeline::Lists lists);
    // The section for the current state, built anew when its key changes.
    QString sectionKey() const;
    BrowserSection *makeSection();
    void replaceSection(bool identityChanged);
    void flyContainerParts();
    void trackViewChange(const ViewChange &change);
    // Runs the pipeline again unless a reset is under way.
    void choicesChanged();
    void armMinuteTimer();
    void stopDesktopAutoSync();
    // Starts the Desktop's automatic synchronisation again while its section
    // is shown and the loop has stopped (or always, with `restart`).
    void keepDesktopAutoSync(bool restart);

    LibraryViewModel &library_;
    SidebarVisibility &sidebarVisibility_;
    CaptureFilter filter_ = CaptureFilter::all;
    std::optional<TimeGroup> refineTime_;
    std::optional<CaptureShape> refineShape_;
    CleanupBucket cleanupBucket_ = CleanupBucket::olderThan90;
    ProjectFilter projectFilter_ = ProjectFilter::all;
    Date appearedAt_ = Date::distantPast();
    bool searchFocusRequested_ = false;

    BrowserTopBar *topBar_;
    QWidget *contentHost_;
    QPointer<BrowserSection> section_;
    QString identity_;
    QString sectionKey_;
    BrowserPipeline::Transition lastTransition_ = BrowserPipeline::Transition::fade;
    BrowserPipeline::Lists lists_;
    BrowserListQueries *queries_ = nullptr;
    // How many captures the last search query found, for the statistics.
    struct SearchResultCount {
        std::optional<SidebarItem> selection;
        QString text;
        qsizetype count = 0;
    };
    std::optional<SearchResultCount> searchResultCount_;
    // What the ordering query under way sorts, so that its result is kept
    // for the next time the same list is asked for.
    struct PendingOrder {
        CaptureFilter filter = CaptureFilter::all;
        CaptureSort sort = CaptureSort::newest;
        QList<Capture> input;
        quint64 metadataVersion = 0;
    };
    std::optional<PendingOrder> pendingOrder_;
    bool refreshPending_ = false;
    bool languageChanged_ = false;
    bool resetting_ = false;
    bool shownOnce_ = false;

    // The cleanup counts and what they were counted for.
    std::array<qsizetype, 4> cleanupCounts_{};
    QString cleanupCountsKey_;
    bool cleanupCountsStale_ = true;

    QHash<QString, CaptureKind> storedKinds_;
    bool storedKindsStale_ = true;

    MinuteTimer minuteTimer_;
};

} // namespace glimora
