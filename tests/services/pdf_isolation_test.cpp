// A PDF that crashes or hangs QtPdf costs only its own header and thumbnail:
// scans list it without sizes, and later scans and thumbnails still work.

#include "model/capture.h"
#include "services/library_scanner.h"
#include "services/thumbnail_service.h"

#include "support/pdf_fixture.h"
#include "support/pdf_helper_faults.h"
#include "support/png_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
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

    ScanResult scan()
    {
        QFuture<ScanResult> future = scanner_.scan(QUrl::fromLocalFile(dir_.path()));
        future.waitForFinished();
        return future.result();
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
        capture.url = QUrl::fromLocalFile(capture.id);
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
    LibraryScanner scanner_{CaptureFileReader::standard(), clock_};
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
