#include "services/thumbnail_cache_key.h"

#include "foundation/json.h"
#include "model/capture.h"

namespace glimora {

QString shortestDecimal(double value)
{
    // nlohmann's number writer prints the shortest text that round-trips and
    // keeps ".0" on whole numbers, as the platform's own description does.
    return QString::fromStdString(Json(value).dump());
}

QString thumbnailCacheKey(const QString &captureID, Date modifiedAt, qint64 fileSize, ThumbnailSize size)
{
    return captureID + QLatin1Char('|') + shortestDecimal(modifiedAt.secondsSinceReferenceDate()) + QLatin1Char('|')
        + QString::number(fileSize) + QLatin1Char('|') + rawValue(size);
}

QString thumbnailCacheKey(const Capture &capture, ThumbnailSize size)
{
    const QString key = thumbnailCacheKey(capture.id, capture.modifiedAt, capture.fileSize, size);
    // A file rewritten in place with its old size and modification time
    // still has a new change time, and so a new key.
    if (!capture.changedAt)
        return key;
    return key + QStringLiteral("|c") + shortestDecimal(capture.changedAt->secondsSinceReferenceDate());
}

} // namespace glimora
