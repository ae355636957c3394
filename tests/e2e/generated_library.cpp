/*
 * Writes a sample library to disk as real image and PDF files. The constructor lays out the
 * folders and calls the encoders, which draw a simple picture, encode it with Qt and splice the
 * page metadata into the finished bytes at the place the format allows. PDFs take their address
 * from a file attribute instead, and a file system that refuses it is remembered in a flag.
 */
#include "e2e/generated_library.h"

#include "model/png_text_chunks.h"
#include "support/jpeg_fixture.h"
#include "support/pdf_fixture.h"
#include "support/png_fixture.h"
#include "support/xattr_fixture.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace glimora::e2e {

namespace {

// The document the extension embeds, for one page.
QByteArray metadataJson(const QByteArray &pageUrl, const QByteArray &hostname, QSize viewport)
{
    // The address and the host name go in without JSON escaping, so they must hold no quotes or
    // backslashes.
    return R"({"schema":"glimora-capture-metadata","version":1,"capturedAt":"2024-05-01T10:20:30.123Z","pageUrl":")"
        + pageUrl + R"(","hostname":")" + hostname + R"(","viewport":{"preset":"desktop","width":)"
        + QByteArray::number(viewport.width()) + R"(,"height":)" + QByteArray::number(viewport.height())
        + R"(},"capture":{"type":"visible"},"extension":{"version":"1.4.0"}})";
}

// A page-like picture, so thumbnails have something to show.
QImage picture(QSize size, const QColor &colour)
{
    // The shapes scale by integer division: at 1440 by 900 the band is 112 high and the block
    // starts at (144, 225), 720 wide and 300 high.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), size.height() / 8, colour);
    painter.fillRect(size.width() / 10, size.height() / 4, size.width() / 2, size.height() / 3, colour.lighter(140));
    return image;
}

} // namespace

// Six files at the top, two in Travel and one in Work make the nine of captureCount; a file added
// or removed here needs the constants in the header changed too.
GeneratedLibrary::GeneratedLibrary(const QString &home)
{
    root_ = QDir(home).filePath(QStringLiteral("Downloads/Glimora"));
    desktop_ = QDir(home).filePath(QStringLiteral("Desktop"));
    QDir().mkpath(root_);
    QDir().mkpath(desktop_);
    using test::writeFile;

    writeFile(path("github_pull_request.png"),
              png({1440, 900}, QColor(36, 41, 47), "https://github.com/tessoma/glimora/pull/7", "github.com"));
    writeFile(path("news_article.jpg"),
              jpeg({1280, 800}, QColor(180, 30, 30), "https://news.example.org/today/story", "news.example.org"));
    writeFile(path("mobile_checkout.png"),
              png({390, 844}, QColor(98, 84, 200), "https://shop.example.com/checkout", "shop.example.com"));
    // The same receipt saved twice: byte-identical.
    const QByteArray receipt = png({600, 900}, QColor(14, 127, 118));
    // Encoded once and written twice. No page address is given, so neither copy carries metadata.
    writeFile(path("receipt.png"), receipt);
    writeFile(path("receipt copy.png"), receipt);
    // The PDFs differ in width, 595 here and 612 below, so the receipts stay the one identical
    // pair.
    writePdf(QStringLiteral("invoice_march.pdf"), "595", "https://billing.example.net/invoices/march.pdf");

    writeFile(path("Travel/hotel_map.png"),
              png({1024, 768}, QColor(44, 150, 80), "https://maps.example.com/hotel", "maps.example.com"));
    writePdf(QStringLiteral("Travel/boarding_pass.pdf"), "612", "https://air.example.com/pass.pdf");
    writeFile(path("Work/dashboard.jpg"),
              jpeg({1600, 1000}, QColor(20, 90, 160), "https://app.example.io/dashboard", "app.example.io"));

    // The desktop's own screenshot (its name says so) and a picture that is not one.
    QImage screenshot = picture({1920, 1080}, QColor(90, 90, 90));
    // Saved outside the library folder, so the desktop's pictures do not count towards the nine.
    screenshot.save(QDir(desktop_).filePath(QStringLiteral("Screenshot from 2024-05-01 10-22-33.png")), "PNG");
    picture({800, 600}, QColor(200, 150, 30)).save(QDir(desktop_).filePath(QStringLiteral("holiday.png")), "PNG");
}

QString GeneratedLibrary::path(const QString &relative) const
{
    return QDir(root_).filePath(relative);
}

// False means the file could not be written. A refused attribute still gives true and clears the
// flag, which is not set again for later files.
bool GeneratedLibrary::writePdf(const QString &relative, const QByteArray &width, const QByteArray &origin)
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!test::PdfFixture::singlePage(width, "842").write(file))
        return false;
    // Browsers record where a download came from in this attribute.
    if (!test::setRawAttribute(file, QStringLiteral("xdg.origin.url"), origin))
        hasOriginAttributes_ = false;
    return true;
}

QByteArray GeneratedLibrary::png(QSize size, const QColor &colour, const QByteArray &pageUrl, const QByteArray &hostname)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture(size, colour).save(&buffer, "PNG");
    if (pageUrl.isEmpty())
        return bytes;
    // Right after the signature (8 bytes) and IHDR (25 bytes), where the
    // extension writes it: before the image data.
    const QByteArray chunk = test::PngFixture::chunkBytes(
        test::PngChunk::iTXt(QByteArray(PngTextChunks::metadataKeyword.data(), PngTextChunks::metadataKeyword.size()),
                             metadataJson(pageUrl, hostname, size)));
    // IHDR takes 4 bytes of length, 4 of type, 13 of data and 4 of checksum, so 8 + 25 = 33 is the
    // start of the next chunk.
    return bytes.insert(33, chunk);
}

QByteArray GeneratedLibrary::jpeg(QSize size, const QColor &colour, const QByteArray &pageUrl, const QByteArray &hostname)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture(size, colour).save(&buffer, "JPEG", 80);
    // After the SOI marker and the JFIF segment Qt writes first.
    int position = 2;
    // The segment's length counts its own two bytes but not the two of the marker, so it ends at 2
    // + 2 + length: a length of 16 gives position 20. Without this segment the metadata goes right
    // after SOI, at 2. The bytes are cast because char may be signed.
    if (quint8(bytes[2]) == 0xFF && quint8(bytes[3]) == 0xE0)
        position = 4 + (quint8(bytes[4]) << 8 | quint8(bytes[5]));
    return bytes.insert(position, test::JpegSegment::app1Exif(metadataJson(pageUrl, hostname, size)).bytes());
}

} // namespace glimora::e2e
