#pragma once

#include "foundation/date.h"
#include "library/library_view_model.h"
#include "model/capture.h"
#include "model/capture_filter.h"
#include "model/capture_kind.h"
#include "model/capture_shape.h"
#include "model/capture_sort.h"
#include "model/cleanup_bucket.h"
#include "model/container_color.h"
#include "model/library_view_mode.h"
#include "model/phosphor_icon.h"
#include "model/project_filter.h"
#include "model/sidebar_item.h"
#include "model/time_group.h"
#include "statistics/analytics_values.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// What the capture browser shows, worked out from the model and the
// browser's own choices without any widget: the three capture lists, the
// identities that decide when the column and the capture area change, the
// empty state, the chip counts and where the back button leads. The column
// calls these on every change; tests call them directly.
namespace glimora {
class MetadataStore;
}

namespace glimora::BrowserPipeline {

// The browser's presentation choices that shape the lists.
struct Choices {
    CaptureFilter filter = CaptureFilter::all;
    std::optional<TimeGroup> refineTime;
    std::optional<CaptureShape> refineShape;
    CleanupBucket cleanupBucket = CleanupBucket::olderThan90;
    CaptureSort sort = CaptureSort::newest;
};

// The refined list (the selection's captures matching the search, refined
// in time and shape, and for Cleanup kept to the bucket) and the shown list
// (the refined list through the capture filter, sorted).
struct Lists {
    QList<Capture> refined;
    QList<Capture> shown;
};

Lists run(const LibraryViewModel &library, const Choices &choices, Date now);

// The library counts as empty only when neither the library folder nor the
// connected Desktop has a capture: Desktop screenshots alone fill Recents,
// Favorites, the smart sections and the Desktop source.
bool libraryIsEmpty(const LibraryViewModel &library);

// "all", "project:<name>", "smart", "source:host:<host>", … : a new value
// replaces the column.
QString contentIdentity(const std::optional<SidebarItem> &selection);

// How the column changes when its identity does.
enum class Transition {
    fade,  // reduce motion: opacity only
    scale, // into or out of a project, collection or source: 1.02 in, 0.98 out, from the top
    slide, // any other section: 8 points to the left, with opacity
};
Transition contentTransition(const std::optional<SidebarItem> &selection, bool reduceMotion);

// "content:<mode>", "empty:true|false", "scanning" or "nothing".
QString captureAreaIdentity(const LibraryViewModel &library, const Lists &lists, LibraryViewMode viewMode);
// The connected Desktop section's content: "syncing", "nothing", "content:<mode>" or "empty:true|false".
QString desktopContentIdentity(const LibraryViewModel &library, const Lists &lists, LibraryViewMode viewMode);

// One row of the empty states: what the capture area says when it shows no
// capture.
struct EmptyState {
    enum class Kind { progress, emptyLibrary, search, filter, selection };
    Kind kind = Kind::selection;
    QString title;
    QString symbol; // a desktop symbol name; empty for the progress indicator
    QString description;
    friend bool operator==(const EmptyState &, const EmptyState &) = default;
};
// The state for the capture area, or nothing when the shown list is to be
// displayed. `hasCandidates`: the refined list is not empty.
std::optional<EmptyState> emptyState(const LibraryViewModel &library, CaptureFilter filter, bool hasShown,
                                     bool hasCandidates);

// One chip of the chip bar.
struct HeaderChip {
    QString id;
    QString title;
    QString systemImage; // empty: none
    qsizetype count = 0;
    bool isSelected = false;
    friend bool operator==(const HeaderChip &, const HeaderChip &) = default;
};
// The cleanup bucket counts over every library and Desktop capture with the
// refinements, in CleanupBucket order; the search and the selection do not
// enter them.
std::array<qsizetype, 4> cleanupCounts(const LibraryViewModel &library, std::optional<TimeGroup> refineTime,
                                       std::optional<CaptureShape> refineShape, Date now);
// The kinds stored in the metadata, by capture id: besides the capture
// itself the only thing the filter chips read. Callers keep it while the
// metadata stays the same.
QHash<QString, CaptureKind> storedKinds(const MetadataStore &metadata);
// How many captures each capture filter keeps, in CaptureFilter order,
// counted in one pass (a stored kind wins over the inferred one).
std::array<qsizetype, 7> filterCounts(const QList<Capture> &captures, const QHash<QString, CaptureKind> &storedKinds);
// The filter counts of the list last counted, kept while that list (by its
// storage) and the stored kinds stay the same: a section refreshes its chips
// on every change of state, most of which leave both alone, and counting
// tens of thousands of captures each time would hold up the GUI thread.
class FilterCountsMemo {
public:
    const std::array<qsizetype, 7> &counts(const QList<Capture> &captures,
                                           const QHash<QString, CaptureKind> &storedKinds);

private:
    QList<Capture> captures_;
    QHash<QString, CaptureKind> storedKinds_;
    std::optional<std::array<qsizetype, 7>> counts_;
};
// The chips for the selection: the four cleanup buckets in Cleanup, else the
// seven capture filters (the pdf chip only with PDFs or while chosen).
// `cleanup` is the result of cleanupCounts, read only in Cleanup.
QList<HeaderChip> headerChips(const LibraryViewModel &library, const Choices &choices, const QList<Capture> &refined,
                              const std::array<qsizetype, 4> &cleanup, const QHash<QString, CaptureKind> &storedKinds,
                              FilterCountsMemo *memo = nullptr);

// The project filter chips' counts, in ProjectFilter order; recently active
// means updated strictly after now minus seven days.
std::array<qsizetype, 4> projectFilterCounts(const LibraryViewModel &library, Date now);

// A project or collection being browsed: what the header's icon chip, shell
// and back button show.
struct ContainerContext {
    QString key; // "project:<name>" or "collection:<uuid>"
    PhosphorIcon icon = PhosphorIcon::folder;
    ContainerColor accent = ContainerColor::teal;
    SidebarItem overview = SidebarItem::projects();
    QString overviewTitle;
};
std::optional<ContainerContext> containerContext(const LibraryViewModel &library);

struct BackTarget {
    SidebarItem destination;
    QString title;
};
std::optional<BackTarget> backTarget(const LibraryViewModel &library);

// Which overview a search is reported for.
SearchSurface searchSurface(const std::optional<SidebarItem> &selection);

// The refine menus stand beside the sort picker for a source, Unorganised and Cleanup.
bool showsRefineControls(const std::optional<SidebarItem> &selection);

} // namespace glimora::BrowserPipeline
