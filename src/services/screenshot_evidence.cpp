#include "services/screenshot_evidence.h"

#include "services/capture_file_reader.h"

#include "model/capture_file_inspection.h"
#include "platform/extended_attributes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace glimora {

namespace {

bool isTrue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        return value.toLongLong() != 0;
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    default:
        return false;
    }
}

// The name without its extension: everything before the last ".".
QString withoutExtension(const QString &filename)
{
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? filename : filename.left(dot);
}

// Compiled once, then only read (QRegularExpression is safe to share for
// matching). A pattern that failed to compile never matches.
struct NamePatterns {
    // macOS: "Screenshot 2024-05-01 at 10.22.33", "Screen Shot 2020-01-01 at 9.05.07 PM".
    QRegularExpression date{QStringLiteral("(?<![0-9])[0-9]{4}-[0-9]{2}-[0-9]{2}(?![0-9])")};
    QRegularExpression time{QStringLiteral("(?<![0-9])[0-9]{1,2}\\.[0-9]{2}\\.[0-9]{2}(?![0-9])")};
    // GNOME: "Screenshot from 2024-05-01 10-22-33" (the words are translated,
    // the date and time are not).
    QRegularExpression gnome{
        QStringLiteral("(?<![0-9])[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}-[0-9]{2}-[0-9]{2}(?![0-9])")};
    // KDE Spectacle: "Screenshot_20240501_102233". The bare digit form is also
    // what cameras call photos ("IMG_20240501_102233"), so the word is required.
    QRegularExpression kde{QStringLiteral("^Screenshot_[0-9]{8}_[0-9]{6}(?![0-9])")};
};

const NamePatterns &namePatterns()
{
    static const NamePatterns patterns;
    return patterns;
}

bool matches(const QRegularExpression &pattern, const QString &text)
{
    return pattern.isValid() && pattern.match(text).hasMatch();
}

} // namespace

bool hasScreenshotNamePattern(const QString &baseName)
{
    const NamePatterns &patterns = namePatterns();
    if (matches(patterns.date, baseName) && matches(patterns.time, baseName))
        return true;
    return matches(patterns.gnome, baseName) || matches(patterns.kde, baseName);
}

bool markAsScreenCapture(int descriptor)
{
    const QString attribute = QLatin1String(CaptureFileInspection::metadataAttributePrefix)
        + QStringLiteral("kMDItemIsScreenCapture");
    if (ExtendedAttributes::read(descriptor, attribute))
        return true;
    return ExtendedAttributes::write(descriptor, attribute, ExtendedAttributes::binaryPropertyList(QVariant(true)));
}

ScreenshotEvidence screenshotEvidence(const CaptureFileReader &reader, const QString &path, CaptureFormat format)
{
    if (const auto flag = reader.readMetadataAttribute(QStringLiteral("kMDItemIsScreenCapture"), path);
        flag && isTrue(*flag)) {
        const auto type = reader.readMetadataAttribute(QStringLiteral("kMDItemScreenCaptureType"), path);
        if (type && type->typeId() == QMetaType::QString)
            return ScreenshotEvidence::screenCapture(type->toString());
        return ScreenshotEvidence::screenCapture(std::nullopt);
    }
    // A PDF counts only through the attribute.
    if (format != CaptureFormat::pdf && hasScreenshotNamePattern(withoutExtension(QFileInfo(path).fileName())))
        return ScreenshotEvidence::fileNamePattern();
    return ScreenshotEvidence::none();
}

std::optional<CaptureKind> desktopScreenshotKind(const ScreenshotEvidence &evidence, std::optional<qint64> width,
                                                 std::optional<qint64> height)
{
    if (evidence.kind == ScreenshotEvidence::Kind::screenCapture && evidence.screenshotType) {
        if (*evidence.screenshotType == QLatin1String("display"))
            return CaptureKind::desktop;
        if (*evidence.screenshotType == QLatin1String("window") || *evidence.screenshotType == QLatin1String("selection"))
            return CaptureKind::selectedArea;
    }
    return inferCaptureKind(width, height);
}

} // namespace glimora
