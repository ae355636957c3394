/*
 * Keeps a row of filter chips in step with a list of descriptions and places them, with an
 * optional picker widget, without a QLayout. One function, arrange, both measures and places, so
 * the height promised by heightForWidth is the height the children really take. New chips, a
 * resize or a layout request from a child lead to it again. A click only emits chipChosen; the
 * selection shown changes when setChips is next called.
 */
#include "ui/browser/browser_chip_bar.h"

#include "ui/kit/filter_chip.h"
#include "ui/kit/flow_layout.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

// The chip symbol drawn once into an icon (both appearances share the
// chip's own tint).
QIcon chipSymbol(const QString &symbol)
{
    if (symbol.isEmpty())
        return {};
    QPixmap pixmap(44, 44);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    SystemSymbol::paint(painter, QRectF(0, 0, 44, 44), symbol, Qt::black);
    painter.end();
    QIcon icon(pixmap);
    // As a mask only the pixmap's opacity counts, so the black used for drawing is replaced by a
    // tint.
    icon.setIsMask(true);
    return icon;
}

} // namespace

BrowserChipBar::BrowserChipBar(QWidget *pickers, QWidget *parent) : QWidget(parent), pickers_(pickers)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (pickers_)
        pickers_->setParent(this);
}

void BrowserChipBar::setChips(const QList<BrowserPipeline::HeaderChip> &chips)
{
    // Chips are kept by id, so a count change repaints one chip.
    QList<FilterChip *> widgets;
    for (const BrowserPipeline::HeaderChip &chip : chips) {
        FilterChip *widget = nullptr;
        for (qsizetype i = 0; i < chips_.size(); ++i) {
            // Title and symbol are handed over only when a chip is made, so a change in either
            // needs a new widget. Count and selection are set on the existing one below.
            if (chips_[i].id == chip.id && chips_[i].title == chip.title && chips_[i].systemImage == chip.systemImage) {
                widget = widgets_[i];
                break;
            }
        }
        if (!widget) {
            const QString id = chip.id;
            // The handler gets its own copy of the identifier, as the description it comes from
            // belongs to the caller's list.
            widget = new FilterChip(chip.title, chipSymbol(chip.systemImage), chip.count, chip.isSelected,
                                    [this, id] { Q_EMIT chipChosen(id); }, this);
            widget->setObjectName(id);
            widget->show();
        }
        widget->setCount(chip.count);
        widget->setSelected(chip.isSelected);
        widgets.append(widget);
    }
    for (FilterChip *old : std::as_const(widgets_)) {
        if (!widgets.contains(old))
            old->deleteLater();
    }
    // The same widgets in the same order can keep their places; a reordered, added or dropped chip
    // makes the lists differ.
    const bool sameShape = chips.size() == chips_.size() && widgets == widgets_;
    chips_ = chips;
    widgets_ = widgets;
    if (!sameShape) {
        updateGeometry();
        arrange(width(), true);
    }
}

FilterChip *BrowserChipBar::chip(const QString &id) const
{
    for (qsizetype i = 0; i < chips_.size(); ++i) {
        if (chips_[i].id == id)
            return widgets_[i];
    }
    return nullptr;
}

int BrowserChipBar::oneLineWidth() const
{
    int width = 0;
    for (const FilterChip *chip : widgets_)
        width += chip->sizeHint().width();
    // Gaps lie only between chips: three chips 60, 70 and 80 wide take 210 + 2 * 8 = 226. Pickers
    // 100 wide add 116, and the two side paddings bring the total to 390.
    width += chipSpacing * std::max<int>(0, int(widgets_.size()) - 1);
    if (pickers_)
        width += groupSpacing + pickers_->sizeHint().width();
    return width + 2 * horizontalPadding;
}

bool BrowserChipBar::fitsOneLine(int width) const
{
    return oneLineWidth() <= width;
}

