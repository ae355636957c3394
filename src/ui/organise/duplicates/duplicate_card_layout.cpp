/*
 * Works out where everything on a duplicates card goes, without touching a widget. The constructor
 * turns a card width, a number of copies and a status height into the column, tile, footer and
 * card sizes, and the rectangle methods derive positions from those stored results. The status
 * height has to be known beforehand: statusWidth gives the room beside the footer buttons and
 * statusHeight the height of the text in it. Header, grid, footer and tile rectangles are in card
 * coordinates, while the picture, text and button frames inside a tile start from that tile's own
 * corner.
 */
#include "ui/organise/duplicates/duplicate_card_layout.h"

#include "foundation/localization.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace glimora {

// The constructor takes headerHeight from this font, so another size moves everything below the
// header.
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

qreal DuplicateCardLayout::locationLineHeight()
{
    // Measured once per language: the localised parts of the text (its
    // source, a relative time) are what a fallback font may draw.
    static QString measured;
    static qreal height = 0;
    const QString sample = QStringLiteral("Ag ") + localize(QStringLiteral("Unknown source")) + QLatin1Char(' ')
                           + localize(QStringLiteral("Desktop Screenshots"));
    // The sample doubles as the cache key: a new language changes the text and forces a new
    // measurement. The first call measures too, as the sample is never empty. The statics have no
    // lock, so calls must not overlap on several threads.
    if (sample != measured) {
        QTextLayout layout(sample, detailFont());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLeadingIncluded(true);
        // Wide enough to keep the whole sample on one line.
        line.setLineWidth(1e6);
        layout.endLayout();
        // A fallback font can make the laid-out line taller than the detail font's own spacing, so
        // the larger of the two counts.
        height = std::max(QFontMetricsF(detailFont()).lineSpacing(), line.height());
        measured = sample;
    }
    return height;
}

DuplicateCardLayout::ActionWidths DuplicateCardLayout::actionWidths()
{
    const GlimoraButtonStyle plain{GlimoraButtonStyle::Kind::secondary, actionHeight};
    const GlimoraButtonStyle filled{GlimoraButtonStyle::Kind::primary, actionHeight};
    // "Keeping" is measured in the filled style it is shown in, the other labels in the plain one.
    return {GlimoraButton::sizeHint(localize(QStringLiteral("Open")), plain).width(),
            GlimoraButton::sizeHint(localize(QStringLiteral("Reveal")), plain).width(),
            GlimoraButton::sizeHint(localize(QStringLiteral("Keep This")), plain).width(),
            GlimoraButton::sizeHint(localize(QStringLiteral("Keeping")), filled).width()};
}

namespace {

// The row (0 or more) each button starts on, and its left edge: buttons
// follow each other from the left, the keep button at the right end of its
// row, each on the next row where it would touch the one before.
struct ActionPlacement {
    int row[3] = {0, 0, 0};
    int left[3] = {0, 0, 0};
    int rows = 1;
};

// With a spacing of 6, widths of 50 for open, 60 for reveal and 80 for the wider keep label, and
// 200 in all, reveal starts at 56 and ends at 116. The keep button would need 116 + 6 + 80 = 202,
// so it drops to the second row.
ActionPlacement placeActions(int width, const DuplicateCardLayout::ActionWidths &widths, bool kept)
{
    const int spacing = int(DuplicateCardLayout::actionSpacing);
    ActionPlacement placement;
    placement.left[1] = widths.open + spacing;
    if (placement.left[1] + widths.reveal > width) {
        placement.row[1] = 1;
        placement.left[1] = 0;
    }
    // Whether kept or not, the keep button takes the room of the wider
    // label, so choosing a copy never moves the buttons.
    const int keepRoom = std::max(widths.keep, widths.keeping);
    const int revealRight = placement.left[1] + widths.reveal;
    placement.row[2] = revealRight + spacing + keepRoom > width ? placement.row[1] + 1 : placement.row[1];
    // The left edge follows the label actually shown, which keeps the button flush right; its row
    // does not depend on the label.
    placement.left[2] = width - (kept ? widths.keeping : widths.keep);
    placement.rows = placement.row[2] + 1;
    return placement;
}

} // namespace

int DuplicateCardLayout::actionRowCount(qreal width, const ActionWidths &widths)
{
    // The row count is the same for kept and other copies, so false serves for both. The width is
    // cut to a whole point here but rounded up in actionFrames, so with equal button widths the
    // frames never need more rows than are counted.
    return placeActions(int(width), widths, false).rows;
}

qreal DuplicateCardLayout::maximumWidth(int copies)
{
    // The card stops growing at three copies, and a count of zero is treated as one.
    const int k = std::clamp(copies, 1, 3);
    return columnMaximum * k + columnSpacing * (k - 1) + 2 * gridPadding;
}

qreal DuplicateCardLayout::cardWidth(qreal available, int copies)
{
    return std::max<qreal>(0, std::min(available, maximumWidth(copies)));
}

int DuplicateCardLayout::columnCount(qreal innerWidth)
{
    // n columns need n minimum widths and n - 1 gaps; adding one gap to both sides turns that into
    // a plain division. With a minimum of 200 and gaps of 10, an inner width of 620 gives 630 /
    // 210 = 3 columns and 619 gives 2. The result is at least one, which columnWidth relies on
    // when it divides.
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
    // What the padding, the gaps, the menu and the trash button leave over, but at least 40 so
    // that the status always has a width to wrap in.
    return std::max<qreal>(40, cardWidth - 2 * headerHorizontalPadding - spacerMinimum - menuWidth
                                   - 2 * footerSpacing - std::ceil(trash));
}

