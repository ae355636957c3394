#include "model/capture_file_inspection.h"

#include "model/jpeg_segments.h"
#include "model/png_text_chunks.h"
#include "platform/extended_attributes.h"
#include "platform/pdf_helper_client.h"

#include <QFile>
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

std::optional<int> roundedPoints(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::round(value); // halves away from zero
    if (rounded < double(std::numeric_limits<int>::min()) || rounded > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(rounded);
}

std::optional<QUrl> webURL(const QString &text)
{
    if (!isWebURL(text))
        return std::nullopt;
    return QUrl(text);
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
    QFile file(path);
    // Unbuffered, so that only the bytes the walk asks for are read.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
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
    const auto bytes = ExtendedAttributes::read(path, QLatin1String(metadataAttributePrefix) + name, 1,
                                                maximumAttributeSize);
    if (!bytes)
        return std::nullopt;
    return ExtendedAttributes::parsePropertyList(*bytes);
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

std::optional<QUrl> readWhereFrom(const QString &path)
{
    if (const auto value = readMetadataAttribute(QStringLiteral("kMDItemWhereFroms"), path);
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
    if (auto origin = ExtendedAttributes::read(path, QLatin1String(originURLAttribute), 1, maximumAttributeSize)) {
        while (origin->endsWith('\0'))
            origin->chop(1);
        return webURL(QString::fromUtf8(*origin).trimmed());
    }
    return std::nullopt;
}

HeaderTriple pdfHeader(const QString &path)
{
    // QtPdf reads the file in our helper process, where a document that
    // crashes or hangs it costs only this header.
    const auto page = PdfHelperClient::shared().firstPage(path);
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
    QImageReader reader(path);
    // Recognise the file by its bytes, as a PNG named .jpg must still work.
    reader.setDecideFormatFromContent(true);
    // size() reads the header only, so the allocation limit that guards full
    // decodes never refuses a tall capture here.
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    std::optional<int> width = size.width() >= 0 ? std::optional<int>(size.width()) : std::nullopt;
    std::optional<int> height = size.height() >= 0 ? std::optional<int>(size.height()) : std::nullopt;
    // Every orientation that transposes the image (EXIF 5 to 8) includes a
    // quarter turn.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        std::swap(width, height);
    return {width, height, std::nullopt};
}

} // namespace glimora::CaptureFileInspection
