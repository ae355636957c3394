/*
 * Fills the library window's main column with a top bar and, below it, one replaceable section
 * chosen from the sidebar selection. Changes in the library, the settings, the clock or the view's
 * own choices end in refresh(), which works out the lists here or hands a long one to
 * BrowserListQueries; its answer comes back through showQueryResult(). The lists are shared state:
 * they are stored before the section refreshes, and the old ones are released after it. When
 * sectionKey() no longer matches the section on screen, replaceSection() builds another and
 * settles focus and animation. A direct refresh or a replacement cancels any query under way, so a
 * late answer can't overwrite newer lists.
 */
#include "ui/browser/capture_browser_view.h"

#include "ui/browser/capture_area.h"
#include "ui/organise/collections/collections_intro_view.h"
#include "ui/organise/projects/projects_intro_view.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "foundation/user_defaults.h"
#include "library/capture_row_lookup.h"
#include "library/free_on_worker.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "ui/browser/browser_divider.h"
#include "ui/browser/browser_list_queries.h"
#include "ui/browser/browser_progress_view.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/browser_top_bar.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/browser/desktop_views.h"
#include "ui/browser/opacity_reveal.h"
#include "ui/browser/scan_failed_view.h"
#include "ui/browser/section_entrance.h"
#include "ui/browser/sidebar_visibility.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/library_search_field.h"
#include "ui/kit/matched_geometry_animator.h"
#include "ui/kit/motion.h"
#include "ui/kit/transition_canvas.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace glimora {

namespace {

// The sending card and the receiving header must use this same name, or flyContainerParts() finds
// no part to fly.
const QString transitionName = QStringLiteral("projectTransition");

// A key that is absent and a text that names no case both give the fallback, so an unreadable
// setting acts like an unset one and is not rewritten here.
template <typename Enum>
Enum storedEnum(const UserDefaults &defaults, const char *key, Enum fallback)
{
    const std::optional<QString> text = defaults.string(QString::fromLatin1(key));
    return text ? fromRaw<Enum>(*text).value_or(fallback) : fallback;
}

// The statistics' values name the model's cases one for one, in the same
// order; the time and shape values put `all` (no refinement) first.
template <typename Wire, typename Enum>
Wire wireValue(Enum value)
{
    // This compares just the number of cases, while the cast below relies on their order too.
    // Reordering one enum therefore needs the same reordering in the other, though the compiler
    // won't ask for it.
    static_assert(std::size(TextEnum<Wire>::allCases) == std::size(TextEnum<Enum>::allCases));
    return Wire(int(value));
}

// No refinement becomes `all`, and a chosen case moves up by one to make room for it: the case
// with value 0 is sent as 1, the case with value 2 as 3.
template <typename Wire, typename Enum>
Wire refinementWireValue(const std::optional<Enum> &value)
{
    static_assert(std::size(TextEnum<Wire>::allCases) == std::size(TextEnum<Enum>::allCases) + 1);
    return value ? Wire(int(*value) + 1) : Wire::all;
}

// The column's own curve: a spring (response 0.34, damping 0.86) settles in
// about 0.4 s and overshoots by well under a percent: an ease-out of that
// length draws the same; under reduce motion an ease-out of 0.14 s.
MotionCurve columnCurve(bool reduceMotion)
{
    if (reduceMotion)
        return {QEasingCurve(QEasingCurve::OutQuad), 140};
    return {QEasingCurve(QEasingCurve::OutCubic), 400};
}

} // namespace

