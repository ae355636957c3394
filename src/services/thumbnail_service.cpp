#include "services/thumbnail_service.h"

#include "foundation/app_paths.h"
#include "model/capture.h"
#include "platform/freed_memory.h"
#include "platform/page_backed_image.h"
#include "platform/work_priority.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_renderer.h"

#include <QPromise>
#include <QThread>
#include <algorithm>
#include <memory>

namespace glimora {

ThumbnailService::Options ThumbnailService::Options::defaults()
{
    Options options;
    options.diskCacheFolder = AppPaths::thumbnailCacheFolder();
    options.processorCount = QThread::idealThreadCount();
    options.render = &ThumbnailRenderer::render;
    return options;
}

ThumbnailService &ThumbnailService::shared()
{
    static ThumbnailService instance;
    return instance;
}

namespace {

// As many as the shared PDF client runs helpers.
constexpr int pdfRenders = 2;

} // namespace

int ThumbnailService::queueWidth(int processorCount)
{
    // Two cores stay with the rest of the application.
    return std::min(std::max(processorCount - 2, 2), 6);
}

ThumbnailService::ThumbnailService(Options options)
    : render_(options.render ? std::move(options.render) : Renderer(&ThumbnailRenderer::render))
    , diskBacklogLimit_(options.diskBacklogLimit)
    , diskCache_(std::move(options.diskCacheFolder))
{
    ThumbnailRenderer::applyAllocationLimit();
    renderQueue_.setObjectName(QStringLiteral("com.tessoma.GlimoraPro.thumbnails"));
    renderQueue_.setMaxThreadCount(queueWidth(options.processorCount));
    pdfQueue_.setObjectName(QStringLiteral("com.tessoma.GlimoraPro.thumbnails.pdf"));
    pdfQueue_.setMaxThreadCount(pdfRenders);
    diskWriter_.setObjectName(QStringLiteral("com.tessoma.GlimoraPro.thumbnails.disk"));
    diskWriter_.setMaxThreadCount(1);
    diskWriter_.setThreadPriority(QThread::IdlePriority);
}

ThumbnailService::~ThumbnailService()
{
    renderQueue_.clear();
    pdfQueue_.clear();
    renderQueue_.waitForDone();
    pdfQueue_.waitForDone();
    // Copies already rendered are written: they spare the next launch a render.
    diskWriter_.waitForDone();
}

QFuture<QImage> ThumbnailService::image(const Capture &capture, ThumbnailSize size)
{
    const QString key = thumbnailCacheKey(capture, size);
    if (const QImage cached = memoryCache_.image(key); !cached.isNull())
        return QtFuture::makeReadyFuture(cached);

    const QString path = capture.id;
    const CaptureFormat format = capture.format;
    const FileVersion version{capture.fileSize, capture.modifiedAt};
    if (format == CaptureFormat::pdf && failedBefore(path, version))
        return QtFuture::makeReadyFuture(QImage());

    auto promise = std::make_shared<QPromise<QImage>>();
    // Started at once: a future that is not yet running counts as done for
    // anyone waiting on it.
    promise->start();
    QFuture<QImage> future = promise->future();
    QThreadPool &queue = format == CaptureFormat::pdf ? pdfQueue_ : renderQueue_;
    queue.start([this, promise, key, path, format, size, version] {
        runCurrentThreadAt(WorkPriority::userInitiated);
        // A caller that gave up before the render started gets nothing, and
        // nothing is rendered or written.
        if (!promise->isCanceled()) {
            // Named here rather than by the caller: hashing the key costs the
            // GUI thread, which asks for thumbnails while it scrolls.
            const std::optional<QString> diskFile = diskURL(key);
            bool rendered = false;
            const QImage result = renderOperation(diskFile, path, format, size, rendered);
            if (result.isNull() && format == CaptureFormat::pdf) {
                std::lock_guard lock(failedPdfsMutex_);
                failedPdfs_.insert(path, version);
            }
            // Cached even when the caller gave up meanwhile: the work is done.
            memoryCache_.insert(key, result);
            // Written after the request completes; failures only cost a render next launch.
            if (rendered && diskFile)
                writeToDisk(*diskFile, key, result);
            promise->addResult(result);
        }
        promise->finish();
    });
    return future;
}

void ThumbnailService::carryOver(const Capture &before, const Capture &after)
{
    for (const ThumbnailSize size : TextEnum<ThumbnailSize>::allCases) {
        if (const QImage image = memoryCache_.image(thumbnailCacheKey(before, size)); !image.isNull())
            memoryCache_.insert(thumbnailCacheKey(after, size), image);
    }
}

QImage ThumbnailService::renderOperation(const std::optional<QString> &diskFile, const QString &path,
                                         CaptureFormat format, ThumbnailSize size, bool &rendered)
{
    // What is handed out is kept by the memory cache: in pages of its own,
    // so that letting it go gives its memory back, and the decode's blocks
    // go back to the allocator for the next decode at once.
    if (diskFile) {
        // A missing or damaged copy reads as null and is rendered again.
        const QImage stored = pageBackedCopy(ThumbnailDiskCache::load(*diskFile));
        if (!stored.isNull()) {
            // The decode that read it is free again.
            FreedMemory::noteReleased(stored.sizeInBytes());
            return stored;
        }
    }
    const QImage image = pageBackedCopy(render_(path, format, size));
    rendered = !image.isNull();
    return image;
}

namespace {

// An image's share of the disk writer's backlog, given back when its write
// is done or dropped (clearCache drops the writes still waiting).
class BacklogShare {
public:
    BacklogShare(std::atomic<qint64> &backlog, qint64 bytes) : backlog_(backlog), bytes_(bytes) {}
    ~BacklogShare() { backlog_ -= bytes_; }
    BacklogShare(const BacklogShare &) = delete;
    BacklogShare &operator=(const BacklogShare &) = delete;

private:
    std::atomic<qint64> &backlog_;
    const qint64 bytes_;
};

} // namespace

void ThumbnailService::writeToDisk(const QString &diskFile, const QString &key, const QImage &rendered)
{
    const qint64 bytes = rendered.sizeInBytes();
    if (diskBacklogBytes_.fetch_add(bytes) + bytes > diskBacklogLimit_) {
        diskBacklogBytes_ -= bytes;
        return;
    }
    auto share = std::make_shared<BacklogShare>(diskBacklogBytes_, bytes);
    // The copy is taken from the memory cache when its turn comes, not held
    // by the queue: a thumbnail the cache lets go meanwhile (a fast scroll
    // renders far quicker than copies are written) gives its pages back at
    // once rather than waiting for a write, and is rendered again by the
    // next launch that shows it.
    diskWriter_.start([this, file = diskFile, key, share] {
        if (const QImage kept = memoryCache_.image(key); !kept.isNull())
            ThumbnailDiskCache::write(file, kept);
    });
}

bool ThumbnailService::failedBefore(const QString &path, const FileVersion &version) const
{
    std::lock_guard lock(failedPdfsMutex_);
    const auto found = failedPdfs_.constFind(path);
    return found != failedPdfs_.cend() && *found == version;
}

void ThumbnailService::clearCache()
{
    {
        std::lock_guard lock(failedPdfsMutex_);
        failedPdfs_.clear();
    }
    // Copies waiting to be written belong to the cache being cleared.
    diskWriter_.clear();
    memoryCache_.removeAll();
    diskCache_.clear();
}

void ThumbnailService::waitForIdle()
{
    renderQueue_.waitForDone();
    pdfQueue_.waitForDone();
    diskWriter_.waitForDone();
}

} // namespace glimora
