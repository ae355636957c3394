/*
 * Maps file-name extensions to capture formats and formats to their short labels; the two are not
 * inverses, since two extensions give jpeg, whose label is "JPG".
 */
#include "model/capture_format.h"

namespace glimora {

std::optional<CaptureFormat> captureFormatFromFileExtension(const QString &fileExtension)
{
    // The extension must come without its dot: "PNG" matches, ".png" does not.
    const QString extension = fileExtension.toLower();
    if (extension == QLatin1String("png"))
        return CaptureFormat::png;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return CaptureFormat::jpeg;
    if (extension == QLatin1String("pdf"))
        return CaptureFormat::pdf;
    return std::nullopt;
}

QString formatLabel(CaptureFormat format)
{
    switch (format) {
    case CaptureFormat::png:
        return QStringLiteral("PNG");
    case CaptureFormat::jpeg:
        return QStringLiteral("JPG");
    case CaptureFormat::pdf:
        return QStringLiteral("PDF");
    }
    return {};
}

} // namespace glimora