// Both objects are held by reference and must outlive this view; the destructor still calls the
// library. The first section is made last, once the top bar, the host and the connections it may
// depend on exist.
CaptureBrowserView::CaptureBrowserView(LibraryViewModel &library, SidebarVisibility &sidebarVisibility, QWidget *parent)
    : QWidget(parent), library_(library), sidebarVisibility_(sidebarVisibility), minuteTimer_(library.clock())
{
    queries_ = new BrowserListQueries(this);
    connect(queries_, &BrowserListQueries::finished, this, &CaptureBrowserView::showQueryResult);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topBar_ = new BrowserTopBar;
    column->addWidget(topBar_);
    column->addWidget(new BrowserDivider);
    // Holds the current section alone, so a section can be swapped, measured and pictured without
    // touching the top bar.
    contentHost_ = new QWidget;
    auto *host = new QVBoxLayout(contentHost_);
    host->setContentsMargins(0, 0, 0, 0);
    host->setSpacing(0);
    column->addWidget(contentHost_, 1);

    topBar_->setSidebarShown(sidebarVisibility_.isVisible());
    topBar_->setInspectorShown(showInspector());
    // Set before textChanged is connected, so the starting text is not sent back to the library as
    // if it had been typed.
    topBar_->searchField()->setText(library_.searchText());
    // The click changes just the shared visibility; the button follows from visibleChanged. A
    // sidebar hidden by other means thus updates the button and is recorded in the same way.
    connect(topBar_, &BrowserTopBar::sidebarToggled, this,
            [this] { sidebarVisibility_.setVisible(!sidebarVisibility_.isVisible()); });
    connect(topBar_, &BrowserTopBar::inspectorToggled, this, [this] { setShowInspector(!showInspector()); });
    connect(topBar_->searchField(), &LibrarySearchField::textChanged, this,
            [this](const QString &text) { library_.setSearchText(text); });
    connect(topBar_->searchField(), &LibrarySearchField::focusChanged, this, &CaptureBrowserView::searchFocusChanged);

    connect(&sidebarVisibility_, &SidebarVisibility::visibleChanged, this, [this](bool visible) {
        topBar_->setSidebarShown(visible);
        trackViewChange(ViewChange::sidebar(visible ? ViewChange::Visibility::shown : ViewChange::Visibility::hidden));
    });
    // The button follows the stored setting rather than the click, so it is also right when
    // something else writes the key.
    connect(&library_.defaults(), &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String(showInspectorKey))
            topBar_->setInspectorShown(showInspector());
    });

    connect(&library_, &LibraryViewModel::sidebarSelectionChanged, this, &CaptureBrowserView::selectionChanged);
    connect(&library_, &LibraryViewModel::searchTextChanged, this, &CaptureBrowserView::searchTextChanged);
    // The flag is up just while the field takes the focus, so that searchFocusChanged() can tell
    // this request from the window's first focus and leave it in place.
    connect(&library_, &LibraryViewModel::searchFocusRequestChanged, this, [this] {
        searchFocusRequested_ = true;
        topBar_->searchField()->setFocused(true);
        searchFocusRequested_ = false;
    });
    const auto dataChanged = [this] { scheduleRefresh(); };
    // The Cleanup counts are made from these two lists of captures, so they go stale along with
    // the section.
    const auto listsChanged = [this] {
        cleanupCountsStale_ = true;
        scheduleRefresh();
    };
    connect(&library_, &LibraryViewModel::capturesChanged, this, listsChanged);
    connect(&library_, &LibraryViewModel::desktopCapturesChanged, this, listsChanged);
    // The braces deduce a single pointer type, so the signals listed here must share one
    // signature; a signal with other parameters needs its own connect.
    for (auto signal : {&LibraryViewModel::projectsChanged, &LibraryViewModel::isScanningChanged,
                        &LibraryViewModel::lastScanDateChanged, &LibraryViewModel::didFailInitialScanChanged,
                        &LibraryViewModel::desktopConnectionChanged,
                        &LibraryViewModel::isSyncingDesktopChanged, &LibraryViewModel::desktopSyncResultChanged,
                        &LibraryViewModel::phaseChanged})
        connect(&library_, signal, this, dataChanged);
    // Of the sections only the Duplicates tab shows the duplicate check (its
    // action is busy while one runs; the review follows the groups itself): a
    // check ending in the background leaves the others' lists alone.
    const auto duplicatesChanged = [this] {
        // Nothing is lost by ignoring the change elsewhere: switching to Duplicates refreshes or
        // builds its section anyway.
        if (library_.sidebarSelection() == SidebarItem::smart(SmartSection::duplicates))
            scheduleRefresh();
    };
    connect(&library_, &LibraryViewModel::isFindingDuplicatesChanged, this, duplicatesChanged);
    connect(&library_, &LibraryViewModel::duplicateGroupsChanged, this, duplicatesChanged);
    // Connecting or reconnecting the Desktop from its section stops the
    // model's automatic synchronisation with the old access; the section
    // keeps one running while it is shown.
    connect(&library_, &LibraryViewModel::desktopConnectionChanged, this, [this] { keepDesktopAutoSync(true); });
    connect(&library_, &LibraryViewModel::isSyncingDesktopChanged, this, [this] { keepDesktopAutoSync(false); });
    connect(&library_.metadata(), &MetadataStore::entriesChanged, this, [this] {
        storedKindsStale_ = true;
        scheduleRefresh();
    });
    connect(&library_.metadata(), &MetadataStore::projectAppearancesChanged, this, dataChanged);
    connect(&library_.collectionStore(), &CollectionStore::collectionsChanged, this, dataChanged);

    // The lists and the counts are worked out against now(), so the passing of time can change
    // them without a signal from the library.
    connect(&minuteTimer_, &MinuteTimer::minutePassed, this, [this] {
        cleanupCountsStale_ = true;
        refresh();
    });

    // replaceSection() records the section key but not the identity, so the identity is set here
    // for the first selection change to compare with. Passing false brings the first section in
    // without a transition.
    identity_ = BrowserPipeline::contentIdentity(library_.sidebarSelection());
    replaceSection(false);
}

CaptureBrowserView::~CaptureBrowserView()
{
    // When ~QWidget hides the widget, this class's hideEvent() is no longer reached, so the
    // library's loop has to be stopped here.
    stopDesktopAutoSync();
    // The search field loses focus as the children go, after this view's
    // own part is gone: its word must not reach this view then.
    disconnect(topBar_->searchField(), nullptr, this, nullptr);
}

// ---- Choices and settings ----------------------------------------------------------

void CaptureBrowserView::trackViewChange(const ViewChange &change)
{
    library_.analytics().track(AnalyticsEvent::viewChanged(change), 1);
}

