/*
 * Holds one row per capture, the library's captures first and the Desktop's after them, and keeps
 * several columns that share this row number: ids, dates, metadata, search texts, name ranks and
 * source hosts. `update` is the entry point and has to run after the lists or the records change;
 * it tells a changed list by its storage and then rebuilds the rows or patches the metadata. The
 * library's part can be built beforehand by `PreparedLibraryColumns::build` and handed over with
 * `prepare`, to be taken up by the next rebuild that it fits. Search texts, ranks, hosts and
 * source keys are worked out at first use and dropped when something they read changes.
 */
#include "library/capture_columns.h"

#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "library/capture_search_fields.h"
#include "library/capture_source_host.h"
#include "library/free_on_worker.h"
#include "library/new_captures.h"
#include "model/capture_date.h"
#include "model/normalized_host.h"
#include "services/metadata_store.h"

#include <QCollatorSortKey>
#include <algorithm>

namespace glimora {

namespace {

// Ends each search text, so that a match never runs from one text into the
// next; a needle holding it is searched field by field instead.
constexpr QChar searchSeparator = QChar(u'\0');

// Where the folded needle starts in `haystack` at or after `from`, else -1:
// the first character is found with the vectorised character search, the
// rest compared in place.
qsizetype findFolded(QStringView haystack, QStringView needle, qsizetype from)
{
    // Negative when the haystack is shorter than the needle, so the loop is skipped and the result
    // is -1. With 5 characters and a needle of 3, the last possible start is 2. The needle must
    // not be empty, since its first character is read next.
    const qsizetype lastStart = haystack.size() - needle.size();
    const QChar first = needle.front();
    const QStringView tail = needle.sliced(1);
    while (from <= lastStart) {
        const qsizetype at = haystack.indexOf(first, from);
        // A first character found past the last start has too little text after it; this check
        // also keeps the slice below within the haystack.
        if (at < 0 || at > lastStart)
            return -1;
        if (haystack.sliced(at + 1, tail.size()) == tail)
            return at;
        // Steps on by one character, not by the needle's length, so overlapping candidates are
        // tried: "aab" in "aaab" fails at 0 and is found at 1.
        from = at + 1;
    }
    return -1;
}

} // namespace

CaptureColumns::CaptureColumns(const MetadataStore &metadata)
    : metadata_(metadata)
{
    // The signal sets a flag and nothing more, so a burst of record changes costs one patch at the
    // next `update`.
    metadataConnection_ = QObject::connect(&metadata, &MetadataStore::entriesChanged, &metadata,
                                           [this] { metadataStale_ = true; });
}

CaptureColumns::~CaptureColumns()
{
    // The connection's context object is the store, which may outlive these columns, while its
    // lambda captures `this`.
    QObject::disconnect(metadataConnection_);
}

// Works from its arguments alone and touches no `CaptureColumns`, which lets it run away from the
// GUI thread. The result keeps `replaced` as well, so that its answers are later used against that
// very list and no other.
PreparedLibraryColumns PreparedLibraryColumns::build(const QList<Capture> &library,
                                                     const MetadataFileContents::Entries &entries,
                                                     const QList<Capture> &replaced)
{
    PreparedLibraryColumns prepared;
    prepared.replaced = replaced;
    prepared.newCaptureCount = countNewCaptures(replaced, library);
    // The full comparison of the lists is skipped as soon as a new capture was counted.
    prepared.equalsReplaced = prepared.newCaptureCount == 0 && library == replaced;
    prepared.index = CaptureIndex::of(library);
    prepared.entries = entries;
    // Reads the copy of the records that travels with the result: `patchMetadataColumns` later
    // compares the store with exactly the records these columns were built from.
    prepared.metadata.extend(prepared.index.pointers, prepared.entries);
    return prepared;
}

void CaptureColumns::update(const QList<Capture> &library, const QList<Capture> &desktop)
{
    if (!library.isSharedWith(library_) || !desktop.isSharedWith(desktop_)) {
        // The order matters: the rows are rebuilt first, and that returns true when prepared
        // metadata columns came with them. Those show the records as they were at preparation, so
        // a patch brings them up to date; without them, or when the patch gives up, the metadata
        // is read afresh for all rows.
        if (!rebuildCaptureColumns(library, desktop) || !patchMetadataColumns())
            rebuildMetadataColumns();
        return;
    }
    if (metadataStale_ && !patchMetadataColumns())
        rebuildMetadataColumns();
}

void CaptureColumns::prepare(std::optional<PreparedLibraryColumns> library)
{
    // Columns prepared for a list that no one read since are freed on a
    // worker.
    if (prepared_)
        freeOnWorker(std::exchange(prepared_, std::nullopt));
    // Kept until `rebuildCaptureColumns` takes it or drops it; passing nothing just discards what
    // was prepared before.
    prepared_ = std::move(library);
}

// Once the columns stand for this list, `update` sees no change and would not take the prepared
// ones, which would go on holding their memory.
void CaptureColumns::discardPreparedIfBuiltFor(const QList<Capture> &library)
{
    if (prepared_ && library.isSharedWith(library_) && library.size() == library_.size())
        freeOnWorker(std::exchange(prepared_, std::nullopt));
}

// Gives the prepared columns if they were built for `library` and compared with the list that is
// still installed, else null.
const PreparedLibraryColumns *CaptureColumns::preparedAgainst(const QList<Capture> &library,
                                                              const QList<Capture> &installed) const
{
    if (!prepared_ || !prepared_->index.describes(library))
        return nullptr;
    // Comparing address and size stands in for comparing contents. `replaced` holds a reference to
    // its storage, so the address cannot pass to another list meanwhile, and a change to the
    // installed list moves that one to new storage.
    const QList<Capture> &replaced = prepared_->replaced;
    if (replaced.size() != installed.size() || replaced.constData() != installed.constData())
        return nullptr;
    return &*prepared_;
}

// An empty result means that the count is not known, not that there are no new captures.
std::optional<int> CaptureColumns::preparedNewCaptureCount(const QList<Capture> &library,
                                                           const QList<Capture> &installed) const
{
    const PreparedLibraryColumns *prepared = preparedAgainst(library, installed);
    return prepared ? std::optional(prepared->newCaptureCount) : std::nullopt;
}

// Test the optional before its value: empty means that these two lists were not compared, while a
// held false means that they differ.
std::optional<bool> CaptureColumns::preparedEqualsInstalled(const QList<Capture> &library,
                                                            const QList<Capture> &installed) const
{
    const PreparedLibraryColumns *prepared = preparedAgainst(library, installed);
    return prepared ? std::optional(prepared->equalsReplaced) : std::nullopt;
}

// Takes over metadata columns worked out elsewhere from `entries`. They are ignored unless both
// lists are still the ones the rows stand for, as the columns are matched by row number alone.
void CaptureColumns::adoptMetadataColumns(const QList<Capture> &library, const QList<Capture> &desktop,
                                          MetadataColumns columns, const MetadataFileContents::Entries &entries)
{
    if (!library.isSharedWith(library_) || library.size() != library_.size() || !desktop.isSharedWith(desktop_)
        || desktop.size() != desktop_.size() || columns.size() != captures_.size())
        return;
    ++metadataVersion_;
    metadataColumns_ = std::move(columns);
    builtEntries_ = entries;
    // Stays stale on purpose: the store may have moved on since `entries` was taken. The next
    // `update` patches the difference, and shards that are still shared cost next to nothing.
    metadataStale_ = true;
    clearMetadataDerived();
}

// Follows captures whose ids changed while every row kept its place, so the indexes are corrected
// in place instead of being rebuilt. `rows` are row numbers over both lists.
void CaptureColumns::followRekeyedRows(const QList<Capture> &libraryBefore, const QList<Capture> &desktopBefore,
                                       const QList<Capture> &library, const QList<Capture> &desktop,
                                       const std::vector<qsizetype> &rows)
{
    if (!libraryBefore.isSharedWith(library_) || libraryBefore.size() != library_.size()
        || !desktopBefore.isSharedWith(desktop_) || desktopBefore.size() != desktop_.size()
        || library.size() != library_.size() || desktop.size() != desktop_.size() || hasRepeatedIDs_)
        return; // the next update rebuilds
    // All old ids go before any new one is added. If row 3 takes the id that row 5 gives up,
    // inserting at once would look like a repeated id. This must also run before `library_` is
    // replaced, because `old` is read through pointers into the lists held so far.
    for (qsizetype row : rows) {
        const Capture &old = *captures_[size_t(row)];
        // An entry is removed only if it belongs to this row.
        if (indexOfID_.value(old.id, -1) == row)
            indexOfID_.remove(old.id);
        if (indexOfIDStorage_.value(old.id.constData(), -1) == row)
            indexOfIDStorage_.remove(old.id.constData());
    }
    // Every row's capture is the new lists' copy; the copies share their
    // ids' characters with the old ones, so the storage index still holds.
    library_ = library;
    desktop_ = desktop;
    size_t at = 0;
    // Iterated as const because a mutable loop could detach the list: the pointers would then lead
    // into a private copy, and `update` would no longer find the storage shared. The library goes
    // first, as in the other columns.
    for (const Capture &capture : std::as_const(library_))
        captures_[at++] = &capture;
    for (const Capture &capture : std::as_const(desktop_))
        captures_[at++] = &capture;
    for (qsizetype row : rows) {
        const Capture &moved = *captures_[size_t(row)];
        if (indexOfID_.contains(moved.id)) {
            // Two rows with one id: only a rebuild indexes them right.
            library_ = {};
            return;
        }
        indexOfID_.insert(moved.id, row);
        indexOfIDStorage_.insert(moved.id.constData(), row);
    }
    // A file's name and place changed; its dates, size and hosts did not.
    visibleLists_.clear();
    sortedLists_.clear();
    // An empty vector no longer has the size of `captures_`, which is how `nameRanks` knows that
    // it must rank again.
    nameRanks_.clear();
    fileSearchTexts_.clear();
    // The records moved with the files: the next update patches their rows.
    metadataStale_ = true;
    ++metadataVersion_;
}

// Puts the rows of both new lists in place and returns whether prepared metadata columns came with
// them. After false the metadata columns still belong to the old rows, and the caller has to
// rebuild them.
bool CaptureColumns::rebuildCaptureColumns(const QList<Capture> &library, const QList<Capture> &desktop)
{
    // What the columns held for the old lists (and the columns prepared for
    // the new one) holds tens of thousands of captures, strings and index
    // entries, and may hold the old lists' last reference: freed on a
    // worker, as the model frees the lists it replaces.
    struct Replaced {
        QList<Capture> library;
        QList<Capture> desktop;
        std::optional<PreparedLibraryColumns> prepared;
        std::vector<const Capture *> captures;
        QHash<QString, qsizetype> indexOfID;
        QHash<const QChar *, qsizetype> indexOfIDStorage;
        QHash<QString, qsizetype> lastIndexOfRepeatedID;
        std::vector<double> dates;
        MetadataFileContents::Entries entries;
        MetadataColumns metadata;
        std::vector<int> nameRanks;
        SearchTexts fileSearchTexts;
        std::vector<std::optional<QString>> fileHosts;
        std::vector<std::optional<QString>> sourceHosts;
    } replaced;
    // Kept results hold the old lists' captures.
    visibleLists_.clear();
    sortedLists_.clear();
    replaced.library = std::exchange(library_, library);
    replaced.desktop = std::exchange(desktop_, desktop);
    libraryCount_ = library_.size();
    const size_t count = size_t(library_.size() + desktop_.size());

    // The library's part comes prepared off the GUI thread when it can.
    const bool isPrepared = prepared_ && prepared_->index.describes(library_);
    CaptureIndex index;
    if (isPrepared) {
        index = std::move(prepared_->index);
        // The Desktop's rows read the same copy of the records as the
        // library's, so that one patch brings them all up to date.
        replaced.metadata = std::exchange(metadataColumns_, std::move(prepared_->metadata));
        // With the prepared records as the base, the patch that follows finds what the store
        // changed since the preparation.
        replaced.entries = std::exchange(builtEntries_, std::move(prepared_->entries));
    } else {
        index = CaptureIndex::of(library_);
    }
    // Dropped even when it did not fit this list.
    replaced.prepared = std::exchange(prepared_, std::nullopt);
    index.pointers.reserve(count);
    index.dates.reserve(count);
    // Desktop rows follow the library's: with 3 library captures, the first Desktop capture is row
    // 3.
    for (const Capture &capture : std::as_const(desktop_))
        index.append(capture);
    // Needs the pointers of all rows, so it comes after the Desktop's were appended and before
    // they are moved into `captures_`.
    if (isPrepared)
        metadataColumns_.extend(index.pointers, builtEntries_);
    replaced.captures = std::exchange(captures_, std::move(index.pointers));
    replaced.dates = std::exchange(dates_, std::move(index.dates));
    replaced.indexOfID = std::exchange(indexOfID_, std::move(index.indexOfID));
    replaced.indexOfIDStorage = std::exchange(indexOfIDStorage_, std::move(index.indexOfIDStorage));
    replaced.lastIndexOfRepeatedID = std::exchange(lastIndexOfRepeatedID_, std::move(index.lastIndexOfRepeatedID));
    hasRepeatedIDs_ = index.hasRepeatedIDs;

    replaced.nameRanks = std::exchange(nameRanks_, {});
    replaced.fileSearchTexts = std::exchange(fileSearchTexts_, {});
    hasFileHosts_ = false;
    replaced.fileHosts = std::exchange(fileHosts_, {});
    hasSourceHosts_ = false;
    replaced.sourceHosts = std::exchange(sourceHosts_, {});
    // Without prepared columns, `rebuildMetadataColumns` does both of these.
    if (isPrepared) {
        ++metadataVersion_;
        clearMetadataDerived();
    }
    // Comes last, when no member leads into the old lists any more.
    freeOnWorker(std::move(replaced));
    return isPrepared;
}

// Brings the metadata columns up to date by looking for records that differ between
// `builtEntries_` and the store. Returns false, with nothing changed, when a full rebuild is
// needed or cheaper.
bool CaptureColumns::patchMetadataColumns()
{
    // The id index gives one row per id, so with repeated ids the other rows would keep their old
    // record. A differing size means that the columns belong to other rows.
    if (hasRepeatedIDs_ || metadataColumns_.size() != captures_.size())
        return false;
    using Entries = MetadataFileContents::Entries;
    const Entries &entries = metadata_.entries();
    // More changed records than this are cheaper to take in one pass.
    const qsizetype limit = qsizetype(captures_.size()) / 16 + 16;
    // A null `before` is an added record, a null `after` a removed one. Both point into the two
    // versions of the records, which must stay in place until the changes are applied.
    struct Change {
        QString id;
        const CaptureMetadata *before;
        const CaptureMetadata *after;
    };
    std::vector<Change> changes;
    for (int shard = 0; shard < Entries::shardCount; ++shard) {
        const auto &now = entries.shard(shard);
        const auto &then = builtEntries_.shard(shard);
        if (now.isSharedWith(then))
            continue;
        // A shard is small (the records spread over all of them), so
        // comparing one record by record is cheap; a record the two versions
        // still share is the same one.
        for (auto record = now.cbegin(); record != now.cend(); ++record) {
            const auto old = then.constFind(record.key());
            if (old == then.cend())
                changes.push_back({ record.key(), nullptr, &record.value() });
            else if (&old.value() != &record.value() && !(old.value() == record.value()))
                changes.push_back({ record.key(), &old.value(), &record.value() });
        }
        // The pass above goes over present records and cannot meet a removed one.
        for (auto record = then.cbegin(); record != then.cend(); ++record) {
            if (!now.contains(record.key()))
                changes.push_back({ record.key(), &record.value(), nullptr });
        }
        // Checked before any row is written, so giving up leaves the columns whole. With 32,000
        // captures the limit is 32,000 / 16 + 16 = 2,016 changes.
        if (qsizetype(changes.size()) > limit)
            return false;
    }

    bool searchTextsChanged = false;
    bool sourcesChanged = false;
    for (const Change &change : changes) {
        static const CaptureMetadata empty;
        // A missing record counts as an empty one, so adding a record with neither source URL nor
        // tags keeps the search texts.
        const CaptureMetadata &before = change.before ? *change.before : empty;
        const CaptureMetadata &after = change.after ? *change.after : empty;
        searchTextsChanged = searchTextsChanged || before.sourceURL != after.sourceURL || before.tags != after.tags;
        sourcesChanged = sourcesChanged || before.sourceURL != after.sourceURL;
        const qsizetype index = indexOfID(change.id);
        // The record belongs to no capture in either list.
        if (index < 0)
            continue;
        metadataColumns_.setRow(size_t(index), change.after);
        if (hasSourceHosts_ && before.sourceURL != after.sourceURL)
            sourceHosts_[size_t(index)] = storedOrFileHost(size_t(index), change.after);
    }
    // Not earlier, since the `before` pointers lead into the records replaced here.
    builtEntries_ = entries;
    metadataStale_ = false;
    if (!changes.empty())
        ++metadataVersion_;
    if (searchTextsChanged)
        metadataSearchTexts_.clear();
    // Hosts were corrected row by row above, but one changed source can add a key or leave one
    // without rows, so the numbered keys are dropped whole.
    if (sourcesChanged) {
        hasSourceKeys_ = false;
        sourceKeyIndexes_.clear();
        sourceKeys_.clear();
    }
    return true;
}

void CaptureColumns::rebuildMetadataColumns()
{
    metadataStale_ = false;
    ++metadataVersion_;
    const MetadataStore::Entries &entries = metadata_.entries();
    // A shared copy: shards the store leaves alone stay shared with it, which lets the next patch
    // skip them.
    builtEntries_ = entries;
    metadataColumns_ = {};
    metadataColumns_.extend(captures_, entries);
    clearMetadataDerived();
}

// Drops what was derived from the records. File hosts and file search texts come from the captures
// alone and stay.
void CaptureColumns::clearMetadataDerived()
{
    metadataSearchTexts_.clear();
    hasSourceKeys_ = false;
    sourceKeyIndexes_.clear();
    hasSourceHosts_ = false;
    // A string per capture: freed on a worker.
    if (!sourceHosts_.empty() || !sourceKeys_.isEmpty())
        freeOnWorker(std::pair(std::exchange(sourceHosts_, {}), std::exchange(sourceKeys_, {})));
}

// Looks first for the address of the id's characters, which copies of a capture share, and so
// avoids hashing the text. An equal id with storage of its own is found by its text. The lists
// keep the indexed ids alive, so an address cannot be reused for another id.
qsizetype CaptureColumns::indexOf(const Capture &capture) const
{
    const auto shared = indexOfIDStorage_.constFind(capture.id.constData());
    if (shared != indexOfIDStorage_.cend())
        return *shared;
    return indexOfID(capture.id);
}

qsizetype CaptureColumns::indexOfID(const QString &id) const
{
    return indexOfID_.value(id, -1);
}

// Differs from `indexOfID` only for repeated ids; an id without an entry of its own there has the
// same answer from both.
qsizetype CaptureColumns::lastIndexOfID(const QString &id) const
{
    if (hasRepeatedIDs_) {
        if (const auto last = lastIndexOfRepeatedID_.constFind(id); last != lastIndexOfRepeatedID_.cend())
            return *last;
    }
    return indexOfID(id);
}

// ---- Search ----------------------------------------------------------------

bool CaptureColumns::canSearchFor(QStringView foldedNeedle)
{
    // `matchesSearch` and `markSearchMatches` do not check this themselves, so it has to be asked
    // first: an empty needle has no first character to look for, and one with the separator could
    // match across two fields.
    return !foldedNeedle.isEmpty() && !foldedNeedle.contains(searchSeparator);
}

void CaptureColumns::SearchTexts::clear()
{
    isBuilt = false;
    texts.clear();
    offsets.clear();
}

void CaptureColumns::SearchTexts::append(const QStringList &fields)
{
    // Row i's texts run from offset i to offset i + 1. If row 0 has the folded fields "ab" and "c"
    // and row 1 has none, the text is 5 characters long with its separators, and the offsets after
    // `finish` are 0, 5, 5.
    offsets.push_back(texts.size());
    for (const QString &field : fields) {
        appendCaseFoldedForSearch(texts, field);
        texts += searchSeparator;
    }
}

void CaptureColumns::SearchTexts::finish()
{
    // The closing offset gives the last row an end; `matches` and `mark` both read one offset past
    // the row.
    offsets.push_back(texts.size());
    texts.squeeze();
    isBuilt = true;
}

bool CaptureColumns::SearchTexts::matches(qsizetype index, QStringView foldedNeedle) const
{
    const qsizetype begin = offsets[size_t(index)];
    return findFolded(QStringView(texts).mid(begin, offsets[size_t(index) + 1] - begin), foldedNeedle, 0) >= 0;
}

// Searches the texts of all rows in one go and sets the flag of each row that has a match, leaving
// the other flags as they are.
void CaptureColumns::SearchTexts::mark(QStringView foldedNeedle, std::vector<char> &matched) const
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = findFolded(texts, foldedNeedle, from);
        if (at < 0)
            return;
        // The capture whose texts hold the match; the search goes on after them.
        const auto next = std::upper_bound(offsets.cbegin(), offsets.cend(), at);
        // The first offset beyond the match ends its row. With offsets 0, 5, 5, 9 and a match at
        // 6, that is the fourth offset, so row 2 is marked and the empty row 1 is passed over. A
        // match lies before the closing offset, so there is such an offset.
        matched[size_t(next - offsets.cbegin() - 1)] = 1;
        // One match is enough for a row, so the rest of its texts is skipped.
        from = *next;
    }
}

