/*
 * Checks what can be learned about a capture from its file alone: metadata embedded in PNG text
 * chunks or JPEG Exif segments, the pixel or page size, and the extended attributes that tell
 * where a download came from. The tests write crafted bytes into a temporary folder and compare
 * what CaptureFileInspection reads back; the two payload extractors are also called directly on
 * bytes. Case tables vary one detail at a time, and a failing row prints its name. Files that are
 * missing or damaged are expected to give nullopt or an empty HeaderTriple. The tests devoted to
 * attributes skip themselves where the file system does not take them.
 */
#include "model/capture_file_inspection.h"
#include "model/jpeg_segments.h"
#include "model/png_text_chunks.h"
#include "platform/extended_attributes.h"
#include "support/embedded_metadata_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/pdf_fixture.h"
#include "support/png_fixture.h"
#include "support/xattr_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace glimora;
using namespace glimora::test;

namespace {

// Matched exactly, case included: the chunk layout test expects "Glimora.metadata" to be refused.
const QByteArray keyword = "glimora.metadata";

// GoogleTest creates a new fixture object for each test, so each gets its own folder, which
// QTemporaryDir deletes at the end. File names such as case.png can therefore recur between tests.
class CaptureFileInspectionTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return QDir(dir_.path()).filePath(name); }
    // Uses EXPECT because ASSERT can only return from a void function. After a failed write the
    // path is still returned, and the test goes on with the failure recorded.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        EXPECT_TRUE(writeFile(file, bytes));
        return file;
    }
    // Asks about the temporary folder itself, since support for user attributes depends on the
    // file system it lies on.
    bool attributesSupported() const { return userAttributesSupported(dir_.path()); }

    QTemporaryDir dir_;
};

// Reduces a document to one number that tells the samples apart, 390 for one and 1440 for the
// other. Nullopt stands for no metadata as well as for metadata without a viewport.
std::optional<int> viewportWidthOf(const std::optional<EmbeddedCaptureMetadata> &metadata)
{
    if (!metadata || !metadata->viewport)
        return std::nullopt;
    return int(metadata->viewport->width);
}

} // namespace

