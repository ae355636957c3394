// Capture lists and selection: the captures of each sidebar item, search,
// filter and sort, the selection operations, the sidebar's counts, titles
// and subtitles, and the location line of a capture card.
//
// The browser calls these on every redraw, so they read the per-capture
// columns (capture_columns.h) rather than the metadata and the collator per
// capture; the single-capture operations compute directly, and every result
// is the same either way.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "library/capture_columns.h"
#include "library/capture_list_order.h"
#include "library/capture_search_fields.h"
#include "model/capture_date.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"

#include <QCollatorSortKey>
#include <algorithm>
#include <utility>

namespace glimora {

using CaptureListOrder::filterReadsKind;
using CaptureListOrder::matchesFilter;
using CaptureListOrder::capturesAtPositions;
using CaptureListOrder::sortPositionsByKey;

namespace {

// What counts as recent: strictly later than this long before now.
constexpr double recentSeconds = 604'800;

// Whether an item's list follows only the capture lists and the metadata
// (Recents moves with the clock, a collection with the collection store).
bool listIsKeptFor(const std::optional<SidebarItem> &item)
{
    // No item stands for the whole library and counts as kept. The key in visibleCaptures holds
    // the item, the text and the metadata version, and none of these change when time passes or a
    // collection is edited, so a kept list for the two excluded kinds would go stale.
    return !item || (item->kind() != SidebarItem::Case::recents && item->kind() != SidebarItem::Case::collection);
}

} // namespace

// ---- Columns and positions -------------------------------------------------

CaptureColumns &LibraryViewModel::columns() const
{
    // Built on first use, even from a const method, so a model whose lists are never asked for
    // does not pay for the columns.
    if (!columns_)
        columns_ = std::make_unique<CaptureColumns>(*metadata_);
    // Runs on every call, so positions always refer to the lists as they are now. Take positions
    // and use them within one operation; after captures_ or desktopCaptures_ changes, an old
    // position may name another capture.
    columns_->update(captures_, desktopCaptures_);
    return *columns_;
}

// Takes column positions, not positions in a displayed list (capturesAtPositions does those), and
// keeps the order it is given. Each index must come from the current columns.
QList<Capture> LibraryViewModel::capturesAt(const std::vector<qsizetype> &indexes) const
{
    const CaptureColumns &all = columns();
    QList<Capture> result;
    result.reserve(qsizetype(indexes.size()));
    for (qsizetype index : indexes)
        result.append(all.capture(index));
    return result;
}

std::vector<qsizetype> LibraryViewModel::sourceKeyIndexes(const SourceKey &key) const
{
    CaptureColumns &all = columns();
    std::vector<qsizetype> indexes;
    // The key is looked up once, so the loop compares an integer per capture instead of a whole
    // SourceKey. A key that no column entry knows gives an empty list.
    const int keyIndex = int(all.sourceKeys().indexOf(key));
    if (keyIndex < 0)
        return indexes;
    for (qsizetype index = 0; index < all.size(); ++index) {
        if (all.sourceKeyIndex(index) == keyIndex)
            indexes.push_back(index);
    }
    return indexes;
}

// Returns column positions in ascending order. The columns hold the library captures first and the
// Desktop ones after them: with 5 library and 3 Desktop captures, allCaptures gives 0 to 4,
// desktopScreenshots 5 to 7 and cleanup 0 to 7. The end passed to range or where therefore decides
// whether Desktop captures can appear.
std::vector<qsizetype> LibraryViewModel::sidebarItemIndexes(const std::optional<SidebarItem> &item) const
{
    CaptureColumns &all = columns();
    std::vector<qsizetype> indexes;
    const auto range = [&](qsizetype begin, qsizetype end) {
        indexes.reserve(size_t(end - begin));
        for (qsizetype index = begin; index < end; ++index)
            indexes.push_back(index);
    };
    const auto where = [&](qsizetype end, const auto &test) {
        for (qsizetype index = 0; index < end; ++index) {
            if (test(index))
                indexes.push_back(index);
        }
    };

    if (!item) {
        range(0, all.libraryCount());
        return indexes;
    }
    switch (item->kind()) {
    case SidebarItem::Case::allCaptures:
        range(0, all.libraryCount());
        break;
    case SidebarItem::Case::recents: {
        // The clock is read once, so all captures are measured against the same instant. The limit
        // is 7 × 86,400 seconds back, and recentCaptures has to use the same test for its count to
        // agree with this list.
        const double since = clock_->now().addingSeconds(-recentSeconds).secondsSinceReferenceDate();
        where(all.size(), [&](qsizetype index) { return all.date(index) > since; });
        break;
    }
    case SidebarItem::Case::favorites:
        where(all.size(), [&](qsizetype index) { return all.isFavorite(index); });
        break;
    case SidebarItem::Case::desktopScreenshots:
        range(all.libraryCount(), all.size());
        break;
    case SidebarItem::Case::project: {
        // Only library positions are tested, so a Desktop capture never appears under a project. A
        // capture without a project has an empty optional, which equals no name.
        const QString name = item->projectName().value_or(QString());
        where(all.libraryCount(), [&](qsizetype index) { return all.capture(index).projectName == name; });
        break;
    }
    case SidebarItem::Case::collection: {
        // A collection that no longer exists gives an empty list. Otherwise the member paths go
        // into a set, so each capture costs one hash lookup, and the result follows column order
        // rather than the order of the members. Capture ids are compared with paths here.
        const auto collection = collectionStore_->collectionWithID(item->collectionID().value_or(QUuid()));
        if (!collection)
            break;
        QSet<QString> memberPaths;
        memberPaths.reserve(collection->members.size());
        for (const CaptureCollection::Member &member : collection->members)
            memberPaths.insert(member.path);
        where(all.size(), [&](qsizetype index) { return memberPaths.contains(all.capture(index).id); });
        break;
    }
    case SidebarItem::Case::smart:
        switch (item->smartSection().value_or(SmartSection::unorganised)) {
        case SmartSection::unorganised:
            where(all.size(), [&](qsizetype index) { return !all.capture(index).projectName; });
            break;
        case SmartSection::cleanup:
            range(0, all.size());
            break;
        // These sections have no capture list of their own here, so the result stays empty.
        case SmartSection::duplicates:
        case SmartSection::sources:
        case SmartSection::rules:
            break;
        }
        break;
    case SidebarItem::Case::source:
        indexes = sourceKeyIndexes(item->sourceKey().value_or(SourceKey::unknown()));
        break;
    // These two items stand for groups, not for captures, and give an empty list.
    case SidebarItem::Case::projects:
    case SidebarItem::Case::collections:
        break;
    }
    return indexes;
}

// ---- Lists -------------------------------------------------------------------

QList<Capture> LibraryViewModel::capturesForSidebarItem(const std::optional<SidebarItem> &item) const
{
    // The plain lists are handed out as they are.
    if (!item || item->kind() == SidebarItem::Case::allCaptures)
        return captures_;
    // This shortcut and the one above must give the same captures as the matching ranges in
    // sidebarItemIndexes, because a search on these items goes through the positions instead.
    if (item->kind() == SidebarItem::Case::desktopScreenshots)
        return desktopCaptures_;
    return capturesAt(sidebarItemIndexes(item));
}

QList<Capture> LibraryViewModel::capturesForSmartSection(SmartSection section) const
{
    return capturesForSidebarItem(SidebarItem::smart(section));
}

QList<Capture> LibraryViewModel::visibleCaptures(const std::optional<SidebarItem> &item, const QString &searchText) const
{
    // Trimming comes first, so text made only of spaces counts as no search, and the same words
    // with or without outer spaces share one kept list. Without a search, the plain lists return
    // before any column is touched; handing out a QList shares its data.
    const QString trimmed = searchText.trimmed();
    if (trimmed.isEmpty() && (!item || item->kind() == SidebarItem::Case::allCaptures
                              || item->kind() == SidebarItem::Case::desktopScreenshots))
        return capturesForSidebarItem(item);
    if (!listIsKeptFor(item))
        return listVisibleCaptures(item, trimmed);
    CaptureColumns &all = columns();
    // The metadata version is part of the key because favorites, for one, can change without any
    // change to the item or the text. A list kept under an earlier version is then simply not
    // found.
    CaptureColumns::VisibleListKey key{item, trimmed, all.metadataVersion()};
    if (const QList<Capture> *kept = all.visibleLists().find(key))
        return *kept;
    // The new list is worked out from item and trimmed, not from the key, so moving the key in the
    // same call does not affect it, whichever argument is evaluated first.
    return all.visibleLists().insert(std::move(key), listVisibleCaptures(item, trimmed));
}

QList<Capture> LibraryViewModel::listVisibleCaptures(const std::optional<SidebarItem> &item, const QString &trimmed) const
{
    if (trimmed.isEmpty())
        return capturesForSidebarItem(item);

    // The columns are searched with a case-folded needle. For a needle they cannot handle, each
    // capture's fields are compared directly with the unfolded text, ignoring case; both routes
    // must accept the same captures.
    const QString needle = caseFoldedForSearch(trimmed);
    if (!CaptureColumns::canSearchFor(needle)) {
        QList<Capture> result;
        for (const Capture &capture : capturesForSidebarItem(item)) {
            if (captureMatchesSearch(capture, trimmed))
                result.append(capture);
        }
        return result;
    }

    CaptureColumns &all = columns();
    std::vector<qsizetype> indexes = sidebarItemIndexes(item);
    // A long list is searched in one pass over every capture's texts, a
    // short one capture by capture.
    if (indexes.size() * 8 > size_t(all.size())) {
        // The single pass is taken when the list holds more than an eighth of all captures: out of
        // 1,000, a list of 126 gives 1,008 and qualifies, while 125 gives exactly 1,000 and does
        // not. The flags are read by column position, so markSearchMatches has to fill one for
        // every capture, not one per listed item.
        std::vector<char> matched;
        all.markSearchMatches(needle, matched);
        std::erase_if(indexes, [&](qsizetype index) { return !matched[size_t(index)]; });
    } else {
        std::erase_if(indexes, [&](qsizetype index) { return !all.matchesSearch(index, needle); });
    }
    return capturesAt(indexes);
}

bool LibraryViewModel::captureMatchesSearch(const Capture &capture, const QString &trimmedText) const
{
    // The text has to lie within a single field; a match is not pieced together across two. The
    // caller trims the text, as nothing is trimmed here.
    const QStringList fields = captureSearchFields(capture, metadata_->metadataFor(capture.id));
    return std::any_of(fields.cbegin(), fields.cend(),
                       [&](const QString &field) { return field.contains(trimmedText, Qt::CaseInsensitive); });
}

bool LibraryViewModel::captureMatchesFilter(const Capture &capture, CaptureFilter filter) const
{
    return matchesFilter(capture, filter, metadata_->metadataFor(capture.id).kind);
}

namespace {

// What filterAndSortCaptures keeps its result under.
CaptureColumns::SortedListKey sortedListKey(const CaptureColumns &all, CaptureFilter filter, CaptureSort sort,
                                            const QList<Capture> &captures)
{
    // The version is 0 when neither the filter nor the sort reads metadata, so starring a capture
    // does not discard a list that cannot depend on it. The locale name is filled in only for the
    // name sort, whose collation order changes with the language. A new filter or sort that reads
    // other data must add it to this key.
    return {captures, filter, sort,
            filterReadsKind(filter) || sort == CaptureSort::lastViewed ? all.metadataVersion() : 0,
            sort == CaptureSort::name ? Localization::shared().locale().name() : QString()};
}

} // namespace

QList<Capture> LibraryViewModel::filterAndSortCaptures(CaptureFilter filter, CaptureSort sort,
                                                       const QList<Capture> &captures) const
{
    CaptureColumns &all = columns();
    // The input list is part of the key, so two callers with different lists never receive each
    // other's result.
    CaptureColumns::SortedListKey key = sortedListKey(all, filter, sort, captures);
    if (const QList<Capture> *kept = all.sortedLists().find(key))
        return *kept;
    return all.sortedLists().insert(std::move(key), listFilteredAndSorted(filter, sort, captures));
}

bool LibraryViewModel::keepsSortedCaptures(CaptureFilter filter, CaptureSort sort, const QList<Capture> &captures) const
{
    CaptureColumns &all = columns();
    // Must build its key through sortedListKey just as filterAndSortCaptures does, or the answer
    // would not tell whether that call can return without sorting.
    return all.sortedLists().find(sortedListKey(all, filter, sort, captures)) != nullptr;
}

void LibraryViewModel::keepSortedCaptures(CaptureFilter filter, CaptureSort sort, const QList<Capture> &captures,
                                          quint64 metadataVersion, QList<Capture> sorted) const
{
    CaptureColumns &all = columns();
    // The result was sorted against the metadata of the version passed in. If the metadata has
    // moved on, keeping it would file old data under the new version, so it is dropped. This
    // applies to every sort, even those that read no metadata.
    if (metadataVersion != all.metadataVersion())
        return;
    CaptureColumns::SortedListKey key = sortedListKey(all, filter, sort, captures);
    // An entry that is already kept wins, and the list passed in is discarded.
    if (!all.sortedLists().find(key))
        all.sortedLists().insert(std::move(key), std::move(sorted));
}

quint64 LibraryViewModel::listMetadataVersion() const
{
    // Read this before sorting and pass it to keepSortedCaptures afterwards; that call compares it
    // with the version current by then.
    return columns().metadataVersion();
}

QList<Capture> LibraryViewModel::listFilteredAndSorted(CaptureFilter filter, CaptureSort sort,
                                                       const QList<Capture> &captures) const
{
    CaptureColumns &all = columns();
    // Two kinds of number are in play in this method: positions count within the captures
    // argument, while an index counts within the columns. They differ as soon as the argument is
    // not the full list, so each must be used only with its own container.
    std::vector<qsizetype> positions;
    positions.reserve(size_t(captures.size()));
    for (qsizetype position = 0; position < captures.size(); ++position) {
        const Capture &capture = captures[position];
        std::optional<CaptureKind> storedKind;
        if (filterReadsKind(filter)) {
            // A capture the columns do not know has a negative index, and its kind then comes from
            // the metadata store. Filters that do not read the kind skip both lookups.
            const qsizetype index = all.indexOf(capture);
            storedKind = index >= 0 ? all.storedKind(index) : metadata_->metadataFor(capture.id).kind;
        }
        if (matchesFilter(capture, filter, storedKind))
            positions.push_back(position);
    }

    // Sorts that need only the captures themselves end here. The two that need more, last viewed
    // and name, are handled below.
    if (CaptureListOrder::sortPositionsByCapture(positions, captures, sort))
        return capturesAtPositions(captures, positions);
    if (sort == CaptureSort::lastViewed) {
        // Captures never viewed get the earliest date as their key, so in the descending order
        // below they come after every viewed one.
        const double never = Date::distantPast().secondsSinceReferenceDate();
        std::vector<double> viewed;
        viewed.reserve(positions.size());
        for (qsizetype position : positions) {
            const Capture &capture = captures[position];
            const qsizetype index = all.indexOf(capture);
            if (index >= 0) {
                viewed.push_back(all.lastViewed(index));
            } else {
                const auto at = metadata_->metadataFor(capture.id).lastViewedAt;
                viewed.push_back(at ? at->secondsSinceReferenceDate() : never);
            }
        }
        // viewed runs parallel to positions: entry i is the key of positions[i], which is why the
        // loop above adds exactly one value per position on either branch.
        sortPositionsByKey(positions, viewed, [](double a, double b) { return a > b; });
        return capturesAtPositions(captures, positions);
    }
    // By name: captures from the model's lists sort by their prepared rank;
    // a capture from elsewhere (a copy renamed since the scan, say) makes the
    // whole sort compare collation keys.
    const std::vector<int> &ranks = all.nameRanks();
    std::vector<int> rankOf;
    rankOf.reserve(positions.size());
    for (qsizetype position : positions) {
        const Capture &capture = captures[position];
        const qsizetype index = all.indexOf(capture);
        // A rank belongs to the filename held in the columns, so a capture carrying another name
        // cannot use it. Ranks and collation keys cannot be mixed in one sort, so the first such
        // capture ends the loop.
        if (index < 0 || all.capture(index).filename != capture.filename)
            break;
        rankOf.push_back(ranks[size_t(index)]);
    }
    // A short rankOf is the sign that the loop stopped early. With 3 positions and a renamed
    // second capture it holds 1 rank, 1 differs from 3, and the whole list is sorted by collation.
    if (rankOf.size() == positions.size())
        sortPositionsByKey(positions, rankOf, [](int a, int b) { return a < b; });
    else
        CaptureListOrder::sortPositionsByCollation(positions, captures, all.nameCollator());
    return capturesAtPositions(captures, positions);
}

QList<Capture> LibraryViewModel::sortCaptures(const QList<Capture> &captures, CaptureSort sort) const
{
    // Going through the filter path means a plain sort shares its kept result with the same list
    // shown under the all filter.
    return filterAndSortCaptures(CaptureFilter::all, sort, captures);
}

// ---- Selection -----------------------------------------------------------------

QList<Capture> LibraryViewModel::selectedCaptures() const
{
    if (selectedCaptureIDs_.isEmpty())
        return {};
    // A few selected among many: found through the columns' index and put
    // in list order, rather than looking every listed capture up.
    if (selectedCaptureIDs_.size() * 8 < captures_.size() + desktopCaptures_.size())
        return presentCaptures(selectedCaptureIDs_.values());
    // Reached when the selection is at least an eighth of the listed captures: with 800 listed,
    // 100 selected give 800, which is not below 800. Both routes have to return the same captures
    // in the same order.
    return selectedCapturesShared().captures();
}

SelectedCaptures LibraryViewModel::selectedCapturesShared() const
{
    return {captures_, desktopCaptures_, selectedCaptureIDs_};
}

void LibraryViewModel::toggleSelection(const QString &id)
{
    QSet<QString> selection = selectedCaptureIDs_;
    // remove returns false when the id was not selected, which makes this the adding branch: the
    // id joins the set and becomes the primary selection.
    if (!selection.remove(id)) {
        selection.insert(id);
        setSelectedCaptureIDs(selection);
        setPrimarySelectionID(id);
        return;
    }
    setSelectedCaptureIDs(selection);
    // Taking out another capture leaves the primary alone. Taking out the primary passes the role
    // to one of the remaining ids; a QSet has no order, so which one is arbitrary.
    if (primarySelectionID_ == id)
        setPrimarySelectionID(selection.isEmpty() ? std::nullopt : std::optional<QString>(*selection.cbegin()));
}

void LibraryViewModel::extendSelection(const QString &id, const QList<Capture> &visible)
{
    if (primarySelectionID_ && !visible.isEmpty()) {
        const auto positionOf = [&](const QString &wanted) {
            const auto found = std::find_if(visible.cbegin(), visible.cend(),
                                            [&](const Capture &capture) { return capture.id == wanted; });
            return found == visible.cend() ? qsizetype(-1) : qsizetype(found - visible.cbegin());
        };
        // The primary selection is the anchor. Both it and the clicked capture must be in the
        // visible list; if either is missing, for instance because a filter hides the anchor, the
        // click selects just the one capture below.
        const qsizetype anchor = positionOf(*primarySelectionID_);
        const qsizetype clicked = anchor < 0 ? -1 : positionOf(id);
        if (anchor >= 0 && clicked >= 0) {
            // The range replaces the selection; the anchor stays, so the
            // next Shift-click pivots around it again.
            QSet<QString> range;
            // Both ends are included, hence the + 1: with the anchor at 7 and a click at 3,
            // positions 3 to 7 give 5 ids. The direction of the click makes no difference.
            range.reserve(std::abs(clicked - anchor) + 1);
            for (qsizetype position = std::min(anchor, clicked); position <= std::max(anchor, clicked); ++position)
                range.insert(visible[position].id);
            setSelectedCaptureIDs(range);
            return;
        }
    }
    setSelectedCaptureIDs({id});
    setPrimarySelectionID(id);
}

void LibraryViewModel::selectAllVisible(const QList<Capture> &visible)
{
    selectAllVisible(visible, captureIDs(visible));
}

// visibleIDs must be the ids of exactly the captures in visible. Callers that already have the set
// use this overload to avoid building it again; the list is still needed for its order.
void LibraryViewModel::selectAllVisible(const QList<Capture> &visible, const QSet<QString> &visibleIDs)
{
    setSelectedCaptureIDs(visibleIDs);
    // A primary that is still visible stays, so the anchor for the next range does not jump.
    // Otherwise the first visible capture takes over, or none if the list is empty.
    if (primarySelectionID_ && visibleIDs.contains(*primarySelectionID_))
        return;
    setPrimarySelectionID(visible.isEmpty() ? std::nullopt : std::optional<QString>(visible.first().id));
}

void LibraryViewModel::setSelection(const QSet<QString> &ids)
{
    // Has to be worked out before the selection is replaced below, since it compares the new ids
    // with the old set. When several ids are new, the set's order decides which is found.
    std::optional<QString> firstAdded;
    for (const QString &id : ids) {
        if (!selectedCaptureIDs_.contains(id)) {
            firstAdded = id;
            break;
        }
    }
    setSelectedCaptureIDs(ids);
    // A newly added id takes the primary role even if the old primary is still selected. From {a,
    // b} with primary a, setting {a, b, c} makes c primary, while setting {a} leaves a in place.
    if (primarySelectionID_ && ids.contains(*primarySelectionID_) && !firstAdded)
        return;
    if (firstAdded)
        setPrimarySelectionID(firstAdded);
    else
        setPrimarySelectionID(ids.isEmpty() ? std::nullopt : std::optional<QString>(*ids.cbegin()));
}

// ---- Counts ----------------------------------------------------------------------

int LibraryViewModel::recentCaptures() const
{
    const CaptureColumns &all = columns();
    // Counts with the same limit and strict comparison as the recents case of sidebarItemIndexes,
    // over library and Desktop captures alike, without building a list.
    const double since = clock_->now().addingSeconds(-recentSeconds).secondsSinceReferenceDate();
    int count = 0;
    for (qsizetype index = 0; index < all.size(); ++index)
        count += all.date(index) > since ? 1 : 0;
    return count;
}

int LibraryViewModel::favouriteCaptures() const
{
    // Covers the Desktop captures too, as the favorites list does.
    const CaptureColumns &all = columns();
    int count = 0;
    for (qsizetype index = 0; index < all.size(); ++index)
        count += all.isFavorite(index) ? 1 : 0;
    return count;
}

int LibraryViewModel::presentMembers(const CaptureCollection &collection) const
{
    const CaptureColumns &all = columns();
    // Members whose path is in neither capture list are left out, so the number can be lower than
    // the size of the collection.
    return int(std::count_if(collection.members.cbegin(), collection.members.cend(),
                             [&](const CaptureCollection::Member &member) { return all.indexOfID(member.path) >= 0; }));
}

// ---- Texts -------------------------------------------------------------------------

QString LibraryViewModel::locationName(const Capture &capture) const
{
    const QUrl stored(metadata_->metadataFor(capture.id).sourceURL);
    // The first source that yields a name wins: the stored URL, the download URL, the Desktop, the
    // project, then the library folder. A URL without a host, such as a local file URL, falls
    // through to the next one.
    if (stored.isValid() && !stored.host().isEmpty())
        return stored.host();
    if (capture.downloadedFrom && !capture.downloadedFrom->host().isEmpty())
        return capture.downloadedFrom->host();
    if (capture.source == CaptureSource::desktop)
        return localizeWithDefault(QStringLiteral("DesktopFolder"), QStringLiteral("Desktop"));
    if (capture.projectName)
        return *capture.projectName;
    return localize(QStringLiteral("Glimora folder"));
}

QString LibraryViewModel::sidebarTitle(const std::optional<SidebarItem> &item) const
{
    if (!item)
        return localize(QStringLiteral("All Captures"));
    switch (item->kind()) {
    case SidebarItem::Case::allCaptures:
        return localize(QStringLiteral("All Captures"));
    case SidebarItem::Case::recents:
        return localize(QStringLiteral("Recents"));
    case SidebarItem::Case::favorites:
        return localize(QStringLiteral("Favorites"));
    case SidebarItem::Case::desktopScreenshots:
        return localize(QStringLiteral("Desktop Screenshots"));
    case SidebarItem::Case::projects:
        return localize(QStringLiteral("Projects"));
    case SidebarItem::Case::collections:
        return localize(QStringLiteral("Collections"));
    case SidebarItem::Case::project:
        return item->projectName().value_or(QString());
    case SidebarItem::Case::collection: {
        const auto collection = collectionStore_->collectionWithID(item->collectionID().value_or(QUuid()));
        // A collection that has been deleted while still selected gets a generic title;
        // sidebarSubtitle returns an empty text for it.
        return collection ? collection->name : localize(QStringLiteral("Collection"));
    }
    case SidebarItem::Case::smart:
        return localize(QStringLiteral("Smart"));
    case SidebarItem::Case::source:
        return sourceDisplayName(item->sourceKey().value_or(SourceKey::unknown()));
    }
    // Every case above returns, so only a kind outside the listed ones gets here.
    return {};
}

QString LibraryViewModel::sidebarSubtitle(const std::optional<SidebarItem> &item) const
{
    if (!item)
        return localize(QStringLiteral("Every screenshot and PDF in your Glimora folder."));
    switch (item->kind()) {
    case SidebarItem::Case::allCaptures:
        return localize(QStringLiteral("Every screenshot and PDF in your Glimora folder."));
    case SidebarItem::Case::recents:
        return localize(QStringLiteral("Captures from the last 7 days."));
    case SidebarItem::Case::favorites:
        return localize(QStringLiteral("Captures you’ve starred."));
    case SidebarItem::Case::desktopScreenshots:
        return desktopSubtitle();
    case SidebarItem::Case::projects:
        // The counts are cast to qlonglong to fit the %lld placeholder, whatever integer type
        // size() returns.
        return localize(QStringLiteral("%lld Projects"), {qlonglong(projects_.size())});
    case SidebarItem::Case::collections:
        return localize(QStringLiteral("%lld Collections"), {qlonglong(collectionStore_->collections().size())});
    case SidebarItem::Case::project:
        return localize(QStringLiteral("Captures in the “%@” folder."), {item->projectName().value_or(QString())});
    case SidebarItem::Case::collection: {
        const auto collection = collectionStore_->collectionWithID(item->collectionID().value_or(QUuid()));
        if (!collection)
            return {};
        // Shows the members that are present, so the subtitle agrees with the captures listed
        // beneath it rather than with the stored membership.
        return localize(QStringLiteral("%lld captures"), {qlonglong(presentMembers(*collection))});
    }
    case SidebarItem::Case::smart:
        return smartSectionSubtitle(item->smartSection().value_or(SmartSection::unorganised));
    case SidebarItem::Case::source:
        return sourceSubtitle(item->sourceKey().value_or(SourceKey::unknown()));
    }
    return {};
}

QString LibraryViewModel::desktopSubtitle() const
{
    switch (desktopConnection_.kind()) {
    case DesktopConnection::Case::connected:
        return localize(QStringLiteral("Screenshots on your Desktop, indexed where they are. Nothing has been moved."));
    case DesktopConnection::Case::needsReconnect:
        return localize(QStringLiteral("Glimora Pro can no longer open this folder."));
    // Leaves the switch to share the invitation to connect with any kind not named above.
    case DesktopConnection::Case::disconnected:
        break;
    }
    return localize(QStringLiteral("Connect your Desktop to find screenshots macOS saved there."));
}

} // namespace glimora
