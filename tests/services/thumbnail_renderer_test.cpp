/*
 * Renders real files written into a temporary folder and checks the size, format and a few pixels
 * of what comes back. The sources carry a coloured band at the top, so a pixel's colour shows
 * which rows survived scaling and cropping. Input that can't be rendered must come back as a null
 * image, whether it is damaged, of a foreign format, too large to decode or not a regular file.
 * The last tests exercise two helpers directly: the budget that makes decodes wait for memory, and
 * the crop.
 */
#include "services/thumbnail_renderer.h"

#include "support/jpeg_fixture.h"
#include "support/png_fixture.h"
#include "thumbnail_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace glimora {
namespace {

using namespace ThumbnailRenderer;

// Scaling and JPEG compression shift colours slightly, so each channel may be off by up to 23.
// Alpha is not compared; transparency needs its own check.
bool near(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 && qAbs(qBlue(a) - b.blue()) < 24;
}

class ThumbnailRendererTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir_.filePath(name); }
    // GoogleTest builds a new fixture for each test, so every test gets its own empty folder,
    // which is removed with the fixture.
    QTemporaryDir dir_;
};

TEST_F(ThumbnailRendererTest, TallImageIsScaledToTheWidthAndKeepsItsTopRows)
{
    // Red over the top ninth, blue below: the grid crop holds only the
    // top third of the scaled image.
    ASSERT_TRUE(test::writeImage(test::bandedImage(3000, 9000, 1000, Qt::red, Qt::blue), path("tall.png"), "png"));

    const QImage grid = render(path("tall.png"), CaptureFormat::png, ThumbnailSize::grid);
    EXPECT_EQ(grid.size(), QSize(560, 560));
    // The scaled image is 560 × 1680 and its red band 1000 × 560 / 3000 = 187 rows high. A crop
    // from the middle would start at row 560 and show blue here.
    EXPECT_TRUE(near(grid.pixel(280, 20), Qt::red));
    EXPECT_TRUE(near(grid.pixel(280, 540), Qt::blue));
    EXPECT_EQ(grid.format(), QImage::Format_RGB32);

    const QImage inspector = render(path("tall.png"), CaptureFormat::png, ThumbnailSize::inspector);
    // Scaled to 960 × 2880, then cut to 960 × 1.4 = 1344 rows.
    EXPECT_EQ(inspector.size(), QSize(960, 1344));
    EXPECT_TRUE(near(inspector.pixel(480, 40), Qt::red));
}

TEST_F(ThumbnailRendererTest, SmallJpegIsNeitherEnlargedNorCropped)
{
    ASSERT_TRUE(test::writeImage(test::bandedImage(400, 300, 10, Qt::white, Qt::darkGreen), path("small.jpg"), "jpeg"));
    // The height limit follows the actual width, not the target: 400 rows for the grid and 560 for
    // the inspector, both above 300.
    EXPECT_EQ(render(path("small.jpg"), CaptureFormat::jpeg, ThumbnailSize::grid).size(), QSize(400, 300));
    EXPECT_EQ(render(path("small.jpg"), CaptureFormat::jpeg, ThumbnailSize::inspector).size(), QSize(400, 300));
}

TEST_F(ThumbnailRendererTest, OrientationIsApplied)
{
    // Stored 200 × 100, shown turned a quarter: 100 wide, 200 tall.
    ASSERT_TRUE(test::writeImage(test::bandedImage(200, 100, 10, Qt::white, Qt::black), path("turned.jpg"), "jpeg",
                                 QImageIOHandler::TransformationRotate90));
    // The crop has to come after the turn: the 200 rows shown are cut to 100 × 1.0 here and to 100
    // × 1.4 = 140 below. Without the turn the image would stay 200 × 100.
    EXPECT_EQ(render(path("turned.jpg"), CaptureFormat::jpeg, ThumbnailSize::grid).size(), QSize(100, 100));
    EXPECT_EQ(render(path("turned.jpg"), CaptureFormat::jpeg, ThumbnailSize::inspector).size(), QSize(100, 140));
}

TEST_F(ThumbnailRendererTest, TransparencySurvives)
{
    ASSERT_TRUE(test::writeImage(test::bandedImage(100, 50, 10, Qt::transparent, Qt::red, QImage::Format_ARGB32),
                                 path("alpha.png"), "png"));
    const QImage image = render(path("alpha.png"), CaptureFormat::png, ThumbnailSize::grid);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.hasAlphaChannel());
    // Row 2 lies inside the ten transparent rows, and at 100 pixels wide the image is not scaled,
    // so alpha must be exactly 0.
    EXPECT_EQ(qAlpha(image.pixel(50, 2)), 0);
}