// The first chunk with the right keyword decides, even if its text is then refused. The second
// sample is 1440 wide and no case expects that number, so a reader that took the wrong chunk shows
// up as 1440 instead of 390 or nullopt.
TEST_F(CaptureFileInspectionTest, PngCarrierFindsOnlyTheFirstMetadataChunkBeforeTheImageData)
{
    const QByteArray valid = embeddedMetadataJson(390, 844);
    const QByteArray other = embeddedMetadataJson(1440, 900);
    struct Case {
        const char *name;
        QList<PngChunk> before;
        QList<PngChunk> after;
        std::optional<int> viewportWidth;
    };
    // Replaces the stored checksum while the text stays valid, so the case passes only if the
    // reader does not compare the two.
    PngChunk badCrc = PngChunk::tEXt(keyword, valid);
    badCrc.crc = 0xDEADBEEF;
    // The size limit of 1 MiB holds for chunks the reader has no interest in too: one byte more in
    // a teST chunk hides the good tEXt behind it. qCompress puts a four-byte length before the
    // zlib stream, and mid(4) removes it to leave what a compressed iTXt holds. A chunk type must
    // consist of four letters, so a zero or a digit ends the walk instead of letting a meaningless
    // length choose the next position.
    const Case cases[] = {
        {"tEXt before IDAT", {PngChunk::tEXt(keyword, valid)}, {}, 390},
        {"tEXt after IDAT", {}, {PngChunk::tEXt(keyword, valid)}, std::nullopt},
        {"other keyword first", {PngChunk::tEXt("Comment", other), PngChunk::tEXt(keyword, valid)}, {}, 390},
        {"invalid JSON ends the walk", {PngChunk::tEXt(keyword, "{not json"), PngChunk::tEXt(keyword, other)}, {},
         std::nullopt},
        {"rejected document ends the walk",
         {PngChunk::tEXt(keyword, R"({"schema":"Glimora-capture-metadata"})"), PngChunk::tEXt(keyword, other)},
         {},
         std::nullopt},
        {"iTXt plain", {PngChunk::iTXt(keyword, valid)}, {}, 390},
        {"iTXt with language and translation", {PngChunk::iTXt(keyword, valid, 0, 0, "en", "Metadaten")}, {}, 390},
        {"iTXt compressed is never inflated", {PngChunk::iTXt(keyword, qCompress(valid).mid(4), 1, 0)}, {},
         std::nullopt},
        {"zTXt is skipped", {PngChunk::zTXt(keyword, other), PngChunk::tEXt(keyword, valid)}, {}, 390},
        {"a wrong CRC is not checked", {badCrc}, {}, 390},
        {"chunk of 1,048,576 bytes is allowed",
         {PngChunk{"teST", QByteArray(1048576, 'x'), std::nullopt}, PngChunk::tEXt(keyword, valid)},
         {},
         390},
        {"chunk of 1,048,577 bytes ends the walk",
         {PngChunk{"teST", QByteArray(1048577, 'x'), std::nullopt}, PngChunk::tEXt(keyword, valid)},
         {},
         std::nullopt},
        {"no metadata", {PngChunk::tEXt("Software", "Qt")}, {}, std::nullopt},
        {"a zero-filled chunk header ends the walk",
         {PngChunk{QByteArray(4, '\0'), {}, 0}, PngChunk::tEXt(keyword, valid)},
         {},
         std::nullopt},
        {"a chunk type with a digit ends the walk",
         {PngChunk{"te5T", {}, std::nullopt}, PngChunk::tEXt(keyword, valid)},
         {},
         std::nullopt},
    };
    for (const Case &c : cases) {
        PngFixture png(4, 3);
        png.beforeImage = c.before;
        png.afterImage = c.after;
        const QString file = write(QStringLiteral("case.png"), png.bytes());
        EXPECT_EQ(viewportWidthOf(CaptureFileInspection::readEmbeddedMetadata(file)), c.viewportWidth) << c.name;
    }
}