// An unchanged value returns before anything is recorded, which lets selectionChanged() reset
// blindly and still record real changes alone. The Cleanup counts stay valid, as they don't depend
// on the filter.
void CaptureBrowserView::setFilter(CaptureFilter filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    trackViewChange(ViewChange::filter(wireValue<ViewChange::Filter>(filter)));
    choicesChanged();
}

void CaptureBrowserView::setRefineTime(std::optional<TimeGroup> time)
{
    if (time == refineTime_)
        return;
    refineTime_ = time;
    // Both refinements go into the Cleanup counts, so a change of either makes the cached numbers
    // wrong, whichever section is shown.
    cleanupCountsStale_ = true;
    trackViewChange(ViewChange::time(refinementWireValue<ViewChange::Time>(time)));
    choicesChanged();
}

void CaptureBrowserView::setRefineShape(std::optional<CaptureShape> shape)
{
    if (shape == refineShape_)
        return;
    refineShape_ = shape;
    cleanupCountsStale_ = true;
    trackViewChange(ViewChange::shape(refinementWireValue<ViewChange::Shape>(shape)));
    choicesChanged();
}

// Choosing a bucket picks another part of the same captures; the counts of all the buckets stay as
// they are.
void CaptureBrowserView::setCleanupBucket(CleanupBucket bucket)
{
    if (bucket == cleanupBucket_)
        return;
    cleanupBucket_ = bucket;
    trackViewChange(ViewChange::cleanupBucket(wireValue<ViewChange::CleanupBucketValue>(bucket)));
    choicesChanged();
}

// This choice is not part of choices(), so the capture lists don't depend on it; the refresh is
// for the section, which reads it by itself.
void CaptureBrowserView::setProjectFilter(ProjectFilter filter)
{
    if (filter == projectFilter_)
        return;
    projectFilter_ = filter;
    trackViewChange(ViewChange::projectFilter(wireValue<ViewChange::ProjectFilterValue>(filter)));
    choicesChanged();
}

// The sort is read from the defaults on each call, with no copy in this view. setSort() therefore
// has to write it before choicesChanged(), or the refresh would still use the old order.
CaptureSort CaptureBrowserView::sort() const
{
    return storedEnum(library_.defaults(), sortOrderKey, CaptureSort::newest);
}

void CaptureBrowserView::setSort(CaptureSort sort)
{
    if (sort == this->sort())
        return;
    library_.defaults().setString(QString::fromLatin1(sortOrderKey), rawValue(sort));
    trackViewChange(ViewChange::sort(wireValue<ViewChange::Sort>(sort)));
    choicesChanged();
}

LibraryViewMode CaptureBrowserView::viewMode() const
{
    return storedEnum(library_.defaults(), viewModeKey, LibraryViewMode::grid);
}

void CaptureBrowserView::setViewMode(LibraryViewMode mode)
{
    if (mode == viewMode())
        return;
    library_.defaults().setString(QString::fromLatin1(viewModeKey), rawValue(mode));
    trackViewChange(ViewChange::viewMode(wireValue<ViewChange::ViewMode>(mode)));
    choicesChanged();
}

// The inspector is shown until it has been hidden once: a missing key counts as true, and a stored
// false is the one way to get false.
bool CaptureBrowserView::showInspector() const
{
    const QString key = QString::fromLatin1(showInspectorKey);
    return !library_.defaults().contains(key) || library_.defaults().boolValue(key);
}

// No refresh follows, since the lists don't depend on the inspector; the top bar hears of the
// change from the defaults.
void CaptureBrowserView::setShowInspector(bool shown)
{
    if (shown == showInspector())
        return;
    library_.defaults().setBool(QString::fromLatin1(showInspectorKey), shown);
    trackViewChange(ViewChange::inspector(shown ? ViewChange::Visibility::shown : ViewChange::Visibility::hidden));
}

ProjectSort CaptureBrowserView::projectSort() const
{
    return storedEnum(library_.defaults(), projectSortKey, ProjectSort::name);
}

void CaptureBrowserView::setProjectSort(ProjectSort sort)
{
    if (sort == projectSort())
        return;
    library_.defaults().setString(QString::fromLatin1(projectSortKey), rawValue(sort));
    trackViewChange(ViewChange::projectSort(wireValue<ViewChange::ProjectSortValue>(sort)));
    choicesChanged();
}

// The overviews keep their mode under a key of their own, so switching them to another mode leaves
// the captures' mode alone.
LibraryViewMode CaptureBrowserView::containerViewMode() const
{
    return storedEnum(library_.defaults(), containerViewModeKey, LibraryViewMode::grid);
}

void CaptureBrowserView::setContainerViewMode(LibraryViewMode mode)
{
    if (mode == containerViewMode())
        return;
    library_.defaults().setString(QString::fromLatin1(containerViewModeKey), rawValue(mode));
    // The overviews share the capture view's control in the statistics.
    trackViewChange(ViewChange::viewMode(wireValue<ViewChange::ViewMode>(mode)));
    choicesChanged();
}

