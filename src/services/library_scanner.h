#pragma once

#include "foundation/clock.h"
#include "model/capture.h"
#include "platform/file_identity.h"
#include "platform/pdf_helper_client.h"
#include "services/capture_file_reader.h"
#include "services/capture_header_info.h"
#include "services/header_cache_file.h"
#include "services/pdf_header_queue.h"
#include "services/scan_error.h"
#include "services/serial_executor.h"
#include "services/stored_headers.h"
#include "services/scan_result.h"

#include <QFuture>
#include <QHash>
#include <QLocale>
#include <QPromise>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace glimora {

// Turns the library folder into captures and projects. Every PNG, JPEG or
// PDF at the top is a loose capture; every first-level folder that is not a
// package is a project whose capture files, at any depth, are its captures.
//
// An actor: all work runs on the scanner's own one-thread executor, one scan
// at a time, so the header cache needs no lock. Only two parts of a scan are
// shared out: the project folders are walked on a few threads at once, each
// walk in a subtree of its own, and their captures listed on the executor in
// the order of one walk; and the reading of many new files' headers goes to
// a few header threads while the walk goes on, their results put in place on
// the executor once the walk is done.
// PDF headers are read by a PdfHeaderQueue beside the scan, never by it: a
// scan lists a new PDF without its header at once, and a later scan (the
// owner is told when headers arrive) fills it in. `scan` returns at once; its
// future ends with a ScanResult, a ScanError (as the future's exception), or
// cancelled with no result when cancelled (checked before every item).
//
// What the header readers learned of a file is kept per capture while the
// file's inode, size, modification date and status-change time stay exactly
// the same, so a rescan of an unchanged library opens no capture file. The cache belongs to one folder,
// is emptied when another folder is scanned, and is pruned to the captures of
// the last complete scan. Symbolic links inside the folder are neither
// followed nor listed (the chosen folder itself may be one), hidden files are
// never listed, and the scanner only reads.
//
// The cache is a tree that mirrors the folders: each folder keeps its entries
// by their raw names with the file system's figures of the last scan, and the
// capture or project built from them. An entry whose figures are unchanged is
// reused as it is, so an unchanged file costs a statx, a lookup and a few
// integer comparisons. When no capture changed since the last result, the new
// result shares that result's capture list (and its project list when the
// projects are equal too), which tells the receiver so in constant time (see
// ScanResult::sharesCapturesWith).
//
// Given a cache file, the headers are also kept on disk between runs (see
// HeaderCacheFile): the first scan of a folder takes the headers of files
// whose inode, size, modification date and status-change time match from
// there.
class LibraryScanner {
public:
    using HeaderInfo = CaptureHeaderInfo;

    explicit LibraryScanner(std::shared_ptr<const CaptureFileReader> reader = CaptureFileReader::standard(),
                            const Clock &clock = Clock::system(), QString headerCacheFile = QString(),
                            std::chrono::milliseconds pdfHeaderLimit = PdfHeaderQueue::defaultTimeLimit);
    ~LibraryScanner();
    LibraryScanner(const LibraryScanner &) = delete;
    LibraryScanner &operator=(const LibraryScanner &) = delete;

    // Scans the library folder (a file URL). Cancel the future to stop it.
    QFuture<ScanResult> scan(const QUrl &root);

    // The paths the header cache holds, read on the executor (for tests and
    // diagnostics).
    QFuture<QStringList> cachedPaths();

    // Called, on another thread, whenever a PDF header that a scan left out
    // has been read: the next scan lists the PDF with it.
    void setPdfHeaderArrived(std::function<void()> handler);
    // Finishes once every PDF header asked for so far has been read.
    QFuture<void> pdfHeadersRead();

private:
    struct Folder;
    struct Pass;
    struct HeaderJob;
    struct Listed;
    struct ProjectWalk;

