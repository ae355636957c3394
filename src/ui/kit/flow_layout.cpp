/*
 * Breaks a list of items into lines and places them, with one line breaker behind the size hint,
 * the height for a width and the final geometry. The member rows() measures the shown items and
 * hands their sizes to the static rows(), which knows nothing of widgets; its result is then
 * mapped back to item positions. Measuring and placing must use the same width inside the margins,
 * or the reported height would not match the lines drawn.
 */
#include "ui/kit/flow_layout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace glimora {

FlowLayout::FlowLayout(int spacing, QWidget *parent)
    : QLayout(parent)
    , spacing_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, and takeAt gives each one up before it is deleted; its null for
    // an empty list ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

QSize FlowLayout::shownSize(const QLayoutItem &item, qreal maxWidth)
{
    // An item wider than a line takes the line, down to its minimum width
    // (a chip whose name is cut short), so what it holds stays in reach.
    QSize size = item.sizeHint();
    // An infinite width never gets past this test, so infinity is never converted to an int below.
    if (size.width() > maxWidth)
        size.setWidth(std::max(item.minimumSize().width(), int(std::floor(maxWidth))));
    return size;
}

std::vector<FlowLayout::Row> FlowLayout::rows(const std::vector<QSize> &sizes, int spacing, qreal maxWidth)
{
    std::vector<Row> result;
    Row open;
    qreal y = 0;
    for (int index = 0; index < int(sizes.size()); ++index) {
        const qreal w = sizes[index].width();
        const qreal h = sizes[index].height();
        const qreal candidate = open.indices.empty() ? w : open.width + spacing + w;
        if (candidate > maxWidth && !open.indices.empty()) {
            open.y = y;
            y += open.height + spacing;
            result.push_back(std::move(open));
            open = Row();
        }
        open.width = open.indices.empty() ? w : open.width + spacing + w;
        open.height = std::max(open.height, h);
        open.indices.push_back(index);
    }
    // The loop stores a line only when the next one starts, so the last is still open here.
    if (!open.indices.empty()) {
        open.y = y;
        result.push_back(std::move(open));
    }
    return result;
}

std::vector<FlowLayout::Row> FlowLayout::rows(qreal maxWidth) const
{
    // Hidden items take no place at all, not even spacing.
    std::vector<int> shown;
    std::vector<QSize> sizes;
    for (int index = 0; index < int(items_.size()); ++index) {
        if (items_.at(index)->isEmpty())
            continue;
        shown.push_back(index);
        sizes.push_back(shownSize(*items_.at(index), maxWidth));
    }
    std::vector<Row> lines = rows(sizes, spacing_, maxWidth);
    // The line breaker counted shown items only. With item 1 of three hidden, a line of 0 and 1
    // becomes 0 and 2.
    for (Row &line : lines)
        for (int &index : line.indices)
            index = shown[index];
    return lines;
}

qreal FlowLayout::reportedHeight(const std::vector<Row> &lines)
{
    // The last line's top already includes the lines and spacing above it; no spacing follows it.
    return lines.empty() ? 0 : lines.back().y + lines.back().height;
}

void FlowLayout::setSpacing(int spacing)
{
    spacing_ = spacing;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items_.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(items_.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    // From here the caller owns the item.
    QLayoutItem *item = items_.takeAt(index);
    invalidate();
    return item;
}

QSize FlowLayout::sizeHint() const
{
    const std::vector<Row> lines = rows();
    qreal width = 0;
    for (const Row &line : lines)
        width = std::max(width, line.width);
    const QMargins margins = contentsMargins();
    return QSize(int(std::ceil(width)), int(std::ceil(reportedHeight(lines)))).grownBy(margins);
}

QSize FlowLayout::minimumSize() const
{
    // What does not fit goes to further lines, and an item too wide for any
    // line shrinks to it: the narrowest a line can be is the widest item's
    // own minimum.
    int width = 0;
    for (const QLayoutItem *item : items_) {
        if (!item->isEmpty())
            width = std::max(width, item->minimumSize().width());
    }
    const QMargins margins = contentsMargins();
    // The height counts the margins alone, since that of the lines depends on the width;
    // heightForWidth answers for it.
    return QSize(width + margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const std::vector<Row> lines = rows(width - margins.left() - margins.right());
    return int(std::ceil(reportedHeight(lines))) + margins.top() + margins.bottom();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    for (const Row &line : rows(area.width())) {
        qreal x = area.left();
        for (int index : line.indices) {
            // Must be given the same width as rows() above, so that an item shrunk for the line
            // breaking is placed at that same size.
            const QSize size = shownSize(*items_.at(index), area.width());
            items_.at(index)->setGeometry(QRect(QPoint(qRound(x), area.top() + qRound(line.y)), size));
            x += size.width() + spacing_;
        }
    }
}

} // namespace glimora