// While selectionChanged() resets several choices at once, the setters still store and record
// their values, but the refresh is left to the single one at its end.
void CaptureBrowserView::choicesChanged()
{
    if (!resetting_)
        refresh();
}

BrowserPipeline::Choices CaptureBrowserView::choices() const
{
    return {filter_, refineTime_, refineShape_, cleanupBucket_, sort()};
}

// Returns the cached numbers and counts again just when a change has marked them stale. Sections
// may call this as often as they like, but the reference is to the cache itself, so its numbers
// change with the next count.
const std::array<qsizetype, 4> &CaptureBrowserView::cleanupCounts()
{
    if (cleanupCountsStale_) {
        cleanupCounts_ = BrowserPipeline::cleanupCounts(library_, refineTime_, refineShape_, now());
        cleanupCountsStale_ = false;
    }
    return cleanupCounts_;
}

const QHash<QString, CaptureKind> &CaptureBrowserView::storedKinds()
{
    // Just a change of the metadata entries marks this stale; a new list of captures does not, as
    // the table is made from the metadata alone.
    if (storedKindsStale_) {
        storedKinds_ = BrowserPipeline::storedKinds(library_.metadata());
        storedKindsStale_ = false;
    }
    return storedKinds_;
}

// Without a name no part can be matched, so under reduce motion a container opens without its
// icon, title and shell flying.
std::optional<QString> CaptureBrowserView::transitionNamespace() const
{
    if (Motion::reduceMotion())
        return std::nullopt;
    return transitionName;
}

// Uses the library's clock, the one the minute timer also runs on, so that lists, counts and timer
// agree on the time.
Date CaptureBrowserView::now() const
{
    return library_.clock().now();
}

BrowserSection *CaptureBrowserView::section() const
{
    return section_;
}

// Empty both before the first section exists and for a section without a capture area, such as an
// intro.
QList<Capture> CaptureBrowserView::shownCaptures() const
{
    if (!section_ || !section_->captureArea())
        return {};
    return section_->captureArea()->shown();
}

bool CaptureBrowserView::isSearchFocused() const
{
    return topBar_->searchField()->isFocused();
}

// ---- Change handlers ------------------------------------------------------------------

void CaptureBrowserView::selectionChanged()
{
    // The filter and both refinements start over; each reset that changes a
    // value is recorded like any other change. The bucket and the project
    // filter stay.
    resetting_ = true; // the section is refreshed once, below
    setFilter(CaptureFilter::all);
    setRefineTime(std::nullopt);
    setRefineShape(std::nullopt);
    resetting_ = false;

    // The loop is wanted for this section alone, so a move to another selection stops it. The sync
    // that comes first spares a stale list the wait for the loop.
    if (library_.sidebarSelection() == SidebarItem::desktopScreenshots()) {
        library_.syncDesktopIfStale();
        library_.startDesktopAutoSync();
    } else {
        stopDesktopAutoSync();
    }

    const QString identity = BrowserPipeline::contentIdentity(library_.sidebarSelection());
    // Another identity means another place, which gets a transition. The same identity under
    // another key, such as a first scan that has ended, swaps the section without one, and when
    // both match the widgets stay and just refresh.
    const bool identityChanged = identity != identity_;
    identity_ = identity;
    if (identityChanged || sectionKey() != sectionKey_)
        replaceSection(identityChanged);
    else
        refresh();
}

void CaptureBrowserView::searchTextChanged()
{
    // Text typed in the field comes back here through the library. It already matches then, and
    // the field is left alone while the user types.
    if (topBar_->searchField()->text() != library_.searchText())
        topBar_->searchField()->setText(library_.searchText());
    const QString query = library_.searchText();
    // A search ended elsewhere (a section switch, the menu) keeps no texts
    // for a next keystroke; one cleared in the field keeps them while it has
    // the focus.
    if (query.isEmpty() && !topBar_->searchField()->isFocused())
        queries_->releaseSearch();
    // The closure below may be called after this view is gone, so it checks the view through a
    // QPointer and reaches the library by its own pointer. The shown count is used just when both
    // its text and its selection still match.
    LibraryViewModel *library = &library_;
    const QPointer<CaptureBrowserView> self(this);
    library_.analytics().searchPerformed(query, BrowserPipeline::searchSurface(library_.sidebarSelection()),
                                         [self, library, query] {
        // The count the browser has shown for this search, else worked out.
        if (self && self->searchResultCount_ && self->searchResultCount_->text == query
            && self->searchResultCount_->selection == library->sidebarSelection())
            return qint64(self->searchResultCount_->count);
        return qint64(library->visibleCaptures(library->sidebarSelection(), query).size());
    });
    // A search over many captures is worked out off the GUI thread and shown
    // when it arrives; the field keeps taking keys meanwhile.
    if (!startListQuery())
        refresh();
}

