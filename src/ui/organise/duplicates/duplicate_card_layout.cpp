#include "ui/organise/duplicates/duplicate_card_layout.h"

#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace glimora {

QFont DuplicateCardLayout::titleFont()
{
    return kitFont(14, QFont::DemiBold);
}

QFont DuplicateCardLayout::sizeFont()
{
    return kitFont(12);
}

QFont DuplicateCardLayout::statusFont()
{
    return kitFont(12);
}

QFont DuplicateCardLayout::nameFont()
{
    return kitFont(12.5, QFont::DemiBold);
}

QFont DuplicateCardLayout::detailFont()
{
    return kitFont(11);
}

QFont DuplicateCardLayout::badgeFont()
{
    return kitFont(10, QFont::DemiBold);
}

qreal DuplicateCardLayout::maximumWidth(int copies)
{
    const int k = std::clamp(copies, 1, 3);
    return columnMaximum * k + columnSpacing * (k - 1) + 2 * gridPadding;
}

qreal DuplicateCardLayout::cardWidth(qreal available, int copies)
{
    return std::max<qreal>(0, std::min(available, maximumWidth(copies)));
}

int DuplicateCardLayout::columnCount(qreal innerWidth)
{
    return std::max(1, int(std::floor((innerWidth + columnSpacing) / (columnMinimum + columnSpacing))));
}

qreal DuplicateCardLayout::columnWidth(qreal innerWidth, int columns)
{
    const qreal share = (innerWidth - columnSpacing * (columns - 1)) / columns;
    return std::max<qreal>(0, std::min(columnMaximum, share));
}

qreal DuplicateCardLayout::statusWidth(qreal cardWidth, const QString &trashTitle)
{
    const qreal trash = QFontMetricsF(kitFont(GlimoraButton::fontSize)).horizontalAdvance(trashTitle)
                        + 2 * GlimoraButton::horizontalPadding;
    return std::max<qreal>(40, cardWidth - 2 * headerHorizontalPadding - spacerMinimum - menuWidth
                                   - 2 * footerSpacing - std::ceil(trash));
}

qreal DuplicateCardLayout::statusHeight(const QString &status, qreal width)
{
    const QFontMetricsF metrics(statusFont());
    if (metrics.horizontalAdvance(status) <= width)
        return metrics.height();
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, status).height();
}

DuplicateCardLayout::DuplicateCardLayout(qreal width, int copies, qreal statusHeight) : width(width), copies(copies)
{
    const qreal inner = width - 2 * gridPadding;
    columns = columnCount(inner);
    column = columnWidth(inner, columns);
    headerHeight = 2 * headerVerticalPadding + QFontMetricsF(titleFont()).height();
    pictureHeight = (column - 2 * tilePadding) / pictureAspect;
    const qreal info = QFontMetricsF(nameFont()).height() + infoSpacing + QFontMetricsF(detailFont()).height()
                       + infoSpacing + locationLines * QFontMetricsF(detailFont()).lineSpacing();
    tileHeight = std::ceil(2 * tilePadding + pictureHeight + tileSpacing + info + tileSpacing + actionHeight);
    footerHeight = std::ceil(2 * headerVerticalPadding + std::max(trashButtonHeight, statusHeight));
    const int rows = (copies + columns - 1) / columns;
    const qreal grid = rows * tileHeight + std::max(0, rows - 1) * rowSpacing;
    height = std::ceil(headerHeight) + 1 + 2 * gridPadding + grid + 1 + footerHeight;
}

QRectF DuplicateCardLayout::headerRect() const
{
    return QRectF(headerHorizontalPadding, headerVerticalPadding, width - 2 * headerHorizontalPadding,
                  headerHeight - 2 * headerVerticalPadding);
}

qreal DuplicateCardLayout::firstDividerY() const
{
    return std::ceil(headerHeight);
}

QRectF DuplicateCardLayout::gridRect() const
{
    const qreal top = firstDividerY() + 1 + gridPadding;
    return QRectF(gridPadding, top, width - 2 * gridPadding, secondDividerY() - gridPadding - top);
}

qreal DuplicateCardLayout::secondDividerY() const
{
    return height - footerHeight - 1;
}

QRectF DuplicateCardLayout::footerRect() const
{
    return QRectF(headerHorizontalPadding, height - footerHeight + headerVerticalPadding,
                  width - 2 * headerHorizontalPadding, footerHeight - 2 * headerVerticalPadding);
}

QRectF DuplicateCardLayout::tileRect(int index) const
{
    const QRectF grid = gridRect();
    const qreal used = columns * column + (columns - 1) * columnSpacing;
    const qreal left = grid.left() + std::max<qreal>(0, (grid.width() - used) / 2);
    const int row = index / columns;
    const int col = index % columns;
    return QRectF(left + col * (column + columnSpacing), grid.top() + row * (tileHeight + rowSpacing), column, tileHeight);
}

QRectF DuplicateCardLayout::pictureRect() const
{
    return QRectF(tilePadding, tilePadding, column - 2 * tilePadding, pictureHeight);
}

QRectF DuplicateCardLayout::nameRect() const
{
    const qreal top = pictureRect().bottom() + tileSpacing;
    return QRectF(tilePadding, top, column - 2 * tilePadding, QFontMetricsF(nameFont()).height());
}

QRectF DuplicateCardLayout::folderRect() const
{
    const qreal top = nameRect().bottom() + infoSpacing;
    return QRectF(tilePadding, top, column - 2 * tilePadding, QFontMetricsF(detailFont()).height());
}

QRectF DuplicateCardLayout::locationRect() const
{
    const qreal top = folderRect().bottom() + infoSpacing;
    return QRectF(tilePadding, top, column - 2 * tilePadding, locationLines * QFontMetricsF(detailFont()).lineSpacing());
}

QRectF DuplicateCardLayout::actionRowRect() const
{
    return QRectF(tilePadding, tileHeight - tilePadding - actionHeight, column - 2 * tilePadding, actionHeight);
}

} // namespace glimora
