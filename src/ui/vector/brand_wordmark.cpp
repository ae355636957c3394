/*
 * Measures and paints the wordmark artwork with the localized word "Pro" on the same baseline. The
 * static layout() does all the measuring; sizeHint() takes its size and paintEvent() its
 * positions, so both follow the current language and application font. The static paint() draws a
 * finished layout at a given origin, which lets other views place the wordmark among their own
 * parts.
 */
#include "ui/vector/brand_wordmark.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/vector/vector_image.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace glimora {

BrandWordmark::BrandWordmark(qreal height, qreal baselineRatio, qreal aspectRatio, QWidget *parent)
    : BrandMarkView(parent), height_(height), baselineRatio_(baselineRatio), aspectRatio_(aspectRatio)
{
}

BrandWordmark::Layout BrandWordmark::layout(qreal height, qreal baselineRatio, qreal aspectRatio)
{
    Layout result;
    result.text = localize(QStringLiteral("Pro"));
    // There is no rounded system font here; the interface font stands in.
    result.font = QApplication::font();
    // At least 1, as Qt rejects a pixel size of zero or less; a height of 20 gives 16.
    result.font.setPixelSize(std::max(1, qRound(0.8 * height)));
    result.font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(result.font);

    // Both parts sit on one baseline: the artwork's lies at baselineRatio of
    // its height, the text's at its ascent.
    const qreal imageAbove = height * baselineRatio;
    // The taller part decides on each side of the baseline. With height 100, ratio 0.75, ascent 80
    // and descent 20, above is 80 and below 25, so the artwork starts 5 down and the whole is 105
    // high.
    const qreal above = std::max(imageAbove, metrics.ascent());
    const qreal below = std::max(height - imageAbove, metrics.descent());
    const qreal imageWidth = height * aspectRatio;
    result.imageFrame = QRectF(0, above - imageAbove, imageWidth, height);
    result.textOrigin = QPointF(imageWidth + 0.3 * height, above);
    result.size = QSizeF(result.textOrigin.x() + metrics.horizontalAdvance(result.text), above + below);
    return result;
}

void BrandWordmark::paint(QPainter &painter, const Layout &layout, QPointF origin, const QPalette &palette)
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette);
    VectorImage::paint(painter, layout.imageFrame.translated(origin), QString::fromLatin1(resourceName), true,
                       Palette::wordmarkInk().resolved(appearance));
    // The painter belongs to the caller, so its font, pen and hints are put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(layout.font);
    painter.setPen(Palette::accent().resolved(appearance));
    painter.drawText(layout.textOrigin + origin, layout.text);
    painter.restore();
}

QSize BrandWordmark::sizeHint() const
{
    const QSizeF size = layout().size;
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void BrandWordmark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Layout parts = layout();
    // Centred in whatever frame the widget was given.
    const QPointF origin((width() - parts.size.width()) / 2, (height() - parts.size.height()) / 2);
    paint(painter, parts, origin, palette());
}

} // namespace glimora