void CaptureBrowserView::searchFocusChanged(bool focused)
{
    if (focused)
        prepareSearch();
    else if (library_.searchText().isEmpty())
        queries_->releaseSearch(); // made again when the field is focused
    // Focus is left alone when it is being lost, when a search is already under way or when it was
    // asked for through the library.
    if (!focused || !library_.searchText().isEmpty() || searchFocusRequested_)
        return;
    // Focus within the first second is the window handing out its first
    // focus, not the user asking; "Find Captures…" is exempt.
    const double elapsed = now().secondsSinceReferenceDate() - appearedAt_.secondsSinceReferenceDate();
    // The grace is in milliseconds and the clock counts seconds, hence the division. Giving up the
    // focus comes back to this method with false, which releases the texts just prepared.
    if (elapsed < focusGraceMs / 1000.0)
        topBar_->searchField()->setFocused(false);
}

// Passing true starts the loop anew even if one is running; passing false starts one just when
// none is alive, so that the start or end of a sync doesn't disturb a running loop.
void CaptureBrowserView::keepDesktopAutoSync(bool restart)
{
    // The loop must not run for a hidden view or another section, and without a connection there
    // is nothing to sync.
    if (!isVisible() || library_.sidebarSelection() != SidebarItem::desktopScreenshots()
        || !library_.desktopConnection().isConnected())
        return;
    const TaskHandle &loop = library_.desktopAutoSyncTask();
    if (restart || !loop.isValid() || loop.isCancelled())
        library_.startDesktopAutoSync();
}

void CaptureBrowserView::stopDesktopAutoSync()
{
    library_.stopDesktopAutoSync();
}

// ---- Lifecycle ------------------------------------------------------------------------

void CaptureBrowserView::prepareTransitionPictures()
{
    // The pictures are made in device pixels: a content area of 800 by 600 at a ratio of 2 needs
    // room for 1600 by 1200.
    TransitionCanvas::prepare(contentHost_->size() * devicePixelRatioF());
}

void CaptureBrowserView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // The view never stopped its timers for that, and starting the focus grace again could take
    // the focus from the user.
    if (event->spontaneous())
        return;
    // Once laid out: memory for the pictures of the first section switch.
    QTimer::singleShot(0, this, &CaptureBrowserView::prepareTransitionPictures);
    // The focus grace in searchFocusChanged() is measured from here, so it starts over each time
    // the view is shown again by the program.
    appearedAt_ = now();
    // Hiding stopped the loop, and the selection may have moved to the Desktop while the view was
    // hidden.
    if (library_.sidebarSelection() == SidebarItem::desktopScreenshots())
        library_.startDesktopAutoSync();
    armMinuteTimer();
}

void CaptureBrowserView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Just a mark: refresh() decides whether the section is built again or can change its
        // texts in place.
        languageChanged_ = true;
        scheduleRefresh();
    }
}

void CaptureBrowserView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising the window lands here as well; the loop and the timer go on then, matching
    // showEvent(), which would not start them again.
    if (event->spontaneous())
        return;
    stopDesktopAutoSync();
    minuteTimer_.stop();
}

int CaptureBrowserView::msUntilNextMinute() const
{
    return millisecondsToNextMinute(now());
}

void CaptureBrowserView::armMinuteTimer()
{
    minuteTimer_.start();
}

// ---- Sections -------------------------------------------------------------------------

void CaptureBrowserView::scheduleRefresh()
{
    // Signals that arrive in the same turn of the event loop share one refresh, so a scan that
    // changes captures, projects and phase together costs one pass rather than three.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct refresh or a new section may have done the work since this was queued. If
            // another request was queued after that, the first call to arrive serves it and the
            // next one finds nothing to do.
            if (!refreshPending_)
                return;
            refresh();
        },
        Qt::QueuedConnection);
}

void CaptureBrowserView::refresh()
{
    refreshPending_ = false;
    // A section that shows a fixed state (an intro, the Desktop's, a failed
    // scan) is built again in a new language; the others relocalise as they
    // refresh.
    const bool relocalise = std::exchange(languageChanged_, false) && qobject_cast<BrowserStateSection *>(section_);
    // A replacement works out the lists itself, so nothing more is done here. The language mark is
    // already used up at this point, also for a section that is merely refreshed.
    if (sectionKey() != sectionKey_ || relocalise) {
        replaceSection(false);
        return;
    }
    // The lists worked out here are the ones a query under way would bring.
    queries_->cancel();
    // This describes the query just cancelled. Left in place, it would let the next result be kept
    // in the library as the wrong order.
    pendingOrder_.reset();
    // A long list is worked out off the GUI thread, as while typing; the
    // lists shown stay until it arrives.
    if (startOrderingQuery() || startListQuery(orderedOnWorkerFrom))
        return;
    // The old lists are held until the section has refreshed, because its views may still refer to
    // them. Sections that list no captures get empty lists.
    BrowserPipeline::Lists previous =
        std::exchange(lists_, listsCaptures() ? BrowserPipeline::run(library_, choices(), now()) : BrowserPipeline::Lists{});
    // The count belongs to a query's result, not to these lists; without it a search that is
    // recorded counts its matches itself.
    searchResultCount_.reset();
    if (section_)
        section_->refresh();
    release(std::move(previous));
}

