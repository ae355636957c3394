#pragma once

#include "library/capture_index.h"
#include "library/capture_list_memo.h"
#include "library/metadata_columns.h"
#include "model/capture.h"
#include "model/capture_filter.h"
#include "model/capture_kind.h"
#include "model/capture_sort.h"
#include "model/sidebar_item.h"
#include "model/source_key.h"
#include "services/metadata_file_decoder.h"

#include <QCollator>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMetaObject>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace glimora {

class MetadataStore;

// The columns of a library list built ahead, off the GUI thread: the list's
// index and the metadata columns read from a copy of the records taken on
// the GUI thread (`entries`), which the adoption brings up to date. Beside
// them, how many captures of the list the one it is to replace (`replaced`,
// installed when the work started) lacks, so that installing it spares the
// GUI thread that count too.
struct PreparedLibraryColumns {
    CaptureIndex index;
    MetadataColumns metadata;
    MetadataFileContents::Entries entries;
    QList<Capture> replaced;
    int newCaptureCount = 0;
    // Whether the list equals `replaced` capture by capture.
    bool equalsReplaced = false;

    static PreparedLibraryColumns build(const QList<Capture> &library, const MetadataFileContents::Entries &entries,
                                        const QList<Capture> &replaced);
};

// Per-capture values of the combined capture list (library captures, then
// Desktop screenshots) that the list operations read on every redraw: the
// capture date, the favourite flag, the stored kind, the last-viewed time,
// the case-folded search texts, the name's collation key, the source key and
// the source host that rules match.
// They are kept while the lists and the metadata stay as they are, so that a
// keystroke in the search field or another sort order costs passes over plain
// arrays rather than a metadata lookup, a URL parse or a collation per
// capture. Every value equals what the direct computation from the capture
// and its metadata gives.
//
// `update` is called with the model's lists before each use: the lists are
// recognised by their shared storage, the metadata by the store's change
// signal. Each group of columns is built the first time it is read after a
// change. A metadata change patches only the rows of the records that
// changed: the columns keep the version of the records they were built from,
// whose shards the store copies when it changes them, so comparing the two
// versions shard by shard finds the changed records without a pass over
// every capture. GUI thread only.
class CaptureColumns {
public:
    explicit CaptureColumns(const MetadataStore &metadata);
    ~CaptureColumns();
    CaptureColumns(const CaptureColumns &) = delete;
    CaptureColumns &operator=(const CaptureColumns &) = delete;

    void update(const QList<Capture> &library, const QList<Capture> &desktop);
    // Columns of a library list built ahead, off the GUI thread: the next
    // update with that very list takes them instead of building them, and
    // patches only the metadata rows of records changed since.
    void prepare(std::optional<PreparedLibraryColumns> library);
    // Lets the prepared columns go when the columns already describe
    // `library`: a scan that found the installed list again (the very list,
    // or an equal one the model keeps) prepared them for a list no update
    // will bring, and they hold as much as the columns themselves.
    void discardPreparedIfBuiltFor(const QList<Capture> &library);
    // Metadata columns built off the GUI thread for these very lists from
    // `entries`, taken in place of the present ones when the columns
    // describe those lists (else nothing changes). The next update patches
    // only the records that differ between `entries` and the store's: a
    // batch that changes most records spares the GUI thread a rebuild.
    void adoptMetadataColumns(const QList<Capture> &library, const QList<Capture> &desktop, MetadataColumns columns,
                              const MetadataFileContents::Entries &entries);
    // The lists after captures were re-keyed in place (moved or renamed
    // files listed at their new paths): `rows` are their positions in the
    // combined list, which kept its order and size. Taken without a rebuild
    // when the columns describe `libraryBefore` and `desktopBefore`: only
    // those rows' ids and the values read from a file's name or place are
    // brought up to date, and the metadata rows follow at the next update.
    void followRekeyedRows(const QList<Capture> &libraryBefore, const QList<Capture> &desktopBefore,
                           const QList<Capture> &library, const QList<Capture> &desktop,
                           const std::vector<qsizetype> &rows);
    // How many captures of `library` the list `installed` lacks, when the
    // columns prepared for `library` were counted against that very list;
    // else nothing.
    std::optional<int> preparedNewCaptureCount(const QList<Capture> &library, const QList<Capture> &installed) const;
    // Whether `library` equals the list `installed` capture by capture, as
    // compared off the GUI thread; else nothing.
    std::optional<bool> preparedEqualsInstalled(const QList<Capture> &library, const QList<Capture> &installed) const;