    // What statx said of an entry, compared as integers.
    struct Stamp {
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedSeconds = 0;
        qint64 changedSeconds = 0;
        qint64 bornSeconds = 0;
        quint64 blocks = 0;
        quint32 modifiedNanoseconds = 0;
        quint32 changedNanoseconds = 0;
        quint32 bornNanoseconds = 0;
        quint32 mask = 0;
        quint32 mode = 0;
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };

    struct Entry {
        Stamp stamp;
        quint64 lastScan = 0;
        // Capture files: the figures of the header the capture was built
        // with, when it has one. The header's own details are the
        // capture's, so a large library does not hold each twice.
        std::optional<CaptureHeaderKey> headerKey;
        std::optional<Capture> capture;
        // Project folders (count filled per scan); held apart, as the
        // entries of tens of thousands of files have none.
        std::unique_ptr<Project> project;
        std::unique_ptr<Folder> folder;   // folders walked
        // A PDF listed without its header, which the PDF queue is reading.
        bool headerToFollow = false;
    };

    ScanResult scanOnExecutor(QPromise<ScanResult> &promise, const QUrl &root);
    // Walks one open folder (taking over `folderFd`), depth 0 being the
    // library folder; captures below the top count for `project`. False,
    // with `error` set, when the folder cannot be read.
    bool walkFolder(Pass &pass, Folder &folder, int folderFd, int depth, Project *project, QString *error);
    // The entry's capture, rebuilt when its figures changed; null for a file
    // that is no capture. A capture whose header must be read is returned
    // without it, its job left in the pass's `newJob`.
    const Capture *captureFor(Pass &pass, Folder &folder, Entry &entry, std::string_view name, bool stale,
                              const Project *project);
    // Walks the project folders met by the library folder's walk, several
    // at once, and lists their captures in the order of one walk.
    void walkProjects(Pass &pass);
    // A folder that could not be read: logged, and its entries forgotten.
    void skipFolder(Folder &folder, const QString &error);
    // Queues a header read in the scan's queue; from the many-th on, the
    // header threads start reading while the walk goes on.
    HeaderJob *queueHeader(Pass &pass, HeaderJob job);
    // One header thread's loop: takes the next queued job until the walk is
    // done and none is left, or the scan is cancelled.
    void readQueuedHeaders(Pass &pass);
    // After the walk: reads what is left (unless told not to), waits for the
    // header threads and completes the captures in the entries and the
    // result. Headers read before a cancellation are kept; the rest are read
    // by the next scan.
    void finishHeaders(Pass &pass, bool readTheRest);
    HeaderInfo readHeader(const HeaderJob &job, PdfHelperClient &pdfHelper) const;
    // An entry whose header was queued but never read (the scan stopped).
    static void forgetUnread(Entry &entry);
    void saveHeaderCache();

    std::shared_ptr<const CaptureFileReader> reader_;
    const Clock &clock_;
    const QString headerCacheFile_;

    // Touched only on the executor.
    std::unique_ptr<Folder> tree_;
    std::optional<QUrl> cachedRoot;
    quint64 scanNumber_ = 0;
    // The last result handed out, and whether the tree changed since (set
    // by the project walks too, hence atomic).
    std::optional<ScanResult> lastResult_;
    QLocale projectsLocale_; // the locale lastResult_'s projects are sorted in
    std::atomic<bool> changedSinceResult_ = true;
    // Headers read (or dropped) since the cache file was last written.
    std::atomic<bool> headersChangedSinceSave_ = false;
    // The disk cache's entries, consulted only by the first scan of a folder.
    StoredHeaders stored_;

    // Every PDF header is read here, beside the scans.
    PdfHeaderQueue pdfHeaders_;

    // Image header reads of large scans run here, beside the walk.
    QThreadPool headerPool_;
    // Project folders are walked here, beside the library folder's walk.
    QThreadPool walkPool_;

    // Last member: destroyed first, so it waits for queued work while the
    // state above still exists.
    SerialExecutor executor_{QStringLiteral("LibraryScanner")};
};

} // namespace glimora