TEST_F(ThumbnailRendererTest, FullPageCaptureTallerThanTheDefaultDecodeLimitGetsAThumbnail)
{
    // 1440 × 30000 RGB is about 165 MiB at full size, above Qt's default
    // decode limit.
    {
        // The inner scope frees this image, 1440 × 30000 × 4 = 172,800,000 bytes, before the
        // renderer decodes its own copy.
        const QImage source = test::bandedImage(1440, 30000, 3000, Qt::red, Qt::blue);
        ASSERT_TRUE(test::writeImage(source, path("full-page.png"), "png"));
    }
    const QImage grid = render(path("full-page.png"), CaptureFormat::png, ThumbnailSize::grid);
    // The 8192 side cap makes it 393 wide, cropped square.
    EXPECT_EQ(grid.size(), QSize(393, 393));
    // The red band is 3000 × 8192 / 30000 = 819 rows high after scaling, so the whole crop lies
    // within it.
    EXPECT_TRUE(near(grid.pixel(196, 100), Qt::red));
}

TEST_F(ThumbnailRendererTest, PdfPagesAreExactlyTheTargetWidthOnWhite)
{
    // At 612 points wide, a 72-point band becomes 72 × 560 / 612 = 66 rows in the grid and 113 in
    // the inspector, which is why rows 10 and 100 are black and row 300 is white.
    ASSERT_TRUE(test::writePdf(path("letter.pdf"), {612, 792}, 72));
    ASSERT_TRUE(test::writePdf(path("strip.pdf"), {612, 100}, 10));

    const QImage grid = render(path("letter.pdf"), CaptureFormat::pdf, ThumbnailSize::grid);
    EXPECT_EQ(grid.size(), QSize(560, 560));
    EXPECT_FALSE(grid.hasAlphaChannel());
    // The black band at the top of the page stays at the top.
    EXPECT_TRUE(near(grid.pixel(280, 10), Qt::black));
    EXPECT_TRUE(near(grid.pixel(280, 300), Qt::white));

    const QImage inspector = render(path("letter.pdf"), CaptureFormat::pdf, ThumbnailSize::inspector);
    EXPECT_EQ(inspector.size(), QSize(960, 1242));
    // The page reaches the bottom row: white paper, no transparency.
    EXPECT_EQ(inspector.pixel(480, 1241), qRgb(255, 255, 255));
    EXPECT_TRUE(near(inspector.pixel(480, 100), Qt::black));

    EXPECT_EQ(render(path("strip.pdf"), CaptureFormat::pdf, ThumbnailSize::inspector).size(), QSize(960, 157));
}

TEST_F(ThumbnailRendererTest, UnreadableFilesGiveNoThumbnail)
{
    QFile garbage(path("garbage.png"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not an image at all");
    // Closing flushes the buffered text, so the copy made by path below gets the content.
    garbage.close();
    QFile::copy(path("garbage.png"), path("garbage.pdf"));

    EXPECT_TRUE(render(path("garbage.png"), CaptureFormat::png, ThumbnailSize::grid).isNull());
    EXPECT_TRUE(render(path("garbage.pdf"), CaptureFormat::pdf, ThumbnailSize::grid).isNull());
    EXPECT_TRUE(render(path("missing.jpg"), CaptureFormat::jpeg, ThumbnailSize::grid).isNull());
}

TEST_F(ThumbnailRendererTest, OnlyPngAndJpegContentIsDecoded)
{
    // A 1 × 1 GIF and a BMP, both named as PNGs; a PNG named as a JPEG.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00,"
                         "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02" "D\x01\x00;",
                         43);
    // The array above needs its explicit length of 43, because the data holds zero bytes and would
    // otherwise end at the first one. Its literal is split before the D, which would otherwise be
    // read as part of the hex escape.
    ASSERT_TRUE(test::writeFile(path("gif.png"), gif));
    ASSERT_TRUE(test::writeImage(test::bandedImage(40, 30, 5, Qt::red, Qt::blue), path("bmp.png"), "bmp"));
    ASSERT_TRUE(test::writeImage(test::bandedImage(40, 30, 5, Qt::red, Qt::blue), path("png.jpg"), "png"));

    EXPECT_TRUE(render(path("gif.png"), CaptureFormat::png, ThumbnailSize::grid).isNull());
    EXPECT_TRUE(render(path("bmp.png"), CaptureFormat::png, ThumbnailSize::grid).isNull());
    // The content decides, not the name or the format passed in: PNG data is accepted even when a
    // JPEG is announced.
    EXPECT_EQ(render(path("png.jpg"), CaptureFormat::jpeg, ThumbnailSize::grid).size(), QSize(40, 30));
}

TEST_F(ThumbnailRendererTest, DecodesAboveTheirFormatsLimitAreRefused)
{
    // Declared sizes only: nothing here is ever decoded in full.
    ASSERT_TRUE(test::JpegFixture(65500, 65500).write(path("huge.jpg")));
    EXPECT_TRUE(render(path("huge.jpg"), CaptureFormat::jpeg, ThumbnailSize::grid).isNull());
    // At 4 bytes a pixel, 20000 × 20000 would take 1,600,000,000 bytes, yet the fixture stays
    // small because it holds only the header.
    ASSERT_TRUE(test::writeFile(path("huge.png"), test::PngFixture::headerOnly(20000, 20000)));
    EXPECT_TRUE(render(path("huge.png"), CaptureFormat::png, ThumbnailSize::grid).isNull());

    struct Case {
        const char *name;
        ImageContentFormat format;
        QSize source;
        QSize scaled;
        int bytesPerPixel;
        bool admitted;
    };
    const Case cases[] = {
        {"full-page PNG", ImageContentFormat::png, {1440, 30000}, {262, 5459}, 4, true},
        {"full-page PNG, 16-bit samples", ImageContentFormat::png, {1440, 30000}, {262, 5459}, 8, false},
        {"full-page JPEG for the inspector", ImageContentFormat::jpeg, {1440, 30000}, {960, 20000}, 4, true},
        {"JPEG declaring 65,500 square", ImageContentFormat::jpeg, {65500, 65500}, {560, 560}, 4, false},
        {"wide JPEG shrunk by libjpeg", ImageContentFormat::jpeg, {16000, 9000}, {560, 315}, 4, true},
    };
    for (const Case &c : cases) {
        // The same PNG passes at 4 bytes a pixel and fails at 8, which doubles 172,800,000 bytes
        // to 345,600,000. The wide JPEG would need 576,000,000 in full, but libjpeg can shrink to
        // an eighth per side while decoding, here to 2000 × 1125.
        const qint64 bytes = decoderBytes(c.format, c.source, c.scaled, c.bytesPerPixel);
        EXPECT_EQ(bytes <= decodeLimitBytes(c.format), c.admitted) << c.name;
    }
}

TEST_F(ThumbnailRendererTest, OnlyRegularFilesAreRendered)
{
    ASSERT_TRUE(test::writeImage(test::bandedImage(40, 30, 5, Qt::red, Qt::blue), path("real.png"), "png"));
    ASSERT_TRUE(QFile::link(path("real.png"), path("link.png")));
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A renderer that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.png")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.pdf")).constData(), 0600), 0);

    // Shows that the link's target renders by itself, so the null image below is due to the link.
    EXPECT_FALSE(render(path("real.png"), CaptureFormat::png, ThumbnailSize::grid).isNull());
    EXPECT_TRUE(render(path("link.png"), CaptureFormat::png, ThumbnailSize::grid).isNull());
    EXPECT_TRUE(render(path("fifo.png"), CaptureFormat::png, ThumbnailSize::grid).isNull());
    EXPECT_TRUE(render(path("fifo.pdf"), CaptureFormat::pdf, ThumbnailSize::grid).isNull());
}