    // Counted up by every change of the metadata columns, so that a kept
    // result can tell whether the metadata it read still holds.
    quint64 metadataVersion() const { return metadataVersion_; }

    // What a list of a sidebar item with a search depends on, besides the
    // lists (every kept result is dropped with them).
    struct VisibleListKey {
        std::optional<SidebarItem> item;
        QString needle;
        quint64 metadataVersion = 0;
        friend bool operator==(const VisibleListKey &, const VisibleListKey &) = default;
    };
    // What a filtered and sorted list depends on: the input list by its
    // storage, and the metadata version and the collation locale where the
    // filter or the sort reads them (else 0 and empty).
    struct SortedListKey {
        QList<Capture> input;
        CaptureFilter filter = CaptureFilter::all;
        CaptureSort sort = CaptureSort::newest;
        quint64 metadataVersion = 0;
        QString collationLocale;
        friend bool operator==(const SortedListKey &a, const SortedListKey &b)
        {
            return a.input.isSharedWith(b.input) && a.input.size() == b.input.size() && a.filter == b.filter
                   && a.sort == b.sort && a.metadataVersion == b.metadataVersion
                   && a.collationLocale == b.collationLocale;
        }
    };
    CaptureListMemo<VisibleListKey> &visibleLists() { return visibleLists_; }
    CaptureListMemo<SortedListKey> &sortedLists() { return sortedLists_; }

    qsizetype size() const { return captures_.size(); }
    qsizetype libraryCount() const { return libraryCount_; }
    const Capture &capture(qsizetype index) const { return *captures_[size_t(index)]; }

    // The position of a capture with the same id, else -1. Metadata columns
    // hold for any capture with that id; other columns only for the capture
    // at that position.
    qsizetype indexOf(const Capture &capture) const;
    qsizetype indexOfID(const QString &id) const;
    // The position of the last capture with the id, else -1.
    qsizetype lastIndexOfID(const QString &id) const;

    // Seconds since the reference date.
    double date(qsizetype index) const { return dates_[size_t(index)]; }
    bool isFavorite(qsizetype index) const { return metadataColumns_.favorites[size_t(index)] != 0; }
    const std::optional<CaptureKind> &storedKind(qsizetype index) const
    {
        return metadataColumns_.storedKinds[size_t(index)];
    }
    // Seconds since the reference date; the distant past when never viewed.
    double lastViewed(qsizetype index) const { return metadataColumns_.lastViewed[size_t(index)]; }

    // False when the folded needle holds the character that separates the
    // search texts; the caller then searches field by field.
    static bool canSearchFor(QStringView foldedNeedle);
    // Whether one of the capture's search texts contains the folded needle.
    bool matchesSearch(qsizetype index, QStringView foldedNeedle);
    // The same test for every capture in one pass: matched[i] becomes 1 for
    // each capture i that matches.
    void markSearchMatches(QStringView foldedNeedle, std::vector<char> &matched);

    // Folded search texts of every capture, each text ended by the
    // separator, and where each capture's texts begin (plus the end).
    struct SearchTexts {
        bool isBuilt = false;
        QString texts;
        std::vector<qsizetype> offsets;

