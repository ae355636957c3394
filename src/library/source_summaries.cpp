/*
 * Sorts the captures of a snapshot into sources in one pass over both lists and returns one
 * summary for each source in display order. summarizeSources settles a capture's key, hands the
 * capture to the gatherer of that key, then sorts indexes instead of the gatherers and copies the
 * newest captures out last. The gatherers keep pointers into the snapshot's lists, so the snapshot
 * must outlive the pass. sourceSnapshot reads the live model, while the summarizing itself touches
 * only the snapshot and can therefore run on a pool thread.
 */
#include "library/source_summaries.h"

#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "library/capture_source_host.h"
#include "library/library_view_model.h"
#include "model/capture_date.h"
#include "model/normalized_host.h"
#include "services/metadata_store.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent>
#include <algorithm>
#include <vector>

namespace glimora {

namespace {

// A source's figures as its captures come in, keeping only its newest few
// rather than sorting all of them.
struct Gathering {
    // Its own `newest` stays empty until summarizeSources copies the kept captures over.
    SourceSummary summary;
    // Newest first; a capture as new as one kept goes after it.
    std::vector<std::pair<double, const Capture *>> newest;

    // With newestCount 3 and kept dates 9, 7, 5, a capture dated 7 goes in behind the kept 7, and
    // the 5 drops out.
    void add(const Capture &capture, size_t newestCount)
    {
        summary.captureCount += 1;
        summary.totalBytes += capture.fileSize;
        // Follows the modification date, while the newest captures are ranked by captureDate, so
        // the two can point to different captures.
        if (!summary.lastUpdated || capture.modifiedAt > *summary.lastUpdated)
            summary.lastUpdated = capture.modifiedAt;
        if (newestCount == 0)
            return;
        const double date = captureDate(capture).secondsSinceReferenceDate();
        // A full list also turns away an equal date, so the capture that came first keeps its
        // place. The return for a count of zero above keeps back() from being called on an empty
        // list.
        if (newest.size() == newestCount && !(date > newest.back().first))
            return;
        const auto place = std::upper_bound(newest.begin(), newest.end(), date,
                                            [](double value, const auto &kept) { return value > kept.first; });
        newest.insert(place, {date, &capture});
        if (newest.size() > newestCount)
            newest.pop_back();
    }
};

} // namespace

// The prefix keeps a host named "desktop" ("host:desktop") apart from the Desktop itself
// ("desktop").
QString sourceKeyID(const SourceKey &key)
{
    switch (key.kind()) {
    case SourceKey::Case::host:
        return QStringLiteral("host:") + key.hostName();
    case SourceKey::Case::desktop:
        return QStringLiteral("desktop");
    case SourceKey::Case::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

int sourceKeyRank(const SourceKey &key)
{
    switch (key.kind()) {
    case SourceKey::Case::host:
        return 0;
    case SourceKey::Case::desktop:
        return 1;
    case SourceKey::Case::unknown:
        break;
    }
    return 2;
}

QList<SourceSummary> summarizeSources(const SourceSnapshot &snapshot)
{
    // A negative count becomes 0; cast directly, it would turn into a huge size_t.
    const size_t kept = size_t(std::max(snapshot.newestCount, 0));
    std::vector<Gathering> sources;
    // Holds positions, not pointers, because `sources` moves its elements as it grows.
    QHash<SourceKey, size_t> indexOfKey;
    // Many captures share a stored source URL; its host is worked out once.
    QHash<QString, std::optional<QString>> hostOfStoredURL;

    // The first match decides: the Desktop list's own mark, then the stored source URL, then the
    // host fileSourceHost finds. A stored URL that yields no host falls through to that last step.
    const auto keyOf = [&](const Capture &capture) {
        if (capture.source == CaptureSource::desktop)
            return SourceKey::desktop();
        const auto record = snapshot.entries.constFind(capture.id);
        if (record != snapshot.entries.cend() && !record->sourceURL.isEmpty()) {
            auto stored = hostOfStoredURL.constFind(record->sourceURL);
            // A URL without a host is remembered as well, as an empty optional, so it is not
            // worked out again.
            if (stored == hostOfStoredURL.cend())
                stored = hostOfStoredURL.insert(record->sourceURL, normalizedHost(record->sourceURL));
            if (*stored)
                return SourceKey::host(**stored);
        }
        const std::optional<QString> host = fileSourceHost(capture);
        return host ? SourceKey::host(*host) : SourceKey::unknown();
    };
    for (const QList<Capture> *list : {&snapshot.library, &snapshot.desktop}) {
        for (const Capture &capture : *list) {
            const SourceKey key = keyOf(capture);
            auto known = indexOfKey.constFind(key);
            if (known == indexOfKey.cend()) {
                // The size before the new element is added is the index that element gets.
                known = indexOfKey.insert(key, sources.size());
                sources.emplace_back().summary.key = key;
            }
            sources[*known].add(capture, kept);
        }
    }

    // Sources come in the order they first occur; a stable sort of that by
    // kind, size and name gives the order of the model's source groups. Only
    // websites can share a kind, so only their names are compared.
    const QCollator collator = fileManagerNameCollator(snapshot.locale);
    // Made once for each source and indexed like `sources`, so the sort compares ready keys.
    std::vector<QCollatorSortKey> nameKeys;
    nameKeys.reserve(sources.size());
    for (const Gathering &source : sources)
        nameKeys.push_back(collator.sortKey(source.summary.key.hostName()));
    std::vector<size_t> order(sources.size());
    for (size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    // Hosts with 5 and 9 captures come out as 9, then 5, and a Desktop with 50 still follows both.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const SourceSummary &first = sources[a].summary;
        const SourceSummary &second = sources[b].summary;
        const int rankA = sourceKeyRank(first.key);
        const int rankB = sourceKeyRank(second.key);
        if (rankA != rankB)
            return rankA < rankB;
        if (first.captureCount != second.captureCount)
            return first.captureCount > second.captureCount;
        return nameKeys[a].compare(nameKeys[b]) < 0;
    });

    QList<SourceSummary> summaries;
    summaries.reserve(qsizetype(sources.size()));
    for (const size_t index : order) {
        Gathering &source = sources[index];
        // Only here are captures copied, and at most `kept` for each source.
        for (const auto &[date, capture] : source.newest)
            source.summary.newest.append(*capture);
        summaries.append(std::move(source.summary));
    }
    return summaries;
}

SourceSnapshot sourceSnapshot(const LibraryViewModel &library, int newestCount)
{
    return SourceSnapshot{library.captures(), library.desktopCaptures(), library.metadata().entries(),
                          Localization::shared().locale(), newestCount};
}

QFuture<QList<SourceSummary>> summarizeSourcesInBackground(const SourceSnapshot &snapshot)
{
    // The lambda owns a copy of the snapshot, since the caller's may be gone before a pool thread
    // gets to it.
    return QtConcurrent::run(QThreadPool::globalInstance(), [snapshot] { return summarizeSources(snapshot); });
}

} // namespace glimora