TEST(DecodeBudgetTest, DecodesThatDoNotFitWaitForRoom)
{
    DecodeBudget budget(100);
    // The −1 can't be a real reading, so it would show that the second thread never stored one.
    std::atomic<qint64> inUseWhileSecondHeld = -1;
    // Optional, so that the lease can be given back in the middle of the test by reset().
    std::optional<DecodeBudget::Lease> first;
    first.emplace(budget, 60);
    std::thread second([&] {
        const DecodeBudget::Lease lease(budget, 60);
        inUseWhileSecondHeld = budget.inUse();
    });
    // Waits until the second thread is really blocked: 60 + 60 exceeds 100. Without this, the
    // check below could run before that thread has asked for its lease.
    while (budget.waiting() == 0)
        QThread::yieldCurrentThread();
    EXPECT_EQ(budget.inUse(), 60);
    first.reset();
    // The join must come before the checks, so that the second lease has been both read and
    // returned. Had both leases been held together, the reading would be 120.
    second.join();
    EXPECT_EQ(inUseWhileSecondHeld, 60);
    EXPECT_EQ(budget.inUse(), 0);

    // A request above the capacity takes the whole budget instead of waiting for ever.
    {
        const DecodeBudget::Lease oversized(budget, 1000);
        // The request for 1000 is counted as 100, and the same 100 must be given back, or the
        // budget would not return to 0.
        EXPECT_EQ(budget.inUse(), 100);
    }
    EXPECT_EQ(budget.inUse(), 0);
}

TEST(ThumbnailCropTest, KeepsTheTopRowsOnlyWhenTooTall)
{
    const QImage tall = test::bandedImage(333, 1000, 466, Qt::red, Qt::blue);
    const QImage cropped = cropToAspect(tall, 1.4);
    EXPECT_EQ(cropped.size(), QSize(333, 466));
    // Row 465 is the last one kept, as 333 × 1.4 = 466.2 gives 466 rows, and also the last red
    // one. Nothing is scaled or compressed here, so the colour must match exactly.
    EXPECT_EQ(cropped.pixel(0, 465), QColor(Qt::red).rgb());

    const QImage square = test::bandedImage(300, 300, 1, Qt::red, Qt::blue);
    EXPECT_EQ(cropToAspect(square, 1.0).size(), QSize(300, 300));
}

} // namespace
} // namespace glimora
