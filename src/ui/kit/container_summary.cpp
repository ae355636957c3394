#include "ui/kit/container_summary.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"

#include <QFontMetricsF>

namespace glimora::ContainerSummary {

QString countText(const LibraryViewModel::ProjectSummary &summary)
{
    QString text = localize(QStringLiteral("%lld captures"), { qlonglong(summary.captureCount) });
    if (summary.totalBytes >= 1)
        text += QStringLiteral(" · ") + formatByteCount(summary.totalBytes);
    return text;
}

QString countLine(const LibraryViewModel::ProjectSummary &summary, const QFont &font, qreal width)
{
    const QString whole = countText(summary);
    const QFontMetricsF metrics(font);
    if (summary.totalBytes < 1 || metrics.horizontalAdvance(whole) <= width)
        return whole;
    const QString count = localize(QStringLiteral("%lld captures"), { qlonglong(summary.captureCount) });
    const QString size = QStringLiteral(" · ") + formatByteCount(summary.totalBytes);
    const qreal room = width - metrics.horizontalAdvance(size);
    if (room < metrics.horizontalAdvance(QString(QChar(0x2026))))
        return count;
    return metrics.elidedText(count, Qt::ElideRight, room) + size;
}

std::optional<QString> updatedText(const LibraryViewModel::ProjectSummary &summary, Date now, const QString &prefix)
{
    if (!summary.lastUpdated)
        return std::nullopt;
    return prefix + relativeTimeText(*summary.lastUpdated, now);
}

} // namespace glimora::ContainerSummary
