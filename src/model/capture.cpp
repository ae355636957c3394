/*
 * Gives captures their path identity, their size text and their hash. A path already in standard
 * form is returned as it came, and others are cleaned by Qt; the file URL is built from that same
 * result, so the two agree. The hash passes one seed through the fields in turn.
 */
#include "model/capture.h"

#include "model/optional_hash.h"

#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>

namespace glimora {

using ::qHash;

namespace {

size_t hashDate(Date date, size_t seed)
{
    return qHash(date.secondsSinceReferenceDate(), seed);
}

// An absolute path without empty, "." or ".." segments and without a
// trailing slash: what standardizing gives back unchanged. Most paths asked
// about (from a scan, or standardized before) are, and are looked up by the
// thousand.
bool isStandardized(QStringView path)
{
    // The root "/" passes despite its trailing slash; an empty path fails here.
    if (!path.startsWith(u'/') || (path.size() > 1 && path.endsWith(u'/')))
        return false;
    for (qsizetype start = 1; start < path.size();) {
        qsizetype end = path.indexOf(u'/', start);
        if (end < 0)
            end = path.size();
        const QStringView segment = path.sliced(start, end - start);
        // In "/a//b" the second round starts at 3, finds the next slash there too and so gets an
        // empty segment.
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

QString Capture::standardizedPath(const QString &path)
{
    if (isStandardized(path))
        return path;
    // A relative path is taken from the current working directory. ".." is removed by text alone:
    // "/a/link/../b" becomes "/a/b" wherever the link leads.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QUrl Capture::standardizedURL(const QString &path)
{
    return QUrl::fromLocalFile(standardizedPath(path));
}

std::optional<QString> Capture::dimensionsText() const
{
    // Tests whether the sizes are present, not their value: a size of 0 is still shown.
    if (!pixelWidth || !pixelHeight)
        return std::nullopt;
    const QString unit = format == CaptureFormat::pdf ? QStringLiteral("pt") : QStringLiteral("px");
    return QString::number(*pixelWidth) + QStringLiteral(" \u00D7 ") + QString::number(*pixelHeight)
        + QLatin1Char(' ') + unit;
}

QSet<QString> captureIDs(const QList<Capture> &captures)
{
    QSet<QString> ids;
    ids.reserve(captures.size());
    for (const Capture &capture : captures)
        ids.insert(capture.id);
    return ids;
}

size_t qHash(const Capture &capture, size_t seed)
{
    // Equality also compares changedAt, which is not hashed: equal captures still hash alike, and
    // those differing only there share a hash.
    seed = qHashMulti(seed, capture.id, capture.filename, capture.format, capture.fileSize);
    seed = hashDate(capture.createdAt, seed);
    seed = hashDate(capture.modifiedAt, seed);
    seed = hashOptional(capture.projectName, seed);
    seed = hashOptional(capture.pixelWidth, seed);
    seed = hashOptional(capture.pixelHeight, seed);
    seed = hashOptional(capture.pageCount, seed);
    seed = hashOptional(capture.downloadedFrom, seed);
    seed = hashOptional(capture.inferredKind, seed);
    seed = hashOptional(capture.fileID, seed);
    seed = qHash(capture.source, seed);
    return hashOptional(capture.embedded, seed);
}

} // namespace glimora