// With apply false nothing is moved and only the height is worked out, which lets the size hints
// call this for widths the bar does not have.
int BrowserChipBar::arrange(int width, bool apply) const
{
    const int inner = std::max(0, width - 2 * horizontalPadding);
    const QSize pickerSize = pickers_ ? pickers_->sizeHint() : QSize();
    if (fitsOneLine(width)) {
        int lineHeight = pickerSize.height();
        for (const FilterChip *chip : widgets_)
            lineHeight = std::max(lineHeight, chip->sizeHint().height());
        if (apply) {
            int x = horizontalPadding;
            for (FilterChip *chip : widgets_) {
                const QSize size = chip->sizeHint();
                chip->setGeometry(x, verticalPadding + (lineHeight - size.height()) / 2, size.width(), size.height());
                x += size.width() + chipSpacing;
            }
            // On one line the pickers are set against the trailing edge, so spare width falls
            // between them and the chips.
            if (pickers_)
                pickers_->setGeometry(width - horizontalPadding - pickerSize.width(),
                                      verticalPadding + (lineHeight - pickerSize.height()) / 2, pickerSize.width(),
                                      pickerSize.height());
        }
        return lineHeight + 2 * verticalPadding;
    }
    std::vector<QSize> sizes;
    for (const FilterChip *chip : widgets_)
        sizes.push_back(chip->sizeHint());
    const std::vector<FlowLayout::Row> rows = FlowLayout::rows(sizes, chipSpacing, inner);
    int y = verticalPadding;
    for (const FlowLayout::Row &row : rows) {
        if (apply) {
            int x = horizontalPadding;
            // Row indices refer to the sizes list, which was filled in the order of widgets_, so
            // they fit both.
            for (const int index : row.indices) {
                const QSize size = sizes[size_t(index)];
                widgets_[index]->setGeometry(x, y + int(row.y), size.width(), size.height());
                x += size.width() + chipSpacing;
            }
        }
    }
    // Row positions count from the first row's top. A last row at 36 and 28 high, with the padding
    // of 12 and the spacing of 10, puts the pickers at 86.
    if (!rows.empty())
        y += int(std::ceil(rows.back().y + rows.back().height)) + rowSpacing;
    // The pickers wrap as well where the column is narrower than their line.
    const int pickerWidth = std::min(pickerSize.width(), std::max(inner, pickers_ ? pickers_->minimumSizeHint().width() : 0));
    // Pickers squeezed below their preferred width may need more height, so they are asked at the
    // width just chosen. With a preferred width of 300 and a minimum of 120, an inner width of 200
    // gives 200 and one of 80 gives 120.
    const int pickerHeight = pickers_ && pickers_->hasHeightForWidth() ? pickers_->heightForWidth(pickerWidth)
                                                                       : pickerSize.height();
    if (pickers_ && apply)
        pickers_->setGeometry(horizontalPadding, y, pickerWidth, pickerHeight);
    return y + pickerHeight + verticalPadding;
}

QSize BrowserChipBar::sizeHint() const
{
    const int width = oneLineWidth();
    return QSize(width, arrange(width, false));
}

QSize BrowserChipBar::minimumSizeHint() const
{
    // The narrowest the bar can be with every chip and picker in reach: the
    // widest of them, each on a line of its own.
    int widest = pickers_ ? pickers_->minimumSizeHint().width() : 0;
    for (const FilterChip *chip : widgets_)
        widest = std::max(widest, chip->sizeHint().width());
    // The height is that of a single line although the width may force rows; a layout learns the
    // real height from heightForWidth.
    return QSize(widest + 2 * horizontalPadding, arrange(oneLineWidth(), false));
}

int BrowserChipBar::heightForWidth(int width) const
{
    return arrange(width, false);
}

void BrowserChipBar::resizeEvent(QResizeEvent *)
{
    arrange(width(), true);
    // A change between one line and rows changes the bar's height.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

bool BrowserChipBar::event(QEvent *event)
{
    // A child without a surrounding layout reports a changed size hint to its parent as this
    // event, so the bar has to pass the change upwards and place its children again itself.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        arrange(width(), true);
    }
    return QWidget::event(event);
}

} // namespace glimora