qreal DuplicateCardLayout::statusHeight(const QString &status, qreal width)
{
    const QFontMetricsF metrics(statusFont());
    if (metrics.horizontalAdvance(status) <= width)
        return metrics.height();
    // Lines may break inside a word, so a word longer than the width still fits; the huge height
    // lets the text grow freely.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, status).height();
}

DuplicateCardLayout::DuplicateCardLayout(qreal width, int copies, qreal statusHeight) : width(width), copies(copies)
{
    // The order matters: the columns give the column width, which sets the picture height and the
    // number of button rows, and these make up the tile height.
    const qreal inner = width - 2 * gridPadding;
    columns = columnCount(inner);
    column = columnWidth(inner, columns);
    headerHeight = 2 * headerVerticalPadding + QFontMetricsF(titleFont()).height();
    pictureHeight = (column - 2 * tilePadding) / pictureAspect;
    const qreal info = QFontMetricsF(nameFont()).height() + infoSpacing + QFontMetricsF(detailFont()).height()
                       + infoSpacing + locationLines * locationLineHeight();
    actionRows = actionRowCount(column - 2 * tilePadding, actionWidths());
    const qreal actions = actionRows * actionHeight + (actionRows - 1) * actionSpacing;
    tileHeight = std::ceil(2 * tilePadding + pictureHeight + tileSpacing + info + tileSpacing + actions);
    footerHeight = std::ceil(2 * headerVerticalPadding + std::max(trashButtonHeight, statusHeight));
    // Rounds up: 5 copies in 3 columns make 2 rows. No copies make 0 rows, and the maximum in the
    // next line then keeps the spacing from turning negative.
    const int rows = (copies + columns - 1) / columns;
    const qreal grid = rows * tileHeight + std::max(0, rows - 1) * rowSpacing;
    // Each 1 is a divider. This sum has to match firstDividerY, gridRect and secondDividerY, which
    // split the height up again.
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
    // Counted from the bottom, like the footer, so the fraction gained by rounding the height up
    // ends in the grid and not below the footer.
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
    // Columns capped at their maximum may not fill the grid; the rest is split evenly on both
    // sides.
    const qreal used = columns * column + (columns - 1) * columnSpacing;
    const qreal left = grid.left() + std::max<qreal>(0, (grid.width() - used) / 2);
    // Copies fill the rows from left to right: with 3 columns, index 4 lies in row 1, column 1.
    const int row = index / columns;
    const int col = index % columns;
    return QRectF(left + col * (column + columnSpacing), grid.top() + row * (tileHeight + rowSpacing), column, tileHeight);
}

// Returns the first copy and the one after the last, for whole rows; equal numbers mean none. Only
// the vertical extent is compared. With 7 copies in 3 columns and a pitch of 100, an area from 150
// to 250 below the grid's top meets rows 1 and 2 and gives 3 to 7.
std::pair<int, int> DuplicateCardLayout::copiesMeeting(const QRectF &area) const
{
    if (copies <= 0 || area.isEmpty())
        return {0, 0};
    const qreal top = gridRect().top();
    const qreal pitch = tileHeight + rowSpacing;
    const int rows = (copies + columns - 1) / columns;
    // A top in the spacing below a row takes that row too: one row more,
    // never one less.
    const int firstRow = std::max(0, int(std::floor((area.top() - top) / pitch)));
    const int lastRow = std::min(rows - 1, int(std::floor((area.bottom() - top) / pitch)));
    // Happens when the area lies wholly above or below the rows.
    if (lastRow < firstRow)
        return {0, 0};
    return {firstRow * columns, std::min(copies, (lastRow + 1) * columns)};
}

// This and the next three rectangles stack downwards, each starting from the bottom of the one
// before. The constructor adds up the same heights and gaps for tileHeight, so a change belongs in
// both places.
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
    // Takes the full number of lines however short the text is, which keeps all tiles equally
    // high.
    return QRectF(tilePadding, top, column - 2 * tilePadding, locationLines * locationLineHeight());
}

DuplicateCardLayout::ActionFrames DuplicateCardLayout::actionFrames(const ActionWidths &widths, bool kept) const
{
    // The buttons lie on whole points, as widgets would.
    const int left = int(std::floor(tilePadding));
    const int width = int(std::ceil(column - 2 * tilePadding));
    const int height = int(actionHeight);
    const int step = int(actionHeight + actionSpacing);
    // Measured up from the tile's bottom edge, so button rows line up across the tiles of a row.
    const int top = int(std::floor(tileHeight - tilePadding - actionRows * actionHeight - (actionRows - 1) * actionSpacing));
    const ActionPlacement placement = placeActions(width, widths, kept);
    const auto frame = [&](int index, int buttonWidth) {
        return QRect(left + placement.left[index], top + placement.row[index] * step, buttonWidth, height);
    };
    return {frame(0, widths.open), frame(1, widths.reveal), frame(2, kept ? widths.keeping : widths.keep)};
}

} // namespace glimora
