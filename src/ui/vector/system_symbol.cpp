#include "ui/vector/system_symbol.h"

#include "ui/vector/vector_image.h"

#include <QHash>

namespace glimora::SystemSymbol {

QString resourceName(const QString &symbolName)
{
    static const QHash<QString, QString> table {
        { QStringLiteral("square.grid.2x2"), QStringLiteral("ph-squares-four") },
        { QStringLiteral("square.grid.3x3"), QStringLiteral("ph-grid-nine") },
        { QStringLiteral("list.bullet"), QStringLiteral("ph-list-bullets") },
        { QStringLiteral("magnifyingglass"), QStringLiteral("ph-magnifying-glass") },
        { QStringLiteral("xmark.circle.fill"), QStringLiteral("ph-x-circle-fill") },
        { QStringLiteral("lightbulb"), QStringLiteral("ph-lightbulb") },
        { QStringLiteral("lock"), QStringLiteral("ph-lock") },
        { QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("ph-warning-fill") },
        { QStringLiteral("checkmark"), QStringLiteral("ph-check-bold") },
        { QStringLiteral("info.circle"), QStringLiteral("ph-info") },
        { QStringLiteral("internaldrive"), QStringLiteral("ph-hard-drive") },
        { QStringLiteral("star"), QStringLiteral("ph-star") },
        { QStringLiteral("star.fill"), QStringLiteral("ph-star-fill") },
        { QStringLiteral("ellipsis"), QStringLiteral("ph-dots-three") },
    };
    return table.value(symbolName);
}

void paint(QPainter &painter, const QRectF &frame, const QString &symbolName, const QColor &color)
{
    const QString resource = resourceName(symbolName);
    if (!resource.isEmpty())
        VectorImage::paint(painter, frame, resource, true, color);
}

} // namespace glimora::SystemSymbol
