#include "model/capture_file_inspection.h"
#include "model/image_header_walk.h"

#include "support/jpeg_fixture.h"
#include "support/png_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace glimora;
using namespace glimora::test;
using ImageHeaderWalk::PixelSize;

namespace {

QByteArray littleEndianExif(quint16 orientation)
{
    QByteArray tiff("II\x2A\0\x08\0\0\0\x01\0", 10);
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);
    tiff += char(orientation & 0xFF);
    tiff += char(orientation >> 8);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0');
    return QByteArray("Exif\0\0", 6) + tiff;
}

} // namespace

// The walks answer the plain layouts themselves and leave every doubtful one
// to the decoder (absent), never guessing.
TEST(ImageHeaderWalkTest, PlainHeadersAreReadAndDoubtfulOnesLeftToTheDecoder)
{
    EXPECT_EQ(ImageHeaderWalk::pngPixelSize(PngFixture(1440, 900).bytes()), (PixelSize{1440, 900}));
    QByteArray damaged = PngFixture(1440, 900).bytes();
    damaged[29] = char(damaged[29] ^ 0x01); // IHDR CRC
    EXPECT_FALSE(ImageHeaderWalk::pngPixelSize(damaged));
    EXPECT_FALSE(ImageHeaderWalk::pngPixelSize(PngFixture(20, 10).bytes().first(40)));
    EXPECT_FALSE(ImageHeaderWalk::pngPixelSize(QByteArray(64, '\0')));

    EXPECT_EQ(ImageHeaderWalk::jpegPixelSize(JpegFixture(4032, 3024).bytes()), (PixelSize{4032, 3024}));
    JpegFixture rotated(4032, 3024);
    rotated.segments = {JpegSegment::app1Exif({}, 6)};
    EXPECT_EQ(ImageHeaderWalk::jpegPixelSize(rotated.bytes()), (PixelSize{3024, 4032}));
    JpegFixture twice(40, 30);
    twice.segments = {JpegSegment::app1Exif({}, 1), JpegSegment::app1Exif({}, 6)};
    EXPECT_FALSE(ImageHeaderWalk::jpegPixelSize(twice.bytes()));
    EXPECT_FALSE(ImageHeaderWalk::jpegPixelSize(JpegFixture(40, 30).bytes().first(20)));

    EXPECT_EQ(ImageHeaderWalk::exifOrientation(littleEndianExif(8)), 8);
    EXPECT_EQ(ImageHeaderWalk::exifOrientation("not exif"), 0);
    EXPECT_FALSE(ImageHeaderWalk::exifOrientation(littleEndianExif(8).first(20)));
}

namespace {

// The first frame header's component table in a JPEG's bytes.
qsizetype firstComponentAt(const QByteArray &jpeg)
{
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    return frame < 0 ? -1 : frame + 2 + 2 + 6;
}

// A PNG whose header says "palette" (colour type 3) and that has none.
QByteArray paletteImageWithoutPalette()
{
    QByteArray png = PngFixture(16, 16).bytes();
    png[25] = char(3);
    const quint32 crc = PngFixture::crc32(png.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

// Exif whose first directory is empty and whose second (the thumbnail's)
// holds orientation 6: Qt's decoder applies it.
JpegSegment orientationInSecondDirectory()
{
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    tiff += QByteArray("\0\0\0\0\0\x0E", 6); // no entries, next directory at 14
    tiff += QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 18);
    return {0xE1, QByteArray("Exif\0\0", 6) + tiff, std::nullopt};
}

} // namespace

// Where the walk and the decoder could disagree, the decoder's answer is the
// one reported: the walk steps aside, and a file no decoder reads gets no size.
TEST(ImageHeaderWalkTest, AgreesWithTheDecoderOnFilesItCannotVouchFor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    JpegFixture turned(400, 300);
    turned.segments = {orientationInSecondDirectory()};
    QByteArray unsampled = JpegFixture(40, 30).bytes();
    ASSERT_GT(firstComponentAt(unsampled), 0);
    unsampled[firstComponentAt(unsampled) + 1] = char(0x00);

    struct Case {
        const char *name;
        QByteArray bytes;
        std::optional<qint64> width;
        std::optional<qint64> height;
    };
    const Case cases[] = {
        {"orientation in the second directory.jpg", turned.bytes(), 300, 400},
        {"65535 wide.jpg", JpegFixture(65535, 20).bytes(), std::nullopt, std::nullopt},
        {"sampling factor 0.jpg", unsampled, std::nullopt, std::nullopt},
        {"palette without palette.png", paletteImageWithoutPalette(), std::nullopt, std::nullopt},
        // Still read by the walk, and as before.
        {"65500 wide.jpg", JpegFixture(65500, 20).bytes(), 65500, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.width) {
            EXPECT_FALSE(ImageHeaderWalk::pngPixelSize(c.bytes));
            EXPECT_FALSE(ImageHeaderWalk::jpegPixelSize(c.bytes));
        }
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeFile(path, c.bytes));
        const HeaderTriple header = CaptureFileInspection::imageHeader(path);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
    }
}
