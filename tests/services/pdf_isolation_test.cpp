// A PDF that crashes or hangs QtPdf costs only its own header and thumbnail:
// scans list it without sizes, and later scans and thumbnails still work.

#include "model/capture.h"
#include "services/library_scanner.h"
#include "services/thumbnail_service.h"

#include "support/pdf_fixture.h"
#include "support/pdf_helper_faults.h"
#include "support/png_fixture.h"

#include <QDir>
#include "support/counting_capture_file_reader.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

using namespace glimora;
using namespace glimora::test;

namespace {

class PdfIsolationTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = QDir(dir_.path()).filePath(name);
        EXPECT_TRUE(writeFile(file, bytes));
        return file;
    }

    // The settled listing: PDF headers are read after the scan that lists
    // them, and the scan after that shows them.
    ScanResult scan()
    {
        scanner_.scan(QUrl::fromLocalFile(dir_.path())).waitForFinished();
        scanner_.pdfHeadersRead().waitForFinished();
        QFuture<ScanResult> future = scanner_.scan(QUrl::fromLocalFile(dir_.path()));
        future.waitForFinished();
        return future.result();
    }

    // Waits generously for a future that must end without any PDF's limit
    // running out; false when it did not.
    template <typename T>
    static bool endsSoon(const QFuture<T> &future)
    {
        QDeadlineTimer deadline(std::chrono::seconds(60));
        while (!future.isFinished() && !deadline.hasExpired())
            QThread::msleep(10);
        return future.isFinished();
    }

    static const Capture *find(const ScanResult &result, const QString &name)
    {
        for (const Capture &capture : result.captures) {
            if (capture.filename == name)
                return &capture;
        }
        return nullptr;
    }

    static Capture captureOf(const QString &path)
    {
        Capture capture;
        capture.id = QFileInfo(path).absoluteFilePath();
        capture.filename = QFileInfo(path).fileName();
        capture.format = CaptureFormat::pdf;
        capture.fileSize = QFileInfo(path).size();
        capture.modifiedAt = Date::fromReferenceSeconds(7.5e8);
        capture.createdAt = capture.modifiedAt;
        return capture;
    }

    PdfHelperFaults faults_;
    QTemporaryDir dir_;
    ManualClock clock_{Date::fromUnixSeconds(1714558953)};
    LibraryScanner scanner_{CaptureFileReader::standard(), clock_, QString(), std::chrono::seconds(6)};
};

TEST_F(PdfIsolationTest, ScansListDamagedPdfsWithoutSizesAndGoOn)
{
    write(QStringLiteral("before.pdf"), PdfFixture::singlePage("612", "792").bytes());
    write(QStringLiteral("crash.pdf"), PdfFixture::withHelperFault("crash").bytes());
    write(QStringLiteral("loop.pdf"), PdfFixture::selfListingPageTree());
    write(QStringLiteral("after.pdf"), PdfFixture::singlePage("100", "200").bytes());

    const ScanResult first = scan();
    ASSERT_EQ(first.captures.size(), 4);
    for (const char *damaged : {"crash.pdf", "loop.pdf"}) {
        const Capture *capture = find(first, QString::fromLatin1(damaged));
        ASSERT_TRUE(capture) << damaged;
        EXPECT_EQ(capture->pixelWidth, std::nullopt) << damaged;
        EXPECT_EQ(capture->pixelHeight, std::nullopt) << damaged;
        EXPECT_EQ(capture->pageCount, std::nullopt) << damaged;
    }
    ASSERT_TRUE(find(first, QStringLiteral("before.pdf")));
    EXPECT_EQ(find(first, QStringLiteral("before.pdf"))->dimensionsText(), QString::fromUtf8("612 × 792 pt"));
    ASSERT_TRUE(find(first, QStringLiteral("after.pdf")));
    EXPECT_EQ(find(first, QStringLiteral("after.pdf"))->pageCount, 1);

    // The next scan reads a new PDF as usual.
    write(QStringLiteral("next.pdf"), PdfFixture::singlePage("300", "400").bytes());
    const ScanResult second = scan();
    ASSERT_TRUE(find(second, QStringLiteral("next.pdf")));
    EXPECT_EQ(find(second, QStringLiteral("next.pdf"))->dimensionsText(), QString::fromUtf8("300 × 400 pt"));
}

TEST_F(PdfIsolationTest, DamagedPdfsGetNoThumbnailAndTheNextOneRenders)
{
    ThumbnailService::Options options;
    options.processorCount = 4;
    ThumbnailService service(std::move(options));
    const QString good = write(QStringLiteral("good.pdf"), PdfFixture::singlePage("612", "792").bytes());

    for (const auto &[name, bytes] : {std::pair{"crash.pdf", PdfFixture::withHelperFault("crash").bytes()},
                                     std::pair{"loop.pdf", PdfFixture::deepPageTree(1100)}}) {
        const Capture damaged = captureOf(write(QString::fromLatin1(name), bytes));
        EXPECT_TRUE(service.image(damaged, ThumbnailSize::grid).result().isNull()) << name;
        const QImage next = service.image(captureOf(good), ThumbnailSize::inspector).result();
        EXPECT_EQ(next.size(), QSize(960, 1242)) << "after " << name;
        service.memoryCache().removeAll();
    }
}

} // namespace

