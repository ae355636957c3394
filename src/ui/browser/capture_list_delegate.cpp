/*
 * Draws one table cell per call: the style paints the cell's background panel, then the column
 * decides what goes on top. Text and the favourite and placeholder flags come from the model
 * through the index, while the thumbnail comes from the view's loader for that row, which is why
 * the delegate holds the view. Selected cells use the palette's highlighted text colour for their
 * text, but the star keeps the accent colour.
 */
#include "ui/browser/capture_list_delegate.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/capture_list_view.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/kit/thumbnail_view.h"
#include "ui/vector/system_symbol.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace glimora {

namespace {

constexpr qreal cellPadding = 6;
constexpr qreal nameSpacing = 10;
constexpr qreal starSize = 11;

} // namespace

CaptureListDelegate::CaptureListDelegate(CaptureListView &view)
    : QStyledItemDelegate(&view)
    , view_(view)
{
}

// Sets the painter's font and leaves it set, and draws in whatever pen the caller chose; paint()
// calls it between its own save and restore.
void CaptureListDelegate::drawTabularText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal digitWidth = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        digitWidth = std::max(digitWidth, metrics.horizontalAdvance(QLatin1Char(digit)));
    painter.setFont(font);
    qreal x = rect.left();
    for (const QChar character : text) {
        // If the widest digit measures 8 and "1" measures 6, "11" still takes 16, each digit
        // centred in its 8; separators and unit letters keep their natural width.
        const qreal width = character.isDigit() ? digitWidth : metrics.horizontalAdvance(character);
        // Text that does not fit stops at the last whole character, with no ellipsis; the half
        // pixel tolerates rounding in the summed widths.
        if (x + width > rect.right() + 0.5)
            break;
        painter.drawText(QRectF(x, rect.top(), width, rect.height()), Qt::AlignCenter | Qt::TextSingleLine,
                         QString(character));
        x += width;
    }
}

void CaptureListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    panel.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const EffectiveAppearance appearance = Palette::appearanceOf(option.palette);
    const QColor primary = selected ? option.palette.color(QPalette::HighlightedText)
                                    : SystemColors::primaryLabel().resolved(appearance);
    const QColor secondary = selected ? option.palette.color(QPalette::HighlightedText)
                                      : SystemColors::secondaryLabel().resolved(appearance);
    const QFont font = kitFont(13);
    const QRectF cell = QRectF(option.rect).adjusted(cellPadding, 0, -cellPadding, 0);
    const QString text = index.data(Qt::DisplayRole).toString();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    switch (index.column()) {
    case CaptureItemModel::nameColumn: {
        const QSizeF size = CaptureListView::thumbnailSize;
        const QRectF frame(QPointF(cell.left(), cell.center().y() - size.height() / 2), size);
        if (ThumbnailLoader *loader = view_.loader(index.row())) {
            // The clip must end before the name is drawn, or the text outside the thumbnail's
            // frame would be cut away.
            painter->save();
            painter->setClipPath(continuousRoundedRect(frame, CaptureListView::thumbnailCorner));
            ThumbnailView::paint(*painter, frame, *loader, ThumbnailContentMode::fill, option.palette);
            painter->restore();
        }
        const bool favourite = index.data(CaptureItemModel::favoriteRole).toBool();
        const qreal textLeft = frame.right() + nameSpacing;
        // The star's room is taken off before eliding, so a long name cannot push it out. In a 200
        // wide column the cell is 188 and the text starts 56 in, leaving 132 for the name, or 111
        // with a star.
        const qreal starRoom = favourite ? nameSpacing + starSize : 0;
        const qreal available = std::max<qreal>(cell.right() - textLeft - starRoom, 0);
        const QString shown = elidedText(metrics, text, Qt::ElideMiddle, available, *painter);
        painter->setPen(primary);
        painter->drawText(QRectF(textLeft, cell.top(), available, cell.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        if (favourite) {
            // Measured from the elided text, so the star follows a short name directly instead of
            // standing at the column's edge.
            const qreal starLeft = textLeft + metrics.horizontalAdvance(shown) + nameSpacing;
            SystemSymbol::paint(*painter, QRectF(starLeft, cell.center().y() - starSize / 2, starSize, starSize),
                                QStringLiteral("star.fill"), Palette::accent().resolved(appearance));
        }
        break;
    }
    case CaptureItemModel::sizeColumn:
        painter->setPen(primary);
        drawTabularText(*painter, cell, text, font);
        break;
    default: {
        const bool placeholder = index.data(CaptureItemModel::placeholderRole).toBool();
        // In a selected row both colours are the same, so a placeholder stands out only while
        // unselected.
        painter->setPen(placeholder ? secondary : primary);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          elidedText(metrics, text, Qt::ElideRight, cell.width(), *painter));
        break;
    }
    }
    painter->restore();
}

} // namespace glimora
