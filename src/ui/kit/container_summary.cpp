#include "ui/kit/container_summary.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"

namespace glimora::ContainerSummary {

QString countText(const LibraryViewModel::ProjectSummary &summary)
{
    QString text = localize(QStringLiteral("%lld captures"), { qlonglong(summary.captureCount) });
    if (summary.totalBytes >= 1)
        text += QStringLiteral(" · ") + formatByteCount(summary.totalBytes);
    return text;
}

std::optional<QString> updatedText(const LibraryViewModel::ProjectSummary &summary, Date now, const QString &prefix)
{
    if (!summary.lastUpdated)
        return std::nullopt;
    return prefix + relativeTimeText(*summary.lastUpdated, now);
}

} // namespace glimora::ContainerSummary
