/*
 * Wraps a title through the balancedWrap functions and paints it itself. Measuring and painting
 * both go through balancedWrap::layOut with the same wrap, so the reserved height fits the lines
 * drawn.
 */
#include "ui/kit/balanced_title_label.h"

#include "ui/kit/balanced_wrap.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace glimora {

BalancedTitleLabel::BalancedTitleLabel(const QFont &font, Tone tone, QWidget *parent, balancedWrap::Wrap wrap)
    : ToneLabel(font, tone, parent), wrap_(wrap)
{
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

QStringList BalancedTitleLabel::shownLines() const
{
    const qreal width = contentsRect().width();
    // Body text is wrapped greedily, at a width that bodyWidth may already have narrowed.
    if (wrap_ == balancedWrap::Wrap::body)
        return balancedWrap::greedyLines(text(), font(), balancedWrap::bodyWidth(text(), font(), width));
    return balancedWrap::balancedLines(text(), font(), width);
}

int BalancedTitleLabel::heightForWidth(int width) const
{
    // The margins come off the width before the layout and go back onto the height after it.
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font());
    // Balancing keeps the number of lines, so this is also the height of
    // the greedy wrap at `width`.
    const qreal lines = balancedWrap::layOut(layout, width - margins.left() - margins.right(), alignment(), wrap_);
    return int(lines) + margins.top() + margins.bottom();
}

QSize BalancedTitleLabel::sizeHint() const
{
    // The width comes from the base label, and the height is then worked out for that width by
    // this class's wrapping.
    const QSize hint = ToneLabel::sizeHint();
    return QSize(hint.width(), heightForWidth(hint.width()));
}

void BalancedTitleLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(option.palette.color(foregroundRole()));
    const QRect area = contentsRect();
    // Swaps left and right in a right-to-left layout, since the text is drawn here and not by
    // QLabel.
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    QTextLayout layout(text(), font());
    const qreal height = balancedWrap::layOut(layout, area.width(), aligned, wrap_);
    qreal top = area.top();
    // QRect::bottom() lies one pixel short of the edge, hence the 1. In an area from 0 with height
    // 50, a text 20 high starts at 30, or at 15 when centred.
    if (aligned & Qt::AlignBottom)
        top = area.bottom() + 1 - height;
    else if (aligned & Qt::AlignVCenter)
        top = area.top() + (area.height() - height) / 2;
    layout.draw(&painter, QPointF(area.left(), top));
}

} // namespace glimora
