/*
 * Lays out and paints the application icon and the wordmark side by side. The static layout()
 * turns one wordmark height into rectangles in local coordinates. sizeHint() rounds the resulting
 * size up to whole pixels, and paintEvent() computes the same layout again and shifts it to the
 * widget's centre, so the hinted size and the painted parts agree.
 */
#include "ui/vector/brand_lockup.h"

#include "ui/vector/glimora_app_icon.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace glimora {

BrandLockup::BrandLockup(qreal wordmarkHeight, QWidget *parent) : BrandMarkView(parent), wordmarkHeight_(wordmarkHeight)
{
}

BrandLockup::Layout BrandLockup::layout(qreal wordmarkHeight)
{
    const qreal h = wordmarkHeight;
    Layout result;
    result.wordmark = BrandWordmark::layout(h, BrandWordmark::standardBaselineRatio, BrandWordmark::standardAspectRatio);
    // Everything scales with the height: for 100 the icon is 145 square, the gap beside it 55 and
    // the nudge 6.
    const qreal iconSide = 1.45 * h;
    const QSizeF wordmarkSize = result.wordmark.size;
    const qreal height = std::max(iconSide, wordmarkSize.height());
    result.iconFrame = QRectF(0, (height - iconSide) / 2, iconSide, iconSide);
    // Centred vertically beside the icon, then nudged down; the nudge does
    // not change the lockup's size.
    result.wordmarkOrigin = QPointF(iconSide + 0.55 * h, (height - wordmarkSize.height()) / 2 + 0.06 * h);
    result.size = QSizeF(iconSide + 0.55 * h + wordmarkSize.width(), height);
    return result;
}

QSize BrandLockup::sizeHint() const
{
    const QSizeF size = layout(wordmarkHeight_).size;
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void BrandLockup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Layout parts = layout(wordmarkHeight_);
    // Negative when the widget is smaller than the layout, which then overhangs equally on both
    // sides.
    const QPointF origin((width() - parts.size.width()) / 2, (height() - parts.size.height()) / 2);
    GlimoraAppIcon::paint(painter, parts.iconFrame.translated(origin), palette().color(QPalette::WindowText));
    BrandWordmark::paint(painter, parts.wordmark, parts.wordmarkOrigin + origin, palette());
}

} // namespace glimora
