/*
 * Turns a container's summary into short texts: the capture count with the size, and the age of
 * the last update. countLine() starts from countText() and fits it to a width, first by a smaller
 * font and then by cutting the count before the size.
 */
#include "ui/kit/container_summary.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "ui/kit/fitting_font.h"

#include <QFontMetricsF>

namespace glimora::ContainerSummary {

QString countText(const LibraryViewModel::ProjectSummary &summary)
{
    QString text = localize(QStringLiteral("%lld captures"), { qlonglong(summary.captureCount) });
    if (summary.totalBytes >= 1)
        text += QStringLiteral(" · ") + formatByteCount(summary.totalBytes);
    return text;
}

CountLine countLine(const LibraryViewModel::ProjectSummary &summary, const QFont &font, qreal width, qreal minimumScale)
{
    const QString whole = countText(summary);
    const QFont shown = fittingFont(font, minimumScale, [&](const QFont &smaller) {
        return QFontMetricsF(smaller).horizontalAdvance(whole) <= width;
    });
    const QFontMetricsF metrics(shown);
    // The font found may still be too large for the width, so the text is measured again.
    if (summary.totalBytes < 1 || metrics.horizontalAdvance(whole) <= width)
        return { whole, shown };
    const QString count = localize(QStringLiteral("%lld captures"), { qlonglong(summary.captureCount) });
    const QString size = QStringLiteral(" · ") + formatByteCount(summary.totalBytes);
    // The size is measured first and the count gets the rest: with width 100 and a size text of
    // 62, 38 is left.
    const qreal room = width - metrics.horizontalAdvance(size);
    if (room < metrics.horizontalAdvance(QString(QChar(0x2026))))
        return { count, shown };
    return { metrics.elidedText(count, Qt::ElideRight, room) + size, shown };
}

std::optional<QString> updatedText(const LibraryViewModel::ProjectSummary &summary, Date now, const QString &prefix)
{
    if (!summary.lastUpdated)
        return std::nullopt;
    return prefix + relativeTimeText(*summary.lastUpdated, now);
}

} // namespace glimora::ContainerSummary