bool CaptureBrowserView::listsCaptures() const
{
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    // No selection counts as a capture list. The projects and collections overviews don't, nor do
    // the smart sections without a capture grid.
    return !selection
           || (selection->kind() != SidebarItem::Case::projects && selection->kind() != SidebarItem::Case::collections
               && !(selection->smartSection() && !usesCaptureGrid(*selection->smartSection())));
}

bool CaptureBrowserView::listsCanBeQueried() const
{
    // A refinement between the search and the filter is worked out here, as
    // every other change is.
    return listsCaptures() && sectionKey() == sectionKey_ && !refineTime_ && !refineShape_;
}

bool CaptureBrowserView::showsCleanup() const
{
    return library_.sidebarSelection() == SidebarItem::smart(SmartSection::cleanup);
}

// Handles the unsearched list: returns true once a query is under way, and false when the caller
// has to go on by itself. A search text of blanks alone counts as no search.
bool CaptureBrowserView::startOrderingQuery()
{
    // Cleanup's list is a bucket of the visible one: its query keeps it.
    if (!listsCanBeQueried() || showsCleanup() || !library_.searchText().trimmed().isEmpty())
        return false;
    const BrowserPipeline::Choices current = choices();
    QList<Capture> visible = library_.visibleCaptures(library_.sidebarSelection(), QString());
    // A short list is quick to sort on the spot, and an order the library already keeps needs no
    // sorting, so neither is worth a worker's round trip.
    if (visible.size() < orderedOnWorkerFrom || library_.keepsSortedCaptures(current.filter, current.sort, visible))
        return false;
    CaptureListQuery query = CaptureListQuery::ordering(
        visible, library_.metadata().entries(),
        CaptureListQuery::Order{current.filter, current.sort, Localization::shared().locale()});
    query.setShown(lists_.refined, lists_.shown);
    // Remembers what the query was made from. The metadata version is taken now, not when the
    // result arrives, so an order made from older entries is not kept as if it fitted newer ones.
    pendingOrder_ = PendingOrder{current.filter, current.sort, std::move(visible), library_.listMetadataVersion()};
    queries_->start(std::move(query));
    return true;
}

// Starts a query for a search, or for Cleanup with or without one, and returns whether it did; on
// false the caller works the list out at once. The caller sets how many candidates make a query
// worthwhile, so typing and other refreshes can use different limits.
bool CaptureBrowserView::startListQuery(qsizetype fewestCandidates)
{
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    const BrowserPipeline::Choices current = choices();
    // A result from now on is a search's.
    pendingOrder_.reset();
    if (!listsCanBeQueried())
        return false;
    const CaptureListQuery::Order order{current.filter, current.sort, Localization::shared().locale()};
    std::optional<CaptureListQuery> query;
    if (showsCleanup()) {
        // Cleanup lists every library and Desktop capture, bucketed after
        // the search; its buckets are counted on the worker too. A short
        // library's list is worked out at once, searched or not.
        QList<Capture> candidates = library_.captures();
        // The larger of the two limits applies, so a caller can raise the limit for Cleanup but
        // not bring it below orderedOnWorkerFrom. Library and Desktop captures count together.
        if (candidates.size() + library_.desktopCaptures().size() < std::max(fewestCandidates, orderedOnWorkerFrom))
            return false;
        query = library_.searchText().trimmed().isEmpty()
                    ? CaptureListQuery::ordering(std::move(candidates), library_.metadata().entries(), order)
                    : CaptureListQuery::make(std::move(candidates), library_.metadata().entries(),
                                             library_.searchText(), order);
        // The Desktop captures are handed over here, not among the candidates above. The time goes
        // along too, so that the whole query is bucketed against one moment.
        if (query)
            query->setCleanup(cleanupBucket_, now(), library_.desktopCaptures());
    } else {
        // An unsearched list outside Cleanup is the business of startOrderingQuery(), which
        // refresh() tries first.
        if (library_.searchText().trimmed().isEmpty())
            return false;
        QList<Capture> candidates = library_.capturesForSidebarItem(selection);
        if (candidates.size() < fewestCandidates)
            return false;
        query = CaptureListQuery::make(std::move(candidates), library_.metadata().entries(), library_.searchText(),
                                       order);
    }
    // A search may yield no query at all; the caller then takes the direct way, as for a short
    // list.
    if (!query)
        return false;
    query->setShown(lists_.refined, lists_.shown);
    queries_->start(std::move(*query));
    return true;
}

// Called when the field gets the focus, to have the texts ready before the first key. The
// candidates must be those startListQuery() would search, Desktop captures included for Cleanup,
// or the preparation serves nothing.
void CaptureBrowserView::prepareSearch()
{
    if (!listsCanBeQueried())
        return;
    QList<Capture> candidates = showsCleanup() ? library_.captures() + library_.desktopCaptures()
                                               : library_.capturesForSidebarItem(library_.sidebarSelection());
    if (candidates.size() >= orderedOnWorkerFrom)
        queries_->prepareSearch(std::move(candidates), library_.metadata().entries());
}

