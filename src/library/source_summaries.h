#pragma once

#include "foundation/date.h"
#include "model/capture.h"
#include "model/source_key.h"
#include "services/metadata_file_decoder.h"

#include <QFuture>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace glimora {

class LibraryViewModel;

// What the sources of the library are worked out from: the lists and the
// metadata records as they stood at one moment, the interface locale that
// orders host names, and how many newest captures each summary keeps. Every
// part is an implicitly shared copy, so taking one costs the GUI thread next
// to nothing and a worker thread can read it while the model moves on.
struct SourceSnapshot {
    QList<Capture> library;
    QList<Capture> desktop;
    MetadataFileContents::Entries entries;
    QLocale locale;
    int newestCount = 0;
};

// One source as its card and row show it: how many captures it holds, their
// bytes, the newest modification date, and its newest captures (newest
// first, equal dates in list order) for the card's previews.
struct SourceSummary {
    SourceKey key = SourceKey::unknown();
    int captureCount = 0;
    qint64 totalBytes = 0;
    std::optional<Date> lastUpdated;
    QList<Capture> newest;
    friend bool operator==(const SourceSummary &, const SourceSummary &) = default;
};

// The key as text: "host:<host>", "desktop" or "unknown".
QString sourceKeyID(const SourceKey &key);

// Where a source's kind places its group: websites first (0), then the
// Desktop (1), then the unknown origin (2).
int sourceKeyRank(const SourceKey &key);

// The sources of a snapshot in the order of the model's source groups
// (websites, then the Desktop, then the unknown origin; more captures first;
// then by name). A pure function of the snapshot: it runs on any thread.
QList<SourceSummary> summarizeSources(const SourceSnapshot &snapshot);

// The model's lists and records as they stand now, in the interface locale.
SourceSnapshot sourceSnapshot(const LibraryViewModel &library, int newestCount);

// summarizeSources on a worker thread of the shared pool. Cancelling the
// future skips the work when it has not started yet.
QFuture<QList<SourceSummary>> summarizeSourcesInBackground(const SourceSnapshot &snapshot);

} // namespace glimora
