#include "services/thumbnail_service.h"

#include "model/capture.h"
#include "platform/work_priority.h"
#include "services/file_digest.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_renderer.h"
#include "thumbnail_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace glimora {
namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ThumbnailServiceTest : public ::testing::Test {
protected:
    QString cacheFolder() const { return dir_.filePath("cache/com.tessoma.GlimoraPro/Thumbnails"); }

    // A service over a temporary cache folder whose renders are counted and
    // may be held up by `hold_`.
    std::unique_ptr<ThumbnailService> makeService(int processorCount = 8, bool withDisk = true)
    {
        ThumbnailService::Options options;
        if (withDisk)
            options.diskCacheFolder = cacheFolder();
        options.processorCount = processorCount;
        options.render = [this](const QString &path, CaptureFormat format, ThumbnailSize size) {
            ++renders_;
            if (hold_)
                hold_(path);
            return ThumbnailRenderer::render(path, format, size);
        };
        return std::make_unique<ThumbnailService>(std::move(options));
    }

    Capture capture(const QString &name, const QImage &image, const QByteArray &format)
    {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(test::writeImage(image, path, format));
        return captureOf(path);
    }

    static Capture captureOf(const QString &path)
    {
        const QFileInfo info(path);
        Capture capture;
        capture.id = info.absoluteFilePath();
        capture.filename = info.fileName();
        capture.format = captureFormatFromFileExtension(info.suffix()).value_or(CaptureFormat::png);
        capture.fileSize = info.size();
        capture.modifiedAt = Date::fromReferenceSeconds(7.5e8);
        capture.createdAt = capture.modifiedAt;
        return capture;
    }

    QStringList diskFiles() const { return QDir(cacheFolder()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
    std::atomic<int> renders_ = 0;
    std::function<void(const QString &)> hold_;
};

TEST_F(ThumbnailServiceTest, DiskCopiesAreJpegWhenOpaqueAndPngWithAlpha)
{
    auto service = makeService();
    const Capture opaque = capture("opaque.jpg", test::bandedImage(800, 600, 10, Qt::white, Qt::gray), "jpeg");
    const Capture transparent = capture("alpha.png",
        test::bandedImage(800, 600, 10, Qt::transparent, Qt::red, QImage::Format_ARGB32), "png");
    const QString pdfPath = dir_.filePath("page.pdf");
    ASSERT_TRUE(test::writePdf(pdfPath, {612, 792}, 20));
    Capture pdf = captureOf(pdfPath);
    ASSERT_EQ(pdf.format, CaptureFormat::pdf);

    EXPECT_EQ(service->image(opaque, ThumbnailSize::grid).result().size(), QSize(560, 420));
    EXPECT_EQ(service->image(transparent, ThumbnailSize::grid).result().size(), QSize(560, 420));
    EXPECT_EQ(service->image(pdf, ThumbnailSize::inspector).result().size(), QSize(960, 1242));
    service->waitForIdle(); // the disk copies follow the results

    const auto stored = [&](const Capture &c, ThumbnailSize size) {
        const QString key = thumbnailCacheKey(c, size);
        const QString file = cacheFolder() + "/" + sha256Hex(key.toUtf8());
        EXPECT_EQ(service->diskURL(key), file);
        return readAll(file);
    };
    EXPECT_TRUE(test::isJpegData(stored(opaque, ThumbnailSize::grid)));
    EXPECT_TRUE(test::isPngData(stored(transparent, ThumbnailSize::grid)));
    EXPECT_TRUE(test::isJpegData(stored(pdf, ThumbnailSize::inspector)));
    // Complete files only: no temporary file is left beside them.
    EXPECT_EQ(diskFiles().size(), 3);
}

TEST_F(ThumbnailServiceTest, MemoryThenDiskAvoidRenderingAgain)
{
    const Capture shot = capture("shot.png", test::bandedImage(1200, 900, 10, Qt::white, Qt::blue), "png");
    {
        auto service = makeService();
        const QImage first = service->image(shot, ThumbnailSize::grid).result();
        ASSERT_FALSE(first.isNull());
        EXPECT_TRUE(service->memoryCache().contains(thumbnailCacheKey(shot, ThumbnailSize::grid)));

        // A memory hit is ready at once, even for a caller that then gives up.
        QFuture<QImage> hit = service->image(shot, ThumbnailSize::grid);
        EXPECT_TRUE(hit.isFinished());
        hit.cancel();
        EXPECT_EQ(hit.result(), first);

        // Two sizes: two memory entries, two disk files.
        service->image(shot, ThumbnailSize::inspector).waitForFinished();
        service->waitForIdle();
        EXPECT_EQ(service->memoryCache().count(), 2);
        EXPECT_EQ(diskFiles().size(), 2);
        EXPECT_EQ(renders_, 2);
    }

    // The next launch decodes the disk copies.
    auto service = makeService();
    EXPECT_EQ(service->image(shot, ThumbnailSize::grid).result().size(), QSize(560, 420));
    EXPECT_EQ(renders_, 2);

    // A touched file gets new keys; the old copies stay until cleared.
    Capture touched = shot;
    touched.modifiedAt = shot.modifiedAt.addingSeconds(1);
    EXPECT_FALSE(service->image(touched, ThumbnailSize::grid).result().isNull());
    EXPECT_EQ(renders_, 3);
    service->waitForIdle();
    EXPECT_EQ(diskFiles().size(), 3);
}

TEST_F(ThumbnailServiceTest, DamagedDiskCopyIsRenderedAgainAndReplaced)
{
    const Capture shot = capture("shot.jpg", test::bandedImage(700, 500, 10, Qt::white, Qt::blue), "jpeg");
    auto service = makeService();
    const QString file = *service->diskURL(thumbnailCacheKey(shot, ThumbnailSize::grid));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("\xff\xd8 truncated");
    }
    EXPECT_EQ(service->image(shot, ThumbnailSize::grid).result().size(), QSize(560, 400));
    EXPECT_EQ(renders_, 1);
    service->waitForIdle();
    EXPECT_TRUE(test::isJpegData(readAll(file)));
    EXPECT_GT(readAll(file).size(), 100);
}

TEST_F(ThumbnailServiceTest, RequestCancelledBeforeItStartsRendersAndWritesNothing)
{
    // Two workers (one core: 1 − 2 raised to 2), both held up.
    auto service = makeService(1);
    ASSERT_EQ(service->queueWidth(), 2);
    QSemaphore started;
    QSemaphore proceed;
    hold_ = [&](const QString &) {
        started.release();
        proceed.acquire();
    };
    const QImage source = test::bandedImage(600, 400, 10, Qt::white, Qt::blue);
    const Capture a = capture("a.png", source, "png");
    const Capture b = capture("b.png", source, "png");
    const Capture waiting = capture("c.png", source, "png");

    QFuture<QImage> first = service->image(a, ThumbnailSize::grid);
    QFuture<QImage> second = service->image(b, ThumbnailSize::grid);
    started.acquire(2);
    QFuture<QImage> cancelled = service->image(waiting, ThumbnailSize::grid);
    cancelled.cancel();
    // A render already running completes and still fills both caches, even
    // though its caller gave up.
    second.cancel();
    proceed.release(3);
    service->waitForIdle();

    EXPECT_EQ(renders_, 2);
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_EQ(cancelled.resultCount(), 0);
    const QString waitingKey = thumbnailCacheKey(waiting, ThumbnailSize::grid);
    EXPECT_FALSE(QFile::exists(*service->diskURL(waitingKey)));
    EXPECT_FALSE(service->memoryCache().contains(waitingKey));
    EXPECT_FALSE(first.result().isNull());
    EXPECT_TRUE(service->memoryCache().contains(thumbnailCacheKey(b, ThumbnailSize::grid)));
    EXPECT_TRUE(QFile::exists(*service->diskURL(thumbnailCacheKey(b, ThumbnailSize::grid))));
}

TEST_F(ThumbnailServiceTest, FailedRenderIsNotCachedAndIsTriedAgain)
{
    const QString path = dir_.filePath("broken.png");
    {
        QFile broken(path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no pixels here");
    }
    const Capture broken = captureOf(path);
    auto service = makeService();
    EXPECT_TRUE(service->image(broken, ThumbnailSize::grid).result().isNull());
    EXPECT_TRUE(service->image(broken, ThumbnailSize::grid).result().isNull());
    EXPECT_EQ(renders_, 2);
    EXPECT_EQ(service->memoryCache().count(), 0);
    EXPECT_TRUE(diskFiles().isEmpty());
}

TEST_F(ThumbnailServiceTest, ClearCacheEmptiesMemoryAndDiskAndKeepsTheFolder)
{
    const Capture shot = capture("shot.png", test::bandedImage(600, 400, 10, Qt::white, Qt::blue), "png");
    auto service = makeService();
    service->image(shot, ThumbnailSize::grid).waitForFinished();
    service->image(shot, ThumbnailSize::inspector).waitForFinished();
    service->waitForIdle();
    ASSERT_EQ(diskFiles().size(), 2);

    service->clearCache();
    EXPECT_EQ(service->memoryCache().count(), 0);
    EXPECT_TRUE(QFileInfo(cacheFolder()).isDir());
    EXPECT_TRUE(diskFiles().isEmpty());

    EXPECT_FALSE(service->image(shot, ThumbnailSize::grid).result().isNull());
    EXPECT_EQ(renders_, 3);
    service->waitForIdle();
    EXPECT_EQ(diskFiles().size(), 1);
}

TEST_F(ThumbnailServiceTest, WithoutADiskFolderImagesStayInMemory)
{
    const Capture shot = capture("shot.png", test::bandedImage(600, 400, 10, Qt::white, Qt::blue), "png");
    auto service = makeService(8, false);
    EXPECT_FALSE(service->diskCacheURL());
    EXPECT_FALSE(service->diskURL("any"));
    EXPECT_FALSE(service->image(shot, ThumbnailSize::grid).result().isNull());
    EXPECT_TRUE(service->memoryCache().contains(thumbnailCacheKey(shot, ThumbnailSize::grid)));
    EXPECT_FALSE(QFileInfo::exists(cacheFolder()));
}

// The disk writer's backlog is bounded in bytes: a copy that does not fit is
// not written (the image is still handed over and kept in memory), and each
// finished write gives its bytes back.
TEST_F(ThumbnailServiceTest, DiskCopiesBeyondTheWritersBacklogAreNotWritten)
{
    const qint64 gridBytes = 560 * 420 * 4;
    const struct {
        qint64 limit;
        int written;
    } cases[] = {{gridBytes - 1, 0}, {gridBytes, 3}};
    for (const auto &[limit, written] : cases) {
        QDir(cacheFolder()).removeRecursively();
        ThumbnailService::Options options;
        options.diskCacheFolder = cacheFolder();
        options.diskBacklogLimit = limit;
        ThumbnailService service(std::move(options));
        for (const char *name : {"a.png", "b.png", "c.png"}) {
            const Capture shot = capture(name, test::bandedImage(800, 600, 10, Qt::white, Qt::blue), "png");
            EXPECT_EQ(service.image(shot, ThumbnailSize::grid).result().size(), QSize(560, 420)) << limit;
            EXPECT_TRUE(service.memoryCache().contains(thumbnailCacheKey(shot, ThumbnailSize::grid))) << limit;
            service.waitForIdle();
        }
        EXPECT_EQ(diskFiles().size(), written) << limit;
    }
}

// Renders run below the thread that asks for them (the GUI thread), so a
// pool of decodes that fills every core gives way to the window's frames;
// the asking thread keeps its own priority.
// Renders run a step below the window, also on render threads made by a
// thread that already runs at that step (a pool's threads start at their
// maker's value), and the thread that asks keeps its own. From a window at 14
// on, a step and two steps both end at 19: the step's arithmetic itself is
// checked with the platform's tests.
TEST_F(ThumbnailServiceTest, RendersRunAStepBelowTheWindow)
{
    const auto niceOfThisThread = [] { return getpriority(PRIO_PROCESS, id_t(gettid())); };
    const int window = getpriority(PRIO_PROCESS, id_t(getpid()));
    const int step = niceValueFor(WorkPriority::userInitiated, window);
    std::atomic<int> rendering = -100;
    hold_ = [&](const QString &) { rendering = niceOfThisThread(); };
    const Capture shot = capture("shot.png", test::bandedImage(200, 100, 4, Qt::white, Qt::gray), "png");
    const Capture other = capture("other.png", test::bandedImage(200, 100, 4, Qt::white, Qt::blue), "png");

    auto service = makeService(4, false);
    ASSERT_FALSE(service->image(shot, ThumbnailSize::grid).result().isNull());
    EXPECT_EQ(rendering.load(), step);
    EXPECT_EQ(niceOfThisThread(), window);

    // Asked from a worker at the step: the service's render threads are made
    // by that worker.
    rendering = -100;
    int asking = -100;
    bool rendered = false;
    std::thread([&] {
        runCurrentThreadAt(WorkPriority::userInitiated);
        asking = niceOfThisThread();
        auto fromWorker = makeService(4, false);
        rendered = !fromWorker->image(other, ThumbnailSize::grid).result().isNull();
    }).join();
    EXPECT_TRUE(rendered);
    EXPECT_EQ(asking, step);
    EXPECT_EQ(rendering.load(), step);
    EXPECT_EQ(niceOfThisThread(), window);
}

TEST_F(ThumbnailServiceTest, ResultsReachTheGuiThreadThroughAContext)
{
    const Capture shot = capture("shot.png", test::bandedImage(600, 400, 10, Qt::white, Qt::blue), "png");
    auto service = makeService();
    QObject context;
    QSize delivered;
    bool onGuiThread = false;
    service->image(shot, ThumbnailSize::grid).then(&context, [&](const QImage &image) {
        delivered = image.size();
        onGuiThread = QThread::currentThread() == context.thread();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered.isValid(); }));
    EXPECT_EQ(delivered, QSize(560, 373));
    EXPECT_TRUE(onGuiThread);
}

TEST(ThumbnailMemoryCacheTest, BoundedByByteCost)
{
    const QImage image(100, 100, QImage::Format_RGB32); // 40,000 bytes
    EXPECT_EQ(ThumbnailMemoryCache::cost(image), 40'000);
    EXPECT_EQ(ThumbnailMemoryCache::totalCostLimit, 300 * 1'048'576);
    ThumbnailMemoryCache cache(100'000);
    cache.insert("a", image);
    cache.insert("b", image);
    EXPECT_EQ(cache.totalCost(), 80'000);
    cache.image("a"); // a is now the most recently used
    cache.insert("c", image);
    EXPECT_TRUE(cache.contains("a"));
    EXPECT_FALSE(cache.contains("b"));
    EXPECT_TRUE(cache.image("b").isNull());
    cache.removeAll();
    EXPECT_EQ(cache.count(), 0);
}

} // namespace
} // namespace glimora