void CaptureBrowserView::showQueryResult(const CaptureListQuery::Result &result)
{
    // The pending order is taken out whatever the result, so it can be used once at most. A search
    // has none, and its matches are therefore never kept as the section's sorted list.
    if (const std::optional<PendingOrder> order = std::exchange(pendingOrder_, std::nullopt); order && result.shown)
        library_.keepSortedCaptures(order->filter, order->sort, order->input, order->metadataVersion, *result.shown);
    if (result.cleanupCounts) {
        // These counts are for no refinement. That fits, as a query starts just when neither is
        // chosen, and choosing one cancels it.
        cleanupCounts_ = *result.cleanupCounts;
        cleanupCountsStale_ = false;
    }
    // A result without a separate shown list means that filter and order leave the visible one as
    // it is, so it serves as both.
    BrowserPipeline::Lists previous = std::exchange(lists_, {result.visible, result.shown.value_or(result.visible)});
    // Counts the visible captures and not the shown ones, since searchTextChanged() would
    // otherwise count the library's visible captures for the same search.
    searchResultCount_ = SearchResultCount{library_.sidebarSelection(), library_.searchText(), result.visible.size()};
    if (section_)
        section_->refresh();
    release(std::move(previous));
}

void CaptureBrowserView::release(BrowserPipeline::Lists lists)
{
    // Once the section shows the new lists, these may hold the last
    // references to long ones; rows prepared for a list no view took go too.
    CaptureRowLookup::forget(lists.shown);
    // Both lists count towards the limit, so 3000 refined and 2000 shown captures weigh as 5000.
    // Shorter lists are simply freed on return.
    if (lists.refined.size() + lists.shown.size() >= releasedOnWorkerFrom)
        freeOnWorker(std::move(lists));
}

// Names the section that should be on screen. It is finer than the identity: one selection can
// pass through several keys as a scan or a connection proceeds, and a differing key is what makes
// refresh() replace the section. A new state therefore needs a key here and a branch in
// makeSection().
QString CaptureBrowserView::sectionKey() const
{
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    const QString identity = BrowserPipeline::contentIdentity(selection);
    if (!selection)
        return identity;
    switch (selection->kind()) {
    case SidebarItem::Case::collections:
        return library_.collectionStore().collections().isEmpty() ? QStringLiteral("collections/intro") : identity;
    case SidebarItem::Case::projects:
        // Without a finished scan there is no telling whether projects exist. A failure is shown
        // just while no scan runs, so trying again goes back to the indexing view.
        if (!library_.lastScanDate())
            return library_.didFailInitialScan() && !library_.isScanning() ? QStringLiteral("projects/failed")
                                                                           : QStringLiteral("projects/indexing");
        return library_.hasScannedWithoutProjects() ? QStringLiteral("projects/intro") : identity;
    case SidebarItem::Case::desktopScreenshots: {
        const LibraryViewModel::DesktopConnection &connection = library_.desktopConnection();
        switch (connection.kind()) {
        case LibraryViewModel::DesktopConnection::Case::connected:
            return QStringLiteral("desktop/connected");
        case LibraryViewModel::DesktopConnection::Case::needsReconnect:
            // Path and reason are part of the key because the reconnect view gets them when it is
            // built; a new reason changes the key and so brings a new view.
            return QStringLiteral("desktop/reconnect\n") + connection.path().value_or(QString()) + QLatin1Char('\n')
                   + connection.reason();
        case LibraryViewModel::DesktopConnection::Case::disconnected:
            break;
        }
        return QStringLiteral("desktop/intro");
    }
    default:
        return identity;
    }
}

// Goes by the key first, as several states share one selection, and by the selection for the rest.
// The section has no parent yet; replaceSection() gives it one by adding it to the host's layout.
BrowserSection *CaptureBrowserView::makeSection()
{
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    const QString key = sectionKey();
    if (key == QLatin1String("collections/intro")) {
        auto *intro = new CollectionsIntroView(library_);
        return new BrowserStateSection(*this, intro);
    }
    if (key == QLatin1String("projects/indexing"))
        return new BrowserStateSection(*this, new BrowserProgressView(localize(QStringLiteral("Indexing your captures…"))));
    if (key == QLatin1String("projects/failed"))
        return new BrowserStateSection(*this, new ScanFailedView(library_));
    if (key == QLatin1String("projects/intro")) {
        auto *intro = new ProjectsIntroView(library_);
        return new BrowserStateSection(*this, intro);
    }
    if (key == QLatin1String("desktop/intro"))
        return new BrowserStateSection(*this, new DesktopScreenshotsIntroView(library_));
    // Matched by its start, since the path and the reason follow in the key.
    if (key.startsWith(QLatin1String("desktop/reconnect"))) {
        const LibraryViewModel::DesktopConnection &connection = library_.desktopConnection();
        return new BrowserStateSection(*this, new DesktopReconnectView(library_, connection.path(), connection.reason()));
    }
    if (key == QLatin1String("desktop/connected"))
        return new DesktopSection(*this);
    // Has to come before the switch, which reads the selection. The Desktop needs no case there,
    // as its keys have all been handled above.
    if (!selection)
        return new CapturesSection(*this);
    switch (selection->kind()) {
    case SidebarItem::Case::projects:
        return new ProjectsSection(*this);
    case SidebarItem::Case::collections:
        return new CollectionsSection(*this);
    case SidebarItem::Case::smart:
        return new SmartSectionView(*this);
    default:
        return new CapturesSection(*this);
    }
}