// The extractor gets a chunk's data and type without length or checksum. Nullopt means another
// keyword or an incomplete layout; an empty array means a complete chunk with no text, and the two
// must stay distinct.
TEST_F(CaptureFileInspectionTest, PngTextPayloadFollowsTheChunkLayouts)
{
    using PngTextChunks::pngTextPayload;
    struct Case {
        const char *name;
        QByteArray data;
        QByteArray type;
        std::optional<QByteArray> payload;
    };
    // The NUL is added as a char because the string literal "\0" would count as empty and append
    // nothing.
    const QByteArray k = keyword + '\0';
    // After the keyword's NUL, iTXt has a flag byte, a method byte, the language tag with its NUL
    // and the translated keyword with its NUL. Four zero bytes thus fill all of that, and the text
    // starts at the fifth. With three zeros and "en", the third zero ends an empty tag and "en" is
    // a translated keyword that never ends, so there is no payload.
    const Case cases[] = {
        {"tEXt", k + "{}", "tEXt", QByteArray("{}")},
        {"tEXt with empty text", k, "tEXt", QByteArray()},
        {"no NUL", keyword, "tEXt", std::nullopt},
        {"other keyword", "Glimora.metadata" + QByteArray(1, '\0') + "{}", "tEXt", std::nullopt},
        // Flag and method 0, empty language tag and translated keyword: the
        // zero flag bytes are not the tag's end.
        {"iTXt empty tag and translation", k + QByteArray(4, '\0') + "{}", "iTXt", QByteArray("{}")},
        {"iTXt cut before the tag", k + QByteArray(2, '\0'), "iTXt", std::nullopt},
        {"iTXt tag NUL is the last byte", k + QByteArray(3, '\0'), "iTXt", std::nullopt},
        {"iTXt without translated keyword end", k + QByteArray(3, '\0') + "en", "iTXt", std::nullopt},
        {"iTXt with nothing after the translation", k + QByteArray(4, '\0'), "iTXt", QByteArray()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pngTextPayload(c.data, c.type), c.payload) << c.name;
}

TEST_F(CaptureFileInspectionTest, FilesAreRecognisedByTheirFirstBytes)
{
    // The signature takes 8 bytes and IHDR 25, so a text chunk right behind them has its data from
    // byte 41. Keyword and NUL use 17 of those, and left(60) below keeps just two bytes of the
    // JSON.
    const QByteArray png = [] {
        PngFixture fixture(2, 2);
        fixture.beforeImage = {PngChunk::tEXt(keyword, embeddedMetadataJson(1440, 900))};
        return fixture.bytes();
    }();
    struct Case {
        const char *name;
        QString file;
        QByteArray bytes;
        std::optional<int> viewportWidth;
    };
    // The content decides and the extension does not: PNG bytes named .jpg still give 1440, while
    // plain text named .png gives nothing.
    const Case cases[] = {
        {"empty", QStringLiteral("a.png"), QByteArray(), std::nullopt},
        {"two bytes", QStringLiteral("b.png"), QByteArray("\x89P"), std::nullopt},
        {"three signature bytes", QStringLiteral("c.png"), QByteArray("\x89PN"), std::nullopt},
        {"signature and garbage", QStringLiteral("d.png"), QByteArray("\x89PNGgarbage!garbage"), std::nullopt},
        {"PNG bytes named .jpg", QStringLiteral("e.jpg"), png, 1440},
        {"PNG truncated inside the chunk", QStringLiteral("f.png"), png.left(60), std::nullopt},
        {"text", QStringLiteral("g.png"), QByteArray("hello world"), std::nullopt},
    };
    for (const Case &c : cases) {
        const QString file = write(c.file, c.bytes);
        EXPECT_EQ(viewportWidthOf(CaptureFileInspection::readEmbeddedMetadata(file)), c.viewportWidth) << c.name;
    }
    EXPECT_FALSE(CaptureFileInspection::readEmbeddedMetadata(path(QStringLiteral("missing.png"))));
}

TEST_F(CaptureFileInspectionTest, ZeroFilledPngStopsAtOnce)
{
    // A PNG signature followed by a gigabyte of zeros (sparse on disk): the
    // first chunk type is no chunk type at all, so the walk ends there.
    const QString file = write(QStringLiteral("zeros.png"), QByteArray("\x89PNG\r\n\x1A\n", 8));
    QFile sparse(file);
    // Resizing extends the file without writing the zeros. Read as empty chunks of 12 bytes each
    // (length, type and checksum), they would cost a reader about 89 million steps.
    ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    EXPECT_FALSE(CaptureFileInspection::readEmbeddedMetadata(file));
    EXPECT_EQ(CaptureFileInspection::imageHeader(file), HeaderTriple{});
}

TEST_F(CaptureFileInspectionTest, OnlyRegularFilesAreReadAndLinksAreNotFollowed)
{
    PngFixture png(20, 10);
    png.beforeImage = {PngChunk::tEXt(keyword, embeddedMetadataJson(390, 844))};
    const QString real = write(QStringLiteral("real.png"), png.bytes());
    const QString where = QStringLiteral("kMDItemWhereFroms");
    // The attribute is only attempted where the folder supports it. Without it the test still
    // runs, and the checks on embedded metadata and headers keep their meaning.
    const bool attributes =
        attributesSupported() && setMetadataAttribute(real, where, QVariantList{QStringLiteral("https://example.com/")});
    // Control readings on the regular file: they succeed here, so an empty answer for the link or
    // the FIFO with the same bytes comes from the kind of file.
    ASSERT_TRUE(CaptureFileInspection::readEmbeddedMetadata(real));
    ASSERT_EQ(CaptureFileInspection::imageHeader(real).width, 20);
    if (attributes) {
        ASSERT_TRUE(CaptureFileInspection::readWhereFrom(real));
    }

    const QString link = path(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(real, link));
    // A FIFO in a capture's place, already holding the capture's bytes, so a
    // reader that opened it would find a PNG; and one nobody writes to,
    // which would block a blocking open for ever.
    const QString fed = path(QStringLiteral("fed.png"));
    const QString silent = path(QStringLiteral("silent.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fed).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(silent).constData(), 0600), 0);
    // Linux opens a FIFO for reading and writing without waiting for a second party, whereas a
    // non-blocking open for writing alone fails when nobody reads. The descriptor must stay open
    // until the loop is over, because a FIFO loses its bytes once the last descriptor is closed.
    const int writer = ::open(QFile::encodeName(fed).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const QByteArray bytes = png.bytes();
    // Nobody is reading yet, so the whole PNG has to fit into the pipe's buffer; the picture is
    // only 20 by 10 pixels. A short write would stop the test here.
    ASSERT_EQ(::write(writer, bytes.constData(), size_t(bytes.size())), bytes.size());

    for (const QString &file : {link, fed, silent}) {
        EXPECT_FALSE(CaptureFileInspection::readEmbeddedMetadata(file)) << file.toStdString();
        EXPECT_EQ(CaptureFileInspection::imageHeader(file), HeaderTriple{}) << file.toStdString();
        EXPECT_EQ(CaptureFileInspection::pdfHeader(file), HeaderTriple{}) << file.toStdString();
        // Where attributes are supported the link's target carries one, so a reader that followed
        // the link would return its address.
        EXPECT_FALSE(CaptureFileInspection::readWhereFrom(file)) << file.toStdString();
        EXPECT_FALSE(CaptureFileInspection::readMetadataAttribute(where, file)) << file.toStdString();
    }
    ::close(writer);
}

TEST_F(CaptureFileInspectionTest, JpegCarrierReadsTheExifSegmentBeforeTheScan)
{
    const QByteArray valid = embeddedMetadataJson(390, 844);
    const QByteArray other = embeddedMetadataJson(1440, 900);
    struct Case {
        const char *name;
        QList<JpegSegment> segments;
        QByteArray trailing;
        std::optional<int> viewportWidth;
    };
    // XMP shares the APP1 marker with Exif and here holds the 1440 sample, so the result 390 shows
    // that the Exif prefix is checked too. A lone opening brace gives no payload and the walk goes
    // on, but "{bad}" is a payload that fails to parse and ends it. A segment's length counts its
    // own two bytes: 2 is an empty segment and is skipped, while 1 is impossible and ends the
    // walk.
    const Case cases[] = {
        {"APP0, XMP, Exif with JSON",
         {JpegSegment::app0Jfif(), JpegSegment::app1Xmp("<x:xmpmeta>" + other + "</x:xmpmeta>"),
          JpegSegment::app1Exif(valid, 1)},
         {},
         390},
        {"Exif with an opening brace only is skipped",
         {JpegSegment{0xE1, QByteArrayLiteral("Exif\0\0{ no end"), std::nullopt}, JpegSegment::app1Exif(valid)},
         {},
         390},
        {"Exif without JSON", {JpegSegment::app1Exif({}, 6)}, {}, std::nullopt},
        {"invalid JSON ends the walk",
         {JpegSegment{0xE1, QByteArrayLiteral("Exif\0\0{bad}"), std::nullopt}, JpegSegment::app1Exif(valid)},
         {},
         std::nullopt},
        {"length 1 ends the walk", {JpegSegment{0xE1, {}, quint16(1)}, JpegSegment::app1Exif(valid)}, {},
         std::nullopt},
        {"empty APP1 is skipped", {JpegSegment{0xE1, {}, std::nullopt}, JpegSegment::app1Exif(valid)}, {}, 390},
        {"metadata after the scan", {}, JpegSegment::app1Exif(valid).bytes(), std::nullopt},
    };
    for (const Case &c : cases) {
        JpegFixture jpeg(16, 16);
        jpeg.segments = c.segments;
        jpeg.trailing = c.trailing;
        const QString file = write(QStringLiteral("case.jpg"), jpeg.bytes());
        EXPECT_EQ(viewportWidthOf(CaptureFileInspection::readEmbeddedMetadata(file)), c.viewportWidth) << c.name;
    }

    // A segment that does not start with 0xFF ends the walk.
    const QByteArray broken = QByteArray("\xFF\xD8\x00\xE1\x00\x10", 6) + JpegSegment::app1Exif(valid).bytes();
    // The good Exif segment further on stays unread, since the walk does not search ahead for the
    // next 0xFF.
    EXPECT_FALSE(CaptureFileInspection::readEmbeddedMetadata(write(QStringLiteral("broken.jpg"), broken)));
}

TEST_F(CaptureFileInspectionTest, ExifPayloadRunsFromTheFirstOpeningToTheLastClosingBrace)
{
    using JpegSegments::exifJSONPayload;
    // The result "{b}c}" is no valid JSON: the extractor only cuts and leaves judging the text to
    // the parser. The next checks show that the prefix "Exif" is enough without its two NULs, and
    // that a closing brace before the opening one gives nothing.
    EXPECT_EQ(exifJSONPayload(QByteArrayLiteral("Exif\0\0a{b}c}d")), QByteArray("{b}c}"));
    EXPECT_EQ(exifJSONPayload("Exif{}"), QByteArray("{}"));
    EXPECT_FALSE(exifJSONPayload("Exi{}"));
    EXPECT_FALSE(exifJSONPayload("Exif}{"));
    EXPECT_FALSE(exifJSONPayload("Exif{"));
}

TEST_F(CaptureFileInspectionTest, PdfsAreNeverOpenedForEmbeddedMetadata)
{
    PngFixture png(2, 2);
    png.beforeImage = {PngChunk::tEXt(keyword, embeddedMetadataJson())};
    const QString file = write(QStringLiteral("looks.pdf"), png.bytes());
    // The same PNG bytes are refused as pdf and read as png or jpeg. The format only decides
    // whether the file is looked at, and the content then decides how it is read.
    EXPECT_FALSE(CaptureFileInspection::embeddedMetadataIfSupported(file, CaptureFormat::pdf));
    EXPECT_TRUE(CaptureFileInspection::embeddedMetadataIfSupported(file, CaptureFormat::png));
    EXPECT_TRUE(CaptureFileInspection::embeddedMetadataIfSupported(file, CaptureFormat::jpeg));
}

TEST_F(CaptureFileInspectionTest, ImageHeaderGivesThePixelSizeAfterOrientation)
{
    struct Case {
        const char *name;
        QString file;
        QByteArray bytes;
        HeaderTriple header;
    };
    // Exif orientations 5 to 8 include a quarter turn, so 4032 by 3024 is reported as 3024 by
    // 4032; orientation 3 is a half turn and keeps the sides.
    const auto jpeg = [](int orientation) {
        JpegFixture fixture(4032, 3024);
        fixture.segments = {JpegSegment::app1Exif({}, orientation)};
        return fixture.bytes();
    };
    // At four bytes a pixel, 1440 by 30000 needs 172.8 million bytes, more than Qt's default
    // allocation limit for images of 128 MB, so the size has to come from the header without
    // decoding. The third value, the page count, stays unset for images.
    const Case cases[] = {
        {"PNG", QStringLiteral("a.png"), PngFixture(1440, 900).bytes(), {1440, 900, std::nullopt}},
        {"tall PNG beyond the allocation limit", QStringLiteral("tall.png"), PngFixture::headerOnly(1440, 30000),
         {1440, 30000, std::nullopt}},
        {"PNG named .jpg", QStringLiteral("b.jpg"), PngFixture(20, 10).bytes(), {20, 10, std::nullopt}},
        {"JPEG without orientation", QStringLiteral("c.jpg"), JpegFixture(4032, 3024).bytes(), {4032, 3024, std::nullopt}},
        {"orientation 3", QStringLiteral("o3.jpg"), jpeg(3), {4032, 3024, std::nullopt}},
        {"orientation 5", QStringLiteral("o5.jpg"), jpeg(5), {3024, 4032, std::nullopt}},
        {"orientation 6", QStringLiteral("o6.jpg"), jpeg(6), {3024, 4032, std::nullopt}},
        {"orientation 7", QStringLiteral("o7.jpg"), jpeg(7), {3024, 4032, std::nullopt}},
        {"orientation 8", QStringLiteral("o8.jpg"), jpeg(8), {3024, 4032, std::nullopt}},
        {"not an image", QStringLiteral("d.png"), QByteArray("not an image at all"), {}},
        {"empty", QStringLiteral("e.png"), QByteArray(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaptureFileInspection::imageHeader(write(c.file, c.bytes)), c.header) << c.name;
    EXPECT_EQ(CaptureFileInspection::imageHeader(path(QStringLiteral("missing.png"))), HeaderTriple{});
}

TEST_F(CaptureFileInspectionTest, PdfHeaderGivesTheFirstPageInPointsAndThePageCount)
{
    struct Case {
        const char *name;
        PdfFixture pdf;
        HeaderTriple header;
    };
    PdfFixture twoPages;
    twoPages.pages = {PdfPage{"612", "792", 0, std::nullopt}, PdfPage{"100", "100", 0, std::nullopt}};
    // A quarter turn in either direction swaps the sides, and -90 acts like 270. Halves go up,
    // 100.5 to 101 and 200.5 to 201, where rounding to even would give 100 and 200. The width
    // 3,000,000,000 exceeds the largest signed 32-bit number, 2,147,483,647, so the header needs a
    // wider type. With two pages the size is the first page's and only the count reflects the
    // second.
    const Case cases[] = {
        {"upright", PdfFixture::singlePage("612", "792"), {612, 792, 1}},
        {"rotated 90", PdfFixture::singlePage("612", "792", 90), {792, 612, 1}},
        {"rotated 180", PdfFixture::singlePage("612", "792", 180), {612, 792, 1}},
        {"rotated 270", PdfFixture::singlePage("612", "792", 270), {792, 612, 1}},
        {"rotated -90", PdfFixture::singlePage("612", "792", -90), {792, 612, 1}},
        {"fractional box rounds half away from zero", PdfFixture::singlePage("595.3", "841.9"), {595, 842, 1}},
        {"exact half", PdfFixture::singlePage("100.5", "200.5"), {101, 201, 1}},
        {"two pages", twoPages, {612, 792, 2}},
        {"a box wider than 32 bits", PdfFixture::singlePage("3000000000", "792"), {3000000000, 792, 1}},
    };
    for (const Case &c : cases) {
        const QString file = path(QStringLiteral("case.pdf"));
        ASSERT_TRUE(c.pdf.write(file));
        EXPECT_EQ(CaptureFileInspection::pdfHeader(file), c.header) << c.name;
    }
    // Forty bytes keep the start of the PDF but lose the cross-reference data at its end, so a
    // correct beginning alone must not produce a size.
    const QByteArray damaged = PdfFixture::singlePage("612", "792").bytes().left(40);
    EXPECT_EQ(CaptureFileInspection::pdfHeader(write(QStringLiteral("damaged.pdf"), damaged)), HeaderTriple{});
    EXPECT_EQ(CaptureFileInspection::pdfHeader(write(QStringLiteral("text.pdf"), "hello")), HeaderTriple{});
    EXPECT_EQ(CaptureFileInspection::pdfHeader(path(QStringLiteral("missing.pdf"))), HeaderTriple{});
}

TEST_F(CaptureFileInspectionTest, DownloadSourceIsTheFirstWebAddress)
{
    if (!attributesSupported())
        GTEST_SKIP() << "the file system refuses user extended attributes";
    const QString where = QStringLiteral("kMDItemWhereFroms");
    struct Case {
        const char *name;
        // Nullopt leaves the attribute off the file altogether. A QVariant is used because the
        // cases need a lone text and a mixed list as well as a list of texts.
        std::optional<QVariant> whereFroms;
        std::optional<QByteArray> origin;
        std::optional<WebAddress> expected;
    };
    // The list has to consist of texts only: a number in it discards even the good address before
    // it, and a single text does not count as a list. Within a valid list, entries that are not
    // http or https are passed over, and the scheme must be in lower case. With both attributes
    // present, kMDItemWhereFroms wins over xdg.origin.url.
    const Case cases[] = {
        {"second text is the first URL",
         QVariantList{QStringLiteral("not a url"), QStringLiteral("https://example.com/shot.png")}, std::nullopt,
         WebAddress(QUrl(QStringLiteral("https://example.com/shot.png")))},
        {"http counts", QVariantList{QStringLiteral("http://example.com/")}, std::nullopt,
         WebAddress(QUrl(QStringLiteral("http://example.com/")))},
        {"only ftp", QVariantList{QStringLiteral("ftp://a.example/x"), QStringLiteral("ftp://b.example/y")},
         std::nullopt, std::nullopt},
        {"upper-case scheme", QVariantList{QStringLiteral("HTTPS://example.com/")}, std::nullopt, std::nullopt},
        {"a single text", QVariant(QStringLiteral("https://example.com/")), std::nullopt, std::nullopt},
        {"a list with a number", QVariantList{QStringLiteral("https://example.com/"), 3}, std::nullopt,
         std::nullopt},
        {"freedesktop origin", std::nullopt, QByteArray("https://downloads.example.org/a.png"),
         WebAddress(QUrl(QStringLiteral("https://downloads.example.org/a.png")))},
        {"macOS attribute first", QVariantList{QStringLiteral("https://first.example/")},
         QByteArray("https://second.example/"), WebAddress(QUrl(QStringLiteral("https://first.example/")))},
        {"origin that is not a web address", std::nullopt, QByteArray("file:///etc/passwd"), std::nullopt},
        {"nothing", std::nullopt, std::nullopt, std::nullopt},
    };
    int index = 0;
    for (const Case &c : cases) {
        // Each case gets a new file because attributes belong to the file and can outlast a
        // rewrite of its content, which would carry one case's address into the next. The content
        // "x" is no image, so the attributes are read whatever the bytes are.
        const QString file = write(QStringLiteral("where-%1.png").arg(index++), "x");
        if (c.whereFroms) {
            ASSERT_TRUE(setMetadataAttribute(file, where, *c.whereFroms)) << c.name;
        }
        if (c.origin) {
            ASSERT_TRUE(setRawAttribute(file, QStringLiteral("xdg.origin.url"), *c.origin)) << c.name;
        }
        EXPECT_EQ(CaptureFileInspection::readWhereFrom(file), c.expected) << c.name;
    }
}

TEST_F(CaptureFileInspectionTest, MetadataAttributesAreParsedPropertyLists)
{
    if (!attributesSupported())
        GTEST_SKIP() << "the file system refuses user extended attributes";
    const QString file = write(QStringLiteral("attr.png"), "x");
    // readMetadataAttribute takes the bare name and adds this prefix itself, while setRawAttribute
    // has to be given the full name.
    const QString prefix = QStringLiteral("com.apple.metadata:");

    ASSERT_TRUE(setMetadataAttribute(file, QStringLiteral("kMDItemIsScreenCapture"), true));
    EXPECT_EQ(CaptureFileInspection::readMetadataAttribute(QStringLiteral("kMDItemIsScreenCapture"), file),
              QVariant(true));

    // Property lists come in a binary and an XML form, and both must decode to the same kind of
    // value, here a list with one text.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array><string>https://example.com/</string></array></plist>)";
    ASSERT_TRUE(setRawAttribute(file, prefix + QStringLiteral("xmlList"), xml));
    EXPECT_EQ(CaptureFileInspection::readMetadataAttribute(QStringLiteral("xmlList"), file),
              QVariant(QVariantList{QStringLiteral("https://example.com/")}));

    // The value starts with the right signature for a binary list but nothing valid follows. A
    // damaged value, an absent attribute and a missing file all give the same empty answer.
    ASSERT_TRUE(setRawAttribute(file, prefix + QStringLiteral("damaged"), "bplist00\x01\x02garbage"));
    EXPECT_FALSE(CaptureFileInspection::readMetadataAttribute(QStringLiteral("damaged"), file));
    EXPECT_FALSE(CaptureFileInspection::readMetadataAttribute(QStringLiteral("absent"), file));
    EXPECT_FALSE(CaptureFileInspection::readMetadataAttribute(QStringLiteral("kMDItemIsScreenCapture"),
                                                              path(QStringLiteral("missing.png"))));
}

TEST_F(CaptureFileInspectionTest, AttributeValuesAboveTheLimitAreNotRead)
{
    // ext4 keeps values to one block; tmpfs takes larger ones.
    QTemporaryDir shared(QStringLiteral("/dev/shm/glimora-xattr-XXXXXX"));
    QString folder;
    // The test's own folder is tried first. If /dev/shm cannot be used, its entry is an empty
    // string and is skipped.
    for (const QString &candidate : {dir_.path(), shared.isValid() ? shared.path() : QString()}) {
        if (candidate.isEmpty())
            continue;
        const QString probe = QDir(candidate).filePath(QStringLiteral("probe"));
        writeFile(probe, "x");
        // Probes with 64,000 bytes, the larger of the two sizes stored below, so that a refusal to
        // store is found here and leads to a skip instead of a failure.
        if (ExtendedAttributes::write(probe, QStringLiteral("probe"), QByteArray(64000, 'a'))) {
            folder = candidate;
            break;
        }
    }
    if (folder.isEmpty())
        GTEST_SKIP() << "no file system here holds a 64,000-byte attribute";

    // A binary property list holding one data value, padded to an exact size.
    const auto plistOfSize = [](qsizetype size) {
        qsizetype payload = size - 64;
        QByteArray bytes;
        // Each round corrects the payload by the amount the encoded list missed the target, up or
        // down. If the first list is 19 bytes short, 19 more are added, and the next one fits as
        // long as the encoding's overhead stays the same.
        while ((bytes = ExtendedAttributes::binaryPropertyList(QByteArray(payload, 'z'))).size() != size)
            payload += size - bytes.size();
        return bytes;
    };
    const QString file = QDir(folder).filePath(QStringLiteral("limit.png"));
    ASSERT_TRUE(writeFile(file, "x"));
    // Both values are well-formed lists one byte apart, so only the size can explain a different
    // answer: 63,999 bytes are still read and 64,000 are not.
    ASSERT_TRUE(setRawAttribute(file, QStringLiteral("com.apple.metadata:atLimit"), plistOfSize(63999)));
    ASSERT_TRUE(setRawAttribute(file, QStringLiteral("com.apple.metadata:overLimit"), plistOfSize(64000)));
    EXPECT_TRUE(CaptureFileInspection::readMetadataAttribute(QStringLiteral("atLimit"), file));
    EXPECT_FALSE(CaptureFileInspection::readMetadataAttribute(QStringLiteral("overLimit"), file));
}
