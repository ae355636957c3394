#include "model/capture_file_inspection.h"

#include "model/image_content_format.h"
#include "model/image_header_walk.h"
#include "model/jpeg_segments.h"
#include "model/png_text_chunks.h"
#include "platform/capture_file.h"
#include "platform/extended_attributes.h"
#include "platform/pdf_helper_client.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <cmath>
#include <limits>

namespace glimora::CaptureFileInspection {

namespace {

std::optional<EmbeddedCaptureMetadata> decodeMetadata(const std::optional<QByteArray> &payload)
{
    if (!payload)
        return std::nullopt;
    try {
        return EmbeddedCaptureMetadata::decode(*payload);
    } catch (...) {
        // A rejected document simply means no embedded metadata.
        return std::nullopt;
    }
}

std::optional<qint64> roundedPoints(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::round(value); // halves away from zero
    // -2^63 is exact as a double; 2^63 is the first value out of range.
    constexpr double limit = 9223372036854775808.0;
    if (rounded < -limit || rounded >= limit)
        return std::nullopt;
    return qint64(rounded);
}

std::optional<QVariant> metadataAttribute(const CaptureFile &file, const QString &name)
{
    const auto bytes = file.attribute(QLatin1String(metadataAttributePrefix) + name, 1, maximumAttributeSize);
    if (!bytes)
        return std::nullopt;
    return ExtendedAttributes::parsePropertyList(*bytes);
}

std::optional<WebAddress> webURL(const QString &text)
{
    if (!isWebURL(text))
        return std::nullopt;
    return WebAddress(QUrl(text));
}

std::optional<EmbeddedCaptureMetadata> embeddedMetadataOf(CaptureFile &capture)
{
    QIODevice &file = capture.device();
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray signature = file.read(8);
    if (signature.size() < 3)
        return std::nullopt;
    if (signature.startsWith("\x89PNG"))
        return readPNGMetadata(file);
    if (signature.startsWith("\xFF\xD8"))
        return readJPEGMetadata(file);
    return std::nullopt;
}

std::optional<WebAddress> whereFromOf(const CaptureFile &file)
{
    if (const auto value = metadataAttribute(file, QStringLiteral("kMDItemWhereFroms"));
        value && value->typeId() == QMetaType::QVariantList) {
        const QVariantList list = value->toList();
        bool allTexts = true;
        for (const QVariant &element : list)
            allTexts = allTexts && element.typeId() == QMetaType::QString;
        if (allTexts) {
            for (const QVariant &element : list) {
                if (auto url = webURL(element.toString()))
                    return url;
            }
        }
    }
    // Browsers on Linux record the download source as plain text instead.
    if (auto origin = file.attribute(QLatin1String(originURLAttribute), 1, maximumAttributeSize)) {
        while (origin->endsWith('\0'))
            origin->chop(1);
        return webURL(QString::fromUtf8(*origin).trimmed());
    }
    return std::nullopt;
}

// The decoder's own reading of the header, for what the walks leave open.
HeaderTriple decoderImageHeader(CaptureFile &file)
{
    // Recognised by its bytes, as a PNG named .jpg must still work; only PNG
    // and JPEG content reaches a reader.
    const auto reader = pngOrJpegReader(file.device());
    // size() reads the header only, so the allocation limit that guards full
    // decodes never refuses a tall capture here.
    if (!reader || !reader->canRead())
        return {};
    const QSize size = reader->size();
    std::optional<qint64> width = size.width() >= 0 ? std::optional<qint64>(size.width()) : std::nullopt;
    std::optional<qint64> height = size.height() >= 0 ? std::optional<qint64>(size.height()) : std::nullopt;
    // Every orientation that transposes the image (EXIF 5 to 8) includes a
    // quarter turn.
    if (reader->transformation() & QImageIOHandler::TransformationRotate90)
        std::swap(width, height);
    return {width, height, std::nullopt};
}

HeaderTriple imageHeaderOf(CaptureFile &file)
{
    const QByteArrayView head = file.head();
    std::optional<ImageHeaderWalk::PixelSize> size;
    if (head.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        size = ImageHeaderWalk::pngPixelSize(head);
    else if (head.startsWith("\xFF\xD8\xFF"))
        size = ImageHeaderWalk::jpegPixelSize(head);
    else
        return {}; // no PNG or JPEG content
    if (size)
        return {size->width, size->height, std::nullopt};
    return decoderImageHeader(file);
}

} // namespace

std::optional<EmbeddedCaptureMetadata> embeddedMetadataIfSupported(const QString &path, CaptureFormat format)
{
    if (format == CaptureFormat::pdf)
        return std::nullopt;
    return readEmbeddedMetadata(path);
}

std::optional<EmbeddedCaptureMetadata> readEmbeddedMetadata(const QString &path)
{
    const auto capture = CaptureFile::open(path);
    if (!capture)
        return std::nullopt;
    return embeddedMetadataOf(*capture);
}

std::optional<EmbeddedCaptureMetadata> readPNGMetadata(QIODevice &file)
{
    return decodeMetadata(PngTextChunks::firstMetadataPayload(file));
}

std::optional<EmbeddedCaptureMetadata> readJPEGMetadata(QIODevice &file)
{
    return decodeMetadata(JpegSegments::firstMetadataPayload(file));
}

std::optional<QVariant> readMetadataAttribute(const QString &name, const QString &path)
{
    const auto file = CaptureFile::open(path);
    if (!file)
        return std::nullopt;
    return metadataAttribute(*file, name);
}

bool isWebURL(const QString &urlText)
{
    const qsizetype colon = urlText.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QStringView scheme = QStringView(urlText).first(colon);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return QUrl(urlText, QUrl::StrictMode).isValid();
}

std::optional<WebAddress> readWhereFrom(const QString &path)
{
    const auto file = CaptureFile::open(path);
    if (!file)
        return std::nullopt;
    return whereFromOf(*file);
}

HeaderTriple pdfHeader(const QString &path)
{
    return pdfHeader(path, PdfHelperClient::shared());
}

HeaderTriple pdfHeader(const QString &path, PdfHelperClient &pdfHelper)
{
    // QtPdf reads the file in our helper process, where a document that
    // crashes or hangs it costs only this header.
    const auto page = pdfHelper.firstPage(path);
    if (!page || page->pageCount < 1)
        return {};
    // QtPdf reports the visible page box with the page's /Rotate already
    // applied, so a quarter-turned page arrives with its sides swapped.
    const auto width = roundedPoints(page->size.width());
    const auto height = roundedPoints(page->size.height());
    if (!width || !height)
        return {};
    return {width, height, page->pageCount};
}

HeaderTriple imageHeader(const QString &path)
{
    const auto file = CaptureFile::open(path);
    if (!file)
        return {};
    return imageHeaderOf(*file);
}

CaptureFileHeader readCaptureHeader(const QString &path, CaptureFormat format, PdfHelperClient &pdfHelper)
{
    CaptureFileHeader header;
    const auto file = CaptureFile::open(path);
    if (!file)
        return header;
    if (format == CaptureFormat::pdf) {
        // PDFs are never parsed here, only their attributes read.
        header.triple = pdfHeader(path, pdfHelper);
    } else {
        header.triple = imageHeaderOf(*file);
        header.embedded = embeddedMetadataOf(*file);
    }
    header.downloadedFrom = whereFromOf(*file);
    return header;
}

} // namespace glimora::CaptureFileInspection
