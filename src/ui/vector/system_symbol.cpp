#include "ui/vector/system_symbol.h"

#include "ui/vector/vector_image.h"

namespace glimora {

QString resourceName(SystemSymbol symbol)
{
    switch (symbol) {
    case SystemSymbol::exclamationmarkTriangleFill:
        return QStringLiteral("ph-warning-fill");
    case SystemSymbol::checkmark:
        return QStringLiteral("ph-check-bold");
    }
    return {};
}

void paintSystemSymbol(QPainter &painter, const QRectF &frame, SystemSymbol symbol, const QColor &color)
{
    VectorImage::paint(painter, frame, resourceName(symbol), true, color);
}

} // namespace glimora
