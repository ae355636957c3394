#pragma once

#include "model/capture_format.h"
#include "services/thumbnail_disk_cache.h"
#include "services/thumbnail_memory_cache.h"
#include "services/thumbnail_size.h"

#include "foundation/date.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

namespace glimora {

struct Capture;

// Turns capture files into thumbnails for the grid (and lists, cards) and the
// inspector. Finished images are kept in a byte-bounded memory cache and in a
// disk cache; renders run on a bounded pool that lets a waiting caller give
// up. Core code: it produces QImage and never touches widgets.
//
// Results arrive on a worker thread; GUI code hands them over through a
// QFutureWatcher it owns (not `then(contextObject, …)`, which Qt 6.4 runs
// into an object being destroyed) and gives up with `future.cancel()`.
class ThumbnailService {
public:
    using Renderer = std::function<QImage(const QString &path, CaptureFormat format, ThumbnailSize size)>;

    struct Options {
        // Where the disk copies go; nothing keeps thumbnails in memory only.
        std::optional<QString> diskCacheFolder;
        // Processor cores the render pool's width is derived from.
        int processorCount = 1;
        // Renders one capture file; a null image means no thumbnail.
        Renderer render;
        // The most bytes of rendered images that may wait for the disk
        // writer at once.
        qint64 diskBacklogLimit = diskBacklogLimitBytes;

        // The caches folder of this user, this machine's cores and the real
        // renderer.
        static Options defaults();
    };

    // The disk writer runs at idle priority and encodes each copy, so a
    // fast scroll over thousands of captures renders far quicker than their
    // copies are written. What waits for it is bounded by this: a copy that
    // would exceed it is not written, and the capture is rendered again when
    // a later launch shows it. 32 MiB of the memory cache's thumbnails: the
    // writer takes each from the cache when its turn comes.
    static constexpr qint64 diskBacklogLimitBytes = 32ll * 1024 * 1024;
    // What the writer holds beyond the memory cache (counted in
    // MemoryBudget): the copy it is writing, should the cache let it go
    // meanwhile; the largest thumbnail at most.
    static constexpr qint64 diskWriterHeldBytes = largestThumbnailBytes;

    // The process-wide instance, created on first use.
    static ThumbnailService &shared();

    explicit ThumbnailService(Options options = Options::defaults());
    // Drops renders that have not started and waits for the running ones.
    ~ThumbnailService();

    ThumbnailService(const ThumbnailService &) = delete;
    ThumbnailService &operator=(const ThumbnailService &) = delete;

    // The thumbnail of a capture at a size, or a null image when none can be
    // made. A memory hit gives a finished future at once. Otherwise the disk
    // copy is read or the file rendered on the pool; a rendered image is
    // handed over at once and its disk copy written afterwards by the
    // low-priority disk writer (when its backlog has room).
    // Cancelling the future before its render starts means the render never
    // runs and nothing is written; a render already running completes and
    // still fills both caches. Requests for one key are not merged.
    // A PDF that gave no thumbnail (damaged, or hanging the PDF helper past
    // its limit) is not tried again, at any size, until its size or
    // modification date changes: it answers with a null image at once.
    QFuture<QImage> image(const Capture &capture, ThumbnailSize size);
    // Lists the thumbnails in memory of `before` under `after` too: the same
    // file, moved or renamed (a new path and change time, the same content),
    // shows at once at its new place instead of being rendered again.
    void carryOver(const Capture &before, const Capture &after);

    // Views look keys up here synchronously to show an image at once.
    ThumbnailMemoryCache &memoryCache() { return memoryCache_; }

    // Empties the memory cache and the disk folder. Renders already running
    // finish into the fresh caches.
    void clearCache();

    // The disk copy of a key, or nothing without a disk cache.
    std::optional<QString> diskURL(const QString &key) const { return diskCache_.fileFor(key); }
    const std::optional<QString> &diskCacheURL() const { return diskCache_.folder(); }

    // How many renders run at once: processor cores − 2, at least 2, at most 6.
    static int queueWidth(int processorCount);
    int queueWidth() const { return renderQueue_.maxThreadCount(); }

    // Blocks until every queued render finished and its disk copy is
    // written (benchmarks, tests).
    void waitForIdle();

private:
    // The work of one request: the disk copy when it decodes, else a render
    // (`rendered` set), whose disk copy the caller has written once the
    // memory cache holds it.
    QImage renderOperation(const std::optional<QString> &diskFile, const QString &path, CaptureFormat format,
                           ThumbnailSize size, bool &rendered);

    // A PDF's file as it was when it failed to render.
    struct FileVersion {
        qint64 size = 0;
        Date modifiedAt;
        friend bool operator==(const FileVersion &, const FileVersion &) = default;
    };
    bool failedBefore(const QString &path, const FileVersion &version) const;

    // Queues the disk copy of the image the memory cache holds under `key`
    // unless the writer's backlog is full.
    void writeToDisk(const QString &diskFile, const QString &key, const QImage &rendered);

    Renderer render_;
    const qint64 diskBacklogLimit_;
    std::atomic<qint64> diskBacklogBytes_ = 0;
    ThumbnailMemoryCache memoryCache_;
    ThumbnailDiskCache diskCache_;
    mutable std::mutex failedPdfsMutex_;
    QHash<QString, FileVersion> failedPdfs_;
    // Declared last so they are destroyed, and their jobs finished, before
    // the caches the jobs write to. Renders hand their disk copies to the
    // writer, so it goes after them (see the destructor).
    // One idle-priority thread writes the disk copies in the order rendered,
    // off the renders' path and out of the way of everything else.
    QThreadPool diskWriter_;
    QThreadPool renderQueue_;
    // PDF renders get workers of their own, as many as the shared PDF
    // client has helpers, instead of occupying image workers: a document
    // that hangs one helper leaves the other to the healthy ones.
    QThreadPool pdfQueue_;
};

} // namespace glimora