        void clear();
        void append(const QStringList &fields);
        void finish();
        bool matches(qsizetype index, QStringView foldedNeedle) const;
        // Sets matched[i] to 1 for each capture i whose texts match.
        void mark(QStringView foldedNeedle, std::vector<char> &matched) const;
    };
    // The search texts of these captures, built on any thread: the file's,
    // and the stored source URL's and tags' from the records.
    static SearchTexts fileSearchTextsOf(const std::vector<const Capture *> &captures);
    static SearchTexts metadataSearchTextsOf(const std::vector<const Capture *> &captures,
                                             const MetadataFileContents::Entries &entries);

    // The file-manager collator of the interface language.
    const QCollator &nameCollator();
    // Each file name's place in that collator's order, by position: equal
    // names share a rank, so sorting by rank is sorting by name.
    const std::vector<int> &nameRanks();

    // Each capture's source key, as an index into `sourceKeys` (keys in the
    // order they first occur).
    int sourceKeyIndex(qsizetype index);
    const QList<SourceKey> &sourceKeys();
    // The host name a capture came from, as rules match it: the same as
    // `captureSourceHost` with the stored source URL (Desktop screenshots
    // included, unlike the source keys).
    const std::optional<QString> &sourceHost(qsizetype index);

private:
    // True when the metadata columns came prepared with the library's.
    bool rebuildCaptureColumns(const QList<Capture> &library, const QList<Capture> &desktop);
    // The columns prepared for `library` against the very list `installed`.
    const PreparedLibraryColumns *preparedAgainst(const QList<Capture> &library, const QList<Capture> &installed) const;
    void rebuildMetadataColumns();
    // Drops the values built on first use from the metadata.
    void clearMetadataDerived();
    // Applies the records that differ from `builtEntries_`; false when a
    // full rebuild is the cheaper or the only correct way.
    bool patchMetadataColumns();
    void buildSearchTexts();
    void buildFileHosts();
    void buildSourceKeys();
    void buildSourceHosts();
    std::optional<QString> storedOrFileHost(size_t index, const CaptureMetadata *record);
    const std::optional<QString> &hostOfSourceURL(const QString &text);

    const MetadataStore &metadata_;
    QMetaObject::Connection metadataConnection_;

    // The lists the columns describe; holding them keeps their storage, and
    // so the captures below, from changing under the columns.
    QList<Capture> library_;
    std::optional<PreparedLibraryColumns> prepared_;
    QList<Capture> desktop_;
    qsizetype libraryCount_ = 0;
    std::vector<const Capture *> captures_;
    QHash<QString, qsizetype> indexOfID_;
    // The same positions keyed by the id's character storage: captures handed
    // back from the lists share it, which spares hashing the path.
    QHash<const QChar *, qsizetype> indexOfIDStorage_;
    QHash<QString, qsizetype> lastIndexOfRepeatedID_;
    std::vector<double> dates_;

    bool metadataStale_ = true;
    quint64 metadataVersion_ = 0;
    CaptureListMemo<VisibleListKey> visibleLists_;
    CaptureListMemo<SortedListKey> sortedLists_;
    // The records the metadata columns were built from.
    MetadataFileContents::Entries builtEntries_;
    // Whether some id names more than one capture (then only a full rebuild
    // reaches every row of a changed record).
    bool hasRepeatedIDs_ = false;
    MetadataColumns metadataColumns_;

    // Built on first use.
    // The file's texts change only with the lists, the stored ones also
    // with the metadata.
    SearchTexts fileSearchTexts_;
    SearchTexts metadataSearchTexts_;

    std::optional<QLocale> nameLocale_;
    std::optional<QCollator> nameCollator_;
    std::vector<int> nameRanks_;

    bool hasFileHosts_ = false;
    std::vector<std::optional<QString>> fileHosts_;
    // Patched row by row when a stored source URL changes.
    bool hasSourceHosts_ = false;
    std::vector<std::optional<QString>> sourceHosts_;
    bool hasSourceKeys_ = false;
    std::vector<int> sourceKeyIndexes_;
    QList<SourceKey> sourceKeys_;
    // The host of each stored source URL text seen so far.
    QHash<QString, std::optional<QString>> hostOfSourceURL_;
};

} // namespace glimora