CaptureColumns::SearchTexts CaptureColumns::fileSearchTextsOf(const std::vector<const Capture *> &captures)
{
    SearchTexts built;
    // A rough guess of 64 characters per capture to save regrowing; `finish` gives back what is
    // left over.
    built.texts.reserve(qsizetype(captures.size()) * 64);
    built.offsets.reserve(captures.size() + 1);
    for (const Capture *capture : captures)
        built.append(fileSearchFields(*capture));
    built.finish();
    return built;
}

CaptureColumns::SearchTexts CaptureColumns::metadataSearchTextsOf(const std::vector<const Capture *> &captures,
                                                                 const MetadataFileContents::Entries &entries)
{
    // Most captures have no stored source URL or tag: theirs are empty.
    SearchTexts built;
    built.offsets.reserve(captures.size() + 1);
    for (const Capture *capture : captures) {
        const auto found = entries.constFind(capture->id);
        const bool hasTexts = found != entries.cend() && (!found->sourceURL.isEmpty() || !found->tags.isEmpty());
        // A capture without texts is still appended, as each row needs its offset.
        built.append(hasTexts ? metadataSearchFields(*found) : QStringList());
    }
    built.finish();
    return built;
}

// The two halves are built separately, so that a changed tag does not cost folding all the file
// texts again.
void CaptureColumns::buildSearchTexts()
{
    if (!fileSearchTexts_.isBuilt)
        fileSearchTexts_ = fileSearchTextsOf(captures_);
    if (!metadataSearchTexts_.isBuilt)
        metadataSearchTexts_ = metadataSearchTextsOf(captures_, metadata_.entries());
}

