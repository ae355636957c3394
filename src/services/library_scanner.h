#pragma once

#include "foundation/clock.h"
#include "model/capture.h"
#include "platform/file_identity.h"
#include "services/capture_file_reader.h"
#include "services/scan_error.h"
#include "services/serial_executor.h"
#include "services/scan_result.h"

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <memory>
#include <optional>

namespace glimora {

// Turns the library folder into captures and projects. Every PNG, JPEG or
// PDF at the top is a loose capture; every first-level folder that is not a
// package is a project whose capture files, at any depth, are its captures.
//
// An actor: all work runs on the scanner's own one-thread executor, one scan
// at a time, so the header cache needs no lock. `scan` returns at once; its
// future ends with a ScanResult, a ScanError (as the future's exception), or
// cancelled with no result when cancelled (checked before every item).
//
// What the header readers learned of a file is kept per capture while the
// file's size and modification date stay exactly the same, so a rescan of an
// unchanged library opens no capture file. The cache belongs to one folder,
// is emptied when another folder is scanned, and is pruned to the captures of
// the last complete scan. Symbolic links inside the folder are neither
// followed nor listed (the chosen folder itself may be one), hidden files are
// never listed, and the scanner only reads.
class LibraryScanner {
public:
    struct HeaderInfo {
        Date modifiedAt;
        qint64 fileSize = 0;
        std::optional<qint64> pixelWidth;
        std::optional<qint64> pixelHeight;
        std::optional<int> pageCount;
        std::optional<QUrl> downloadedFrom;
        std::optional<EmbeddedCaptureMetadata> embedded;
    };

    explicit LibraryScanner(std::shared_ptr<const CaptureFileReader> reader = CaptureFileReader::standard(),
                            const Clock &clock = Clock::system());
    ~LibraryScanner();
    LibraryScanner(const LibraryScanner &) = delete;
    LibraryScanner &operator=(const LibraryScanner &) = delete;

    // Scans the library folder (a file URL). Cancel the future to stop it.
    QFuture<ScanResult> scan(const QUrl &root);

    // The paths the header cache holds, read on the executor (for tests and
    // diagnostics).
    QFuture<QStringList> cachedPaths();

private:
    ScanResult scanOnExecutor(QPromise<ScanResult> &promise, const QUrl &root);
    std::optional<Capture> makeCapture(const QString &path, const QString &filename, const FileIdentity &values,
                                       const std::optional<QString> &projectName);
    HeaderInfo readHeader(const QString &path, CaptureFormat format, Date modifiedAt, qint64 fileSize) const;

    std::shared_ptr<const CaptureFileReader> reader_;
    const Clock &clock_;

    // A cache entry also keeps the capture's URL (building one costs about
    // as much as examining the file) and the last scan that produced its
    // capture, so pruning needs no separate set of the paths seen.
    struct CachedHeader {
        HeaderInfo info;
        QUrl url;
        quint64 lastScan = 0;
    };

    // Touched only on the executor.
    QHash<QString, CachedHeader> headerCache;
    std::optional<QUrl> cachedRoot;
    quint64 scanNumber_ = 0;

    // Last member: destroyed first, so it waits for queued work while the
    // state above still exists.
    SerialExecutor executor_{QStringLiteral("LibraryScanner")};
};

} // namespace glimora