// Builds the new section while the old one still exists: the picture, the focus, the rows and the
// flying parts are all taken from the old one, which is deleted after that. Pass true just when
// the selection's identity changed, which asks for a transition.
void CaptureBrowserView::replaceSection(bool identityChanged)
{
    QPointer<BrowserSection> previous = section_;
    const bool hadSection = !previous.isNull();
    // The leaving section, as it looks now, for the transition.
    QImage leaving;
    const bool animate = identityChanged && previous && isVisible() && !contentHost_->size().isEmpty();
    // Taken before the new section joins the layout, which would change the size of the old one,
    // and before that one is hidden.
    if (animate)
        leaving = TransitionCanvas::picture(previous, previous->devicePixelRatioF(), true);

    // A section that replaces the one with the focus takes it over; one
    // that comes while nothing has the focus gives it to its captures.
    const bool hadFocus = previous && hasFocusWithin(previous);
    // Both focus questions are asked before the old section is hidden, because hiding it would
    // take the focus away from its widgets.
    const bool focusIsFree = hasNoFocus(this);
    sectionKey_ = sectionKey();
    section_ = makeSection();
    contentHost_->layout()->addWidget(section_);
    // Shown now rather than on the next turn of the event loop: its
    // shortcuts and default buttons work at once.
    section_->show();
    if (previous) {
        // Hidden at once, so the layout gives the whole host to the new section and the two never
        // share the space.
        previous->hide();
        // Its long list's rows serve a section showing the same list again,
        // this one included.
        for (CaptureGridView *grid : previous->findChildren<CaptureGridView *>())
            grid->itemModel().handBackRows();
    }
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    refreshPending_ = false;
    // A query under way was meant for the section that is leaving; its lists must not arrive in
    // the new one.
    queries_->cancel();
    pendingOrder_.reset();
    // Worked out here even when long, because a new section has no earlier lists to show while it
    // waits for a worker.
    BrowserPipeline::Lists previousLists =
        std::exchange(lists_, listsCaptures() ? BrowserPipeline::run(library_, choices(), now()) : BrowserPipeline::Lists{});
    searchResultCount_.reset();
    section_->refresh();

    if (identityChanged) {
        lastTransition_ = BrowserPipeline::contentTransition(selection, Motion::reduceMotion());
        if (previous)
            flyContainerParts();
    }
    // Deleted just now because the flight above starts from its parts. On the first call there is
    // none, and deleting null does nothing.
    delete previous;
    release(std::move(previousLists));
    // Settled after the deletion, so the old section's going can't disturb the focus just given.
    // If something outside the old section has the focus, such as the search field, it keeps it.
    if (hadFocus)
        takeFocusWithin(section_);
    else if (focusIsFree)
        takeDefaultFocus(section_);

    if (animate) {
        const bool reduce = Motion::reduceMotion();
        // Both halves use the same curve, so the old picture leaves in step with the section that
        // enters.
        const MotionCurve curve = columnCurve(reduce);
        enterSection(section_, lastTransition_, curve);
        leaveSection(contentHost_, leaving, lastTransition_, curve);
        prepareTransitionPictures();
    } else if (hadSection) {
        // The same place in another state just fades in; the very first section appears without
        // any effect.
        fadeIn(section_);
    }
}

void CaptureBrowserView::flyContainerParts()
{
    // A card that opened this container (still on screen until the old
    // section goes) flies its icon, title and shell into the header.
    BrowserSectionHeader *header = section_ ? section_->header() : nullptr;
    const std::optional<QString> transition = transitionNamespace();
    if (!header || !header->context() || !transition || !isVisible())
        return;
    MatchedGeometryAnimator &animator = MatchedGeometryAnimator::forWindow(this);
    const QString key = header->context()->key;
    // Without a shell on screen the container was not opened from a card, but from the sidebar for
    // instance, and the header simply appears in place.
    if (!animator.hasPart(*transition, QStringLiteral("container-shell:") + key))
        return;
    // The section was added a moment ago and its layout hasn't run. Without this size and
    // activation the header's frames would not be where the parts should land.
    section_->resize(contentHost_->size());
    if (section_->layout())
        section_->layout()->activate();
    // The animator works in window coordinates. The corner is rounded to whole pixels before it is
    // mapped, so 12.6 becomes 13, while the size stays exact.
    const auto inWindow = [&](const QRectF &frame) {
        return QRectF(header->mapTo(window(), frame.topLeft().toPoint()), frame.size());
    };
    animator.fly(*transition, QStringLiteral("container-shell:") + key, inWindow(QRectF(header->rect())));
    // A header without an icon has an empty frame; flying to it would shrink the card's icon to
    // nothing.
    if (!header->iconFrame().isEmpty())
        animator.fly(*transition, QStringLiteral("container-icon:") + key, inWindow(header->iconFrame()));
    animator.fly(*transition, QStringLiteral("container-title:") + key, inWindow(header->titleFrame()));
}

} // namespace glimora