bool CaptureColumns::matchesSearch(qsizetype index, QStringView foldedNeedle)
{
    buildSearchTexts();
    return fileSearchTexts_.matches(index, foldedNeedle) || metadataSearchTexts_.matches(index, foldedNeedle);
}

void CaptureColumns::markSearchMatches(QStringView foldedNeedle, std::vector<char> &matched)
{
    buildSearchTexts();
    // Sized and cleared once, before both passes: each adds its marks, so a row matching in either
    // half is marked.
    matched.assign(captures_.size(), 0);
    fileSearchTexts_.mark(foldedNeedle, matched);
    metadataSearchTexts_.mark(foldedNeedle, matched);
}

// ---- Names -----------------------------------------------------------------

const QCollator &CaptureColumns::nameCollator()
{
    const QLocale locale = Localization::shared().locale();
    // Ranks hold for one locale's order, so a change of language drops them along with the
    // collator.
    if (!nameLocale_ || *nameLocale_ != locale) {
        nameLocale_ = locale;
        nameCollator_ = fileManagerNameCollator(locale);
        nameRanks_.clear();
    }
    return *nameCollator_;
}

const std::vector<int> &CaptureColumns::nameRanks()
{
    // Comes before the size check because it empties `nameRanks_` when the locale changed.
    const QCollator &collator = nameCollator();
    if (nameRanks_.size() != captures_.size()) {
        // Each name is turned into a sort key once, which makes the many comparisons of the sort
        // cheap.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(captures_.size());
        for (const Capture *capture : captures_)
            keys.push_back(collator.sortKey(capture->filename));
        std::vector<int> order(keys.size());
        for (size_t index = 0; index < order.size(); ++index)
            order[index] = int(index);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        nameRanks_.assign(keys.size(), 0);
        // Names that compare equal get the same rank, so their order after the sort does not
        // matter. The names b, a, a in rows 0 to 2 get the ranks 1, 0, 0.
        int rank = 0;
        for (size_t place = 1; place < order.size(); ++place) {
            if (keys[size_t(order[place - 1])].compare(keys[size_t(order[place])]) != 0)
                ++rank;
            nameRanks_[size_t(order[place])] = rank;
        }
    }
    return nameRanks_;
}

