#include "model/image_header_walk.h"

#include "support/jpeg_fixture.h"
#include "support/png_fixture.h"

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
