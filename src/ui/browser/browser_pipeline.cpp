/*
 * Derives what the browser shows from the library's state and the user's choices, without keeping
 * state of its own apart from the optional count memo. The captures of the selection are searched
 * and refined first, then filtered and sorted; the list from before the filter is kept, because
 * the chip counts and the choice of empty state depend on it. Other functions turn the selection
 * into identity strings, a transition, a way back and the kind of search and controls that go with
 * it.
 */
#include "ui/browser/browser_pipeline.h"

#include "foundation/localization.h"
#include "library/source_summaries.h"
#include "model/container_appearance.h"
#include "model/container_icon.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"

namespace glimora::BrowserPipeline {

namespace {

// Seven days of 86,400 seconds.
constexpr double recentlyActiveSeconds = 604'800;

bool isCleanup(const std::optional<SidebarItem> &selection)
{
    return selection && selection->smartSection() == SmartSection::cleanup;
}

QString modeIdentity(LibraryViewMode mode)
{
    return QStringLiteral("content:") + rawValue(mode);
}

// Tells a list that is empty in itself from one whose captures are all hidden by the filter, so
// that going from one to the other changes the identity.
QString emptyIdentity(const Lists &lists)
{
    return lists.refined.isEmpty() ? QStringLiteral("empty:true") : QStringLiteral("empty:false");
}

// The symbol name is read as Latin-1, so it has to stay plain ASCII; the title and description
// arrive already localised.
EmptyState state(EmptyState::Kind kind, const QString &title, const char *symbol, const QString &description)
{
    return {kind, title, QString::fromLatin1(symbol), description};
}

// Picks the text for a selection that holds nothing at all; emptyState gets here only after ruling
// out an empty library, a search without results and a filter that hides everything. No selection,
// and kinds without a text of their own, fall back to the general one.
EmptyState selectionState(const LibraryViewModel &library)
{
    using Kind = EmptyState::Kind;
    const std::optional<SidebarItem> &selection = library.sidebarSelection();
    const auto plain = state(Kind::selection, localize(QStringLiteral("No captures")), "photo.on.rectangle.angled",
                             localize(QStringLiteral("Screenshots saved by the Glimora extension will appear here.")));
    if (!selection)
        return plain;
    switch (selection->kind()) {
    case SidebarItem::Case::project:
        return state(Kind::selection, localize(QStringLiteral("“%@” is empty"), {selection->projectName().value_or(QString())}),
                     "folder",
                     localize(QStringLiteral("Move captures here, or save screenshots from the Glimora extension into this folder.")));
    case SidebarItem::Case::collection:
        return state(Kind::selection, localize(QStringLiteral("This Collection is empty")), "square.stack",
                     localize(QStringLiteral("Drag captures onto “%@” in the Collections overview, or use Add to "
                                             "Collection in the Inspector."),
                              {library.sidebarTitle(selection)}));
    case SidebarItem::Case::smart:
        if (selection->smartSection() == SmartSection::unorganised)
            return state(Kind::selection, localize(QStringLiteral("Everything is in a Project")), "tray",
                         localize(QStringLiteral("Captures that are not in a Project yet show up here, from every source.")));
        if (selection->smartSection() == SmartSection::cleanup)
            return state(Kind::selection, localize(QStringLiteral("Nothing to review")), "checkmark.circle",
                         localize(QStringLiteral("No captures match this filter. Glimora Pro never removes anything for you.")));
        // The remaining smart sections have no wording of their own.
        return plain;
    case SidebarItem::Case::source: {
        // A missing key is treated as the unknown source, so the title below still has a name to
        // put in.
        const SourceKey key = selection->sourceKey().value_or(SourceKey::unknown());
        QString name;
        switch (key.kind()) {
        case SourceKey::Case::host:
            name = key.hostName();
            break;
        case SourceKey::Case::desktop:
            name = localize(QStringLiteral("Desktop Screenshots"));
            break;
        case SourceKey::Case::unknown:
            name = localize(QStringLiteral("Unknown source"));
            break;
        }
        return state(Kind::selection, localize(QStringLiteral("Nothing from %@"), {name}), "globe",
                     localize(QStringLiteral("Captures from this source will appear here.")));
    }
    case SidebarItem::Case::recents:
        return state(Kind::selection, localize(QStringLiteral("No recent captures")), "clock",
                     localize(QStringLiteral("Captures from the last 7 days appear here.")));
    case SidebarItem::Case::favorites:
        return state(Kind::selection, localize(QStringLiteral("No favorites yet")), "star",
                     localize(QStringLiteral("Star a capture to find it here quickly.")));
    // Listed one by one instead of under a default, so that a compiler warning can point out a
    // newly added kind.
    case SidebarItem::Case::allCaptures:
    case SidebarItem::Case::desktopScreenshots:
    case SidebarItem::Case::projects:
    case SidebarItem::Case::collections:
        break;
    }
    return plain;
}

const char *filterSymbol(CaptureFilter filter)
{
    switch (filter) {
    case CaptureFilter::all:
        return "sparkles";
    case CaptureFilter::desktop:
        return "desktopcomputer";
    case CaptureFilter::mobile:
        return "iphone";
    case CaptureFilter::selectedArea:
        return "rectangle.dashed";
    case CaptureFilter::png:
    case CaptureFilter::jpg:
    case CaptureFilter::pdf:
        break;
    }
    return "";
}

} // namespace

// Each step narrows the result of the one before: selection and search text, then time and shape,
// then the cleanup bucket, and last the chip filter with the sort order. All time-dependent steps
// get the same now, so a capture cannot fall on different sides of a limit within one run.
Lists run(const LibraryViewModel &library, const Choices &choices, Date now)
{
    Lists lists;
    const std::optional<SidebarItem> &selection = library.sidebarSelection();
    lists.refined = library.refineCaptures(library.visibleCaptures(selection, library.searchText()), choices.refineTime,
                                           choices.refineShape, now);
    // The bucket narrows the refined list itself, so in the cleanup section an empty bucket counts
    // as having no candidates, not as a filter that hides them.
    if (isCleanup(selection))
        lists.refined = library.cleanupCaptures(choices.cleanupBucket, lists.refined, now);
    lists.shown = library.filterAndSortCaptures(choices.filter, choices.sort, lists.refined);
    return lists;
}

bool libraryIsEmpty(const LibraryViewModel &library)
{
    return library.captures().isEmpty() && library.desktopCaptures().isEmpty();
}

// Projects, collections and sources carry their name or identifier, so going from one project to
// another changes the identity. The smart sections all share one string, and moving between them
// does not.
QString contentIdentity(const std::optional<SidebarItem> &selection)
{
    if (!selection)
        return QStringLiteral("none");
    switch (selection->kind()) {
    case SidebarItem::Case::allCaptures:
        return QStringLiteral("all");
    case SidebarItem::Case::recents:
        return QStringLiteral("recents");
    case SidebarItem::Case::favorites:
        return QStringLiteral("favorites");
    case SidebarItem::Case::desktopScreenshots:
        return QStringLiteral("desktop");
    case SidebarItem::Case::projects:
        return QStringLiteral("projects");
    case SidebarItem::Case::collections:
        return QStringLiteral("collections");
    case SidebarItem::Case::project:
        return QStringLiteral("project:") + selection->projectName().value_or(QString());
    case SidebarItem::Case::collection:
        // The upper-case form without braces is also used by containerContext, so both build the
        // same string for a collection.
        return QStringLiteral("collection:") + selection->collectionID().value_or(QUuid()).toString(QUuid::WithoutBraces).toUpper();
    case SidebarItem::Case::smart:
        return QStringLiteral("smart");
    case SidebarItem::Case::source:
        return QStringLiteral("source:") + sourceKeyID(selection->sourceKey().value_or(SourceKey::unknown()));
    }
    return QStringLiteral("none");
}

// Reduced motion outranks the selection. Otherwise opening a single project, collection or source
// scales, and everything else, including no selection, slides.
Transition contentTransition(const std::optional<SidebarItem> &selection, bool reduceMotion)
{
    if (reduceMotion)
        return Transition::fade;
    if (selection
        && (selection->kind() == SidebarItem::Case::project || selection->kind() == SidebarItem::Case::collection
            || selection->kind() == SidebarItem::Case::source))
        return Transition::scale;
    return Transition::slide;
}

// While captures are shown the identity depends on the view mode alone, so a search or filter that
// merely changes which ones are listed keeps it. The list's own emptiness matters only once the
// library is known to hold something.
QString captureAreaIdentity(const LibraryViewModel &library, const Lists &lists, LibraryViewMode viewMode)
{
    if (libraryIsEmpty(library))
        return library.isScanning() ? QStringLiteral("scanning") : QStringLiteral("nothing");
    if (!lists.shown.isEmpty())
        return modeIdentity(viewMode);
    return emptyIdentity(lists);
}

QString desktopContentIdentity(const LibraryViewModel &library, const Lists &lists, LibraryViewMode viewMode)
{
    // Looks at the desktop captures alone, so a library full of other captures can still be
    // syncing or empty here.
    if (library.desktopCaptures().isEmpty())
        return library.isSyncingDesktop() ? QStringLiteral("syncing") : QStringLiteral("nothing");
    if (!lists.shown.isEmpty())
        return modeIdentity(viewMode);
    return emptyIdentity(lists);
}

// The order of the tests decides the message. An empty library comes first, whatever the search or
// filter. After that, with a search text and no candidates the search is named; with 5 candidates
// and none shown the filter is; with neither, the selection's own text is used. No value means
// there are captures to show.
std::optional<EmptyState> emptyState(const LibraryViewModel &library, CaptureFilter filter, bool hasShown,
                                     bool hasCandidates)
{
    using Kind = EmptyState::Kind;
    if (libraryIsEmpty(library)) {
        if (library.isScanning())
            return state(Kind::progress, localize(QStringLiteral("Indexing your captures…")), "", QString());
        return state(Kind::emptyLibrary, localize(QStringLiteral("No captures yet")), "photo.on.rectangle.angled",
                     localize(QStringLiteral("Screenshots saved by the Glimora extension will appear here.")));
    }
    if (hasShown)
        return std::nullopt;
    if (!library.searchText().isEmpty() && !hasCandidates)
        return state(Kind::search, localize(QStringLiteral("No results")), "magnifyingglass",
                     localize(QStringLiteral("No captures match your search.")));
    if (hasCandidates)
        return state(Kind::filter, localize(QStringLiteral("Nothing to show")), "line.3.horizontal.decrease.circle",
                     localize(QStringLiteral("No captures match the “%@” filter."), {title(filter)}));
    return selectionState(library);
}

// Counts over the whole library, desktop captures included, and leaves the selection and the
// search text out. Time and shape are applied once before the loop, as they are the same for every
// bucket.
std::array<qsizetype, 4> cleanupCounts(const LibraryViewModel &library, std::optional<TimeGroup> refineTime,
                                       std::optional<CaptureShape> refineShape, Date now)
{
    std::array<qsizetype, 4> counts{};
    const QList<Capture> refined =
        library.refineCaptures(library.captures() + library.desktopCaptures(), refineTime, refineShape, now);
    // Bucket values serve as array positions, so they have to stay within 0 to 3; a fifth bucket
    // needs a larger array here and in headerChips.
    for (const CleanupBucket bucket : allCases<CleanupBucket>())
        counts[size_t(bucket)] = library.cleanupCaptures(bucket, refined, now).size();
    return counts;
}

QHash<QString, CaptureKind> storedKinds(const MetadataStore &metadata)
{
    QHash<QString, CaptureKind> kinds;
    for (auto entry = metadata.entries().cbegin(); entry != metadata.entries().cend(); ++entry) {
        // Records without a kind are left out, so a capture missing from the result keeps its
        // inferred kind in filterCounts.
        if (entry.value().kind)
            kinds.insert(entry.key(), *entry.value().kind);
    }
    return kinds;
}

// Takes one pass for all chips. A capture counts once under all, at most once under a kind and at
// most once under a format, so the numbers overlap: a PNG stored as mobile adds one each to all,
// mobile and png.
std::array<qsizetype, 7> filterCounts(const QList<Capture> &captures, const QHash<QString, CaptureKind> &storedKinds)
{
    std::array<qsizetype, 7> counts{};
    counts[size_t(CaptureFilter::all)] = captures.size();
    // Spares a hash lookup for each capture when no kind is stored.
    const bool anyStored = !storedKinds.isEmpty();
    for (const Capture &capture : captures) {
        std::optional<CaptureKind> kind = capture.inferredKind;
        if (anyStored) {
            const auto stored = storedKinds.constFind(capture.id);
            // A stored kind wins over the one inferred from the capture.
            if (stored != storedKinds.cend())
                kind = *stored;
        }
        if (kind == CaptureKind::desktop)
            ++counts[size_t(CaptureFilter::desktop)];
        else if (kind == CaptureKind::mobile)
            ++counts[size_t(CaptureFilter::mobile)];
        else if (kind == CaptureKind::selectedArea)
            ++counts[size_t(CaptureFilter::selectedArea)];
        if (capture.format == CaptureFormat::png)
            ++counts[size_t(CaptureFilter::png)];
        else if (capture.format == CaptureFormat::jpeg)
            ++counts[size_t(CaptureFilter::jpg)];
        else if (capture.format == CaptureFormat::pdf)
            ++counts[size_t(CaptureFilter::pdf)];
    }
    return counts;
}

// The returned reference points into the memo, and its numbers change when a later call has to
// count again.
const std::array<qsizetype, 7> &FilterCountsMemo::counts(const QList<Capture> &captures,
                                                         const QHash<QString, CaptureKind> &storedKinds)
{
    // Sharing is tested instead of comparing every element. The copies kept here hold on to the
    // data, so anyone changing their list detaches from it first, and data still shared is
    // therefore unchanged. Equal lists built separately are merely counted again. The length is
    // compared as well because the sharing test for QList looks only at the memory block.
    if (!counts_ || !captures.isSharedWith(captures_) || captures.size() != captures_.size() ||
        !storedKinds.isSharedWith(storedKinds_)) {
        captures_ = captures;
        storedKinds_ = storedKinds;
        counts_ = filterCounts(captures, storedKinds);
    }
    return *counts_;
}

QList<HeaderChip> headerChips(const LibraryViewModel &library, const Choices &choices, const QList<Capture> &refined,
                              const std::array<qsizetype, 4> &cleanup, const QHash<QString, CaptureKind> &storedKinds,
                              FilterCountsMemo *memo)
{
    QList<HeaderChip> chips;
    // The cleanup section shows its buckets in place of the capture filters, with counts worked
    // out by the caller; the refined list and the memo are not used then.
    if (isCleanup(library.sidebarSelection())) {
        for (const CleanupBucket bucket : allCases<CleanupBucket>())
            chips.append({rawValue(bucket), title(bucket), QString(), cleanup[size_t(bucket)],
                          bucket == choices.cleanupBucket});
        return chips;
    }
    // The memo is optional; without one the captures are counted on each call.
    const std::array<qsizetype, 7> counts = memo ? memo->counts(refined, storedKinds) : filterCounts(refined, storedKinds);
    for (const CaptureFilter filter : allCases<CaptureFilter>()) {
        const qsizetype count = counts[size_t(filter)];
        // The PDF chip appears only when there is something to count, but stays while it is the
        // chosen filter, as otherwise the active filter could be neither seen nor identified in
        // the bar.
        if (filter == CaptureFilter::pdf && count == 0 && choices.filter != CaptureFilter::pdf)
            continue;
        chips.append({rawValue(filter), title(filter), QString::fromLatin1(filterSymbol(filter)), count,
                      filter == choices.filter});
    }
    return chips;
}

// Every project counts under all and under exactly one of withCaptures and empty, while
// recentlyActive cuts across them. Of three projects, one with 4 captures updated yesterday, one
// with 2 from last month and one with none and no date, the counts are 3 in all, 2 with captures,
// 1 empty and 1 recently active.
std::array<qsizetype, 4> projectFilterCounts(const LibraryViewModel &library, Date now)
{
    std::array<qsizetype, 4> counts{};
    const QHash<QString, LibraryViewModel::ProjectSummary> summaries = library.projectSummaries();
    const Date since = now.addingSeconds(-recentlyActiveSeconds);
    for (const Project &project : library.projects()) {
        const LibraryViewModel::ProjectSummary summary = summaries.value(project.name);
        ++counts[size_t(ProjectFilter::all)];
        ++counts[size_t(summary.captureCount >= 1 ? ProjectFilter::withCaptures : ProjectFilter::empty)];
        // A project without a date is never recent, and one updated exactly at the limit is not
        // either.
        if (summary.lastUpdated && summary.lastUpdated->secondsSinceReferenceDate() > since.secondsSinceReferenceDate())
            ++counts[size_t(ProjectFilter::recentlyActive)];
    }
    return counts;
}

// Gives the icon, colour and overview for an open collection or project, and nothing for other
// selections.
std::optional<ContainerContext> containerContext(const LibraryViewModel &library)
{
    const std::optional<SidebarItem> &selection = library.sidebarSelection();
    if (!selection)
        return std::nullopt;
    if (selection->kind() == SidebarItem::Case::collection) {
        const QUuid id = selection->collectionID().value_or(QUuid());
        const std::optional<CaptureCollection> collection = library.collectionStore().collectionWithID(id);
        // The selection can name a collection the store does not have, for which there is no
        // header to show.
        if (!collection)
            return std::nullopt;
        return ContainerContext{QStringLiteral("collection:") + id.toString(QUuid::WithoutBraces).toUpper(),
                                phosphorIcon(collection->appearance.icon), collection->appearance.color,
                                SidebarItem::collections(), localize(QStringLiteral("All Collections"))};
    }
    if (selection->kind() == SidebarItem::Case::project) {
        const QString name = selection->projectName().value_or(QString());
        // The selection carries only a name, while the appearance is stored by the project's URL,
        // so the project is looked up first. If no project has that name, the loop ends and
        // nothing is returned.
        for (const Project &project : library.projects()) {
            if (project.name != name)
                continue;
            const ContainerAppearance appearance =
                library.metadata().appearanceForProject(project.url).value_or(ContainerAppearance());
            return ContainerContext{QStringLiteral("project:") + name, phosphorIcon(appearance.icon), appearance.color,
                                    SidebarItem::projects(), localize(QStringLiteral("All Projects"))};
        }
    }
    return std::nullopt;
}

std::optional<BackTarget> backTarget(const LibraryViewModel &library)
{
    const std::optional<SidebarItem> &selection = library.sidebarSelection();
    // Sources are handled here because containerContext knows only collections and projects; those
    // two lead back to the overview it names.
    if (selection && selection->kind() == SidebarItem::Case::source)
        return BackTarget{SidebarItem::smart(SmartSection::sources), localize(QStringLiteral("Sources"))};
    if (const std::optional<ContainerContext> context = containerContext(library))
        return BackTarget{context->overview, context->overviewTitle};
    return std::nullopt;
}

// Only the three overviews search their own entries; an opened project, collection or source
// searches captures, as does having no selection.
SearchSurface searchSurface(const std::optional<SidebarItem> &selection)
{
    if (selection) {
        if (selection->kind() == SidebarItem::Case::projects)
            return SearchSurface::projects;
        if (selection->kind() == SidebarItem::Case::collections)
            return SearchSurface::collections;
        if (selection->smartSection() == SmartSection::sources)
            return SearchSurface::sources;
    }
    return SearchSurface::captures;
}

bool showsRefineControls(const std::optional<SidebarItem> &selection)
{
    if (!selection)
        return false;
    if (selection->kind() == SidebarItem::Case::source)
        return true;
    const std::optional<SmartSection> section = selection->smartSection();
    // For a selection outside the smart sections the optional is empty, equals neither value, and
    // the controls stay hidden.
    return section == SmartSection::unorganised || section == SmartSection::cleanup;
}

} // namespace glimora::BrowserPipeline