// ---- Sources ---------------------------------------------------------------

const std::optional<QString> &CaptureColumns::hostOfSourceURL(const QString &text)
{
    // The reference returned leads into the memo, and a later call may insert or clear: copy the
    // host before asking for another. With 1,000 captures the memo is emptied once it holds more
    // than 5,024 texts.
    auto found = hostOfSourceURL_.find(text);
    if (found == hostOfSourceURL_.end()) {
        // Host names are a pure function of the text; the memo only grows
        // with the distinct texts ever stored, but is dropped when large.
        if (hostOfSourceURL_.size() > 4 * qsizetype(captures_.size()) + 1024)
            hostOfSourceURL_.clear();
        // A text without a host is remembered too, as an empty optional.
        found = hostOfSourceURL_.insert(text, normalizedHost(text));
    }
    return *found;
}

void CaptureColumns::buildFileHosts()
{
    if (hasFileHosts_)
        return;
    hasFileHosts_ = true;
    fileHosts_.clear();
    fileHosts_.reserve(captures_.size());
    for (const Capture *capture : captures_)
        fileHosts_.push_back(fileSourceHost(*capture));
}

// The host of the stored source URL wins; without a URL, or when it yields no host, the file's own
// host counts. `fileHosts_` must have been built before.
std::optional<QString> CaptureColumns::storedOrFileHost(size_t index, const CaptureMetadata *record)
{
    if (record && !record->sourceURL.isEmpty()) {
        if (const std::optional<QString> &stored = hostOfSourceURL(record->sourceURL))
            return stored;
    }
    return fileHosts_[index];
}