namespace {

// Images are listed while a PDF hangs the helper: the scan does not wait for
// PDF headers, and its scanner stops at once, abandoning the hanging read.
TEST_F(PdfIsolationTest, AHangingPdfHoldsUpNoOtherCapture)
{
    for (int i = 0; i < 20; ++i)
        write(QStringLiteral("shot %1.png").arg(i), PngFixture(30 + i, 20).bytes());
    write(QStringLiteral("loop.pdf"), PdfFixture::selfListingPageTree());
    write(QStringLiteral("deep.pdf"), PdfFixture::deepPageTree(1100));

    // A limit that never runs out while the test looks.
    auto patient = std::make_unique<LibraryScanner>(CaptureFileReader::standard(), clock_, QString(),
                                                    std::chrono::minutes(10));
    const QFuture<ScanResult> listing = patient->scan(QUrl::fromLocalFile(dir_.path()));
    ASSERT_TRUE(endsSoon(listing));
    const ScanResult result = listing.result();
    ASSERT_EQ(result.captures.size(), 22);
    for (const Capture &capture : result.captures) {
        if (capture.format == CaptureFormat::pdf)
            EXPECT_EQ(capture.pageCount, std::nullopt) << capture.filename.toStdString();
        else
            EXPECT_EQ(capture.pixelHeight, 20) << capture.filename.toStdString();
    }
    EXPECT_FALSE(patient->pdfHeadersRead().isFinished()) << "still reading the hanging PDFs";
    patient.reset(); // within the test's time limit, not after ten minutes
}

// A PDF whose header read ran out of time is listed without sizes and not
// read again, in this run or the next, until its size or date changes; the
// scanner's owner is told when the header arrives.
TEST_F(PdfIsolationTest, APdfThatTimedOutIsNotReadAgainUntilItChanges)
{
    const QString loop = write(QStringLiteral("loop.pdf"), PdfFixture::selfListingPageTree());
    write(QStringLiteral("shot.png"), PngFixture(30, 20).bytes());
    const QString cache = QDir(dir_.path()).filePath(QStringLiteral("cache/headers.cache"));
    const auto reader = std::make_shared<CountingCaptureFileReader>();
    const QUrl root = QUrl::fromLocalFile(dir_.path());
    const auto pdfReads = [&reader, &loop] { return int(reader->takeHeaderReads().count(loop)); };

    auto scanner = std::make_unique<LibraryScanner>(reader, clock_, cache, std::chrono::seconds(1));
    std::atomic<int> arrivals{0};
    scanner->setPdfHeaderArrived([&arrivals] { ++arrivals; });
    scanner->scan(root).waitForFinished();
    scanner->pdfHeadersRead().waitForFinished();
    EXPECT_EQ(arrivals.load(), 1);
    EXPECT_EQ(pdfReads(), 1);
    const ScanResult settled = scanner->scan(root).result();
    const Capture *listed = find(settled, QStringLiteral("loop.pdf"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->pageCount, std::nullopt);
    scanner->scan(root).waitForFinished();
    scanner->pdfHeadersRead().waitForFinished();
    EXPECT_EQ(pdfReads(), 0);

    // A relaunch: the failure was kept with the other headers.
    scanner = std::make_unique<LibraryScanner>(reader, clock_, cache, std::chrono::seconds(1));
    scanner->scan(root).waitForFinished();
    scanner->pdfHeadersRead().waitForFinished();
    EXPECT_EQ(pdfReads(), 0);

    // A new modification date: read again.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(loop).constData(), times, 0), 0);
    scanner->scan(root).waitForFinished();
    scanner->pdfHeadersRead().waitForFinished();
    EXPECT_EQ(pdfReads(), 1);
}

// A PDF that hangs its helper holds up no healthy PDF's thumbnail, and a PDF
// that gave no thumbnail is not rendered again until it changes.
TEST_F(PdfIsolationTest, HealthyThumbnailsPassAHangingPdfAndFailuresAreRemembered)
{
    PdfHelperClient::shared().setTimeLimit(std::chrono::seconds(15));
    ThumbnailService::Options options;
    options.processorCount = 4;
    ThumbnailService service(std::move(options));
    const Capture good = captureOf(write(QStringLiteral("good.pdf"), PdfFixture::singlePage("612", "792").bytes()));
    const Capture loop = captureOf(write(QStringLiteral("loop.pdf"), PdfFixture::selfListingPageTree()));

    const QFuture<QImage> hanging = service.image(loop, ThumbnailSize::grid);
    const QFuture<QImage> healthy = service.image(good, ThumbnailSize::grid);
    ASSERT_TRUE(endsSoon(healthy));
    EXPECT_FALSE(healthy.result().isNull());
    EXPECT_FALSE(hanging.isFinished()) << "the healthy PDF went past the hanging one";
    EXPECT_TRUE(hanging.result().isNull());

    // Remembered: answered at once, at any size.
    for (const ThumbnailSize size : {ThumbnailSize::grid, ThumbnailSize::inspector}) {
        const QFuture<QImage> again = service.image(loop, size);
        EXPECT_TRUE(again.isFinished());
        EXPECT_TRUE(again.result().isNull());
    }

    // Until the file changes (a crash fails quickly).
    Capture crash = captureOf(write(QStringLiteral("crash.pdf"), PdfFixture::withHelperFault("crash").bytes()));
    EXPECT_TRUE(service.image(crash, ThumbnailSize::grid).result().isNull());
    EXPECT_TRUE(service.image(crash, ThumbnailSize::grid).isFinished());
    crash.modifiedAt = Date::fromReferenceSeconds(8e8);
    const QFuture<QImage> changed = service.image(crash, ThumbnailSize::grid);
    EXPECT_FALSE(changed.isFinished());
    EXPECT_TRUE(changed.result().isNull());
}

} // namespace