void CaptureColumns::buildSourceHosts()
{
    // `storedOrFileHost` reads these by row.
    buildFileHosts();
    hasSourceHosts_ = true;
    const MetadataStore::Entries &entries = metadata_.entries();
    sourceHosts_.clear();
    sourceHosts_.reserve(captures_.size());
    for (size_t index = 0; index < captures_.size(); ++index) {
        const auto found = entries.constFind(captures_[index]->id);
        sourceHosts_.push_back(storedOrFileHost(index, found == entries.cend() ? nullptr : &*found));
    }
}

const std::optional<QString> &CaptureColumns::sourceHost(qsizetype index)
{
    if (!hasSourceHosts_)
        buildSourceHosts();
    return sourceHosts_[size_t(index)];
}

// Gives each row the number of its source key, with equal keys sharing one number.
void CaptureColumns::buildSourceKeys()
{
    hasSourceKeys_ = true;
    buildFileHosts();

    sourceKeys_.clear();
    sourceKeyIndexes_.assign(captures_.size(), 0);
    QHash<SourceKey, int> indexOfKey;
    const MetadataStore::Entries &entries = metadata_.entries();
    for (size_t index = 0; index < captures_.size(); ++index) {
        const Capture &capture = *captures_[index];
        SourceKey key = SourceKey::unknown();
        // Desktop captures share one key whatever their source URL says, whereas `sourceHost`
        // still reports a host for them.
        if (capture.source == CaptureSource::desktop) {
            key = SourceKey::desktop();
        } else {
            const auto found = entries.constFind(capture.id);
            // The conditional makes a copy, which this reference keeps alive, so it does not
            // depend on the memo.
            const std::optional<QString> &storedHost =
                found == entries.cend() || found->sourceURL.isEmpty() ? std::nullopt : hostOfSourceURL(found->sourceURL);
            if (storedHost)
                key = SourceKey::host(*storedHost);
            else if (fileHosts_[index])
                key = SourceKey::host(*fileHosts_[index]);
        }
        auto known = indexOfKey.constFind(key);
        if (known == indexOfKey.cend()) {
            // The number is the key's position in `sourceKeys_`, so the size is read before the
            // key is appended. Rows with hosts a, b, a get the numbers 0, 1, 0.
            known = indexOfKey.insert(key, int(sourceKeys_.size()));
            sourceKeys_.append(key);
        }
        sourceKeyIndexes_[index] = *known;
    }
}

// The number is good for looking up `sourceKeys` until the sources or the rows change; after that
// keys may be numbered differently.
int CaptureColumns::sourceKeyIndex(qsizetype index)
{
    if (!hasSourceKeys_)
        buildSourceKeys();
    return sourceKeyIndexes_[size_t(index)];
}

// In the order in which the keys first turn up by row, not sorted.
const QList<SourceKey> &CaptureColumns::sourceKeys()
{
    if (!hasSourceKeys_)
        buildSourceKeys();
    return sourceKeys_;
}

} // namespace glimora
