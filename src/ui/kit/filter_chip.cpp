/*
 * Draws a capsule button by hand and sizes it with the same constants it paints with, so the size
 * hint and the painting must change together. Title, icon and checked state live in the base
 * button; the count and the action are kept here. A click runs the action and leaves the checked
 * state alone; a new selection arrives through setSelected, and the colour methods turn it and the
 * palette into colours at each paint.
 */
#include "ui/kit/filter_chip.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QPainter>
#include <cmath>

namespace glimora {

FilterChip::FilterChip(const QString &title, const QIcon &symbol, qint64 count, bool isSelected,
                       std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent)
    , count_(count)
    , action_(std::move(action))
{
    setText(title);
    setIcon(symbol);
    setFont(kitFont(fontSize, QFont::Medium));
    // Checkable so that assistive technology hears the selection; the
    // caller alone changes it.
    setCheckable(true);
    setChecked(isSelected);
    setFocusPolicy(Qt::StrongFocus);
    // The radius is worked out once from the size hint, so text, icon, font and count have to be
    // in place by now. Half the height makes the ring a capsule like the chip.
    FocusRing::attach(this, sizeHint().height() / 2.0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
    updateAccessibleName();
}

void FilterChip::setSelected(bool selected)
{
    setChecked(selected);
    update();
}

void FilterChip::setCount(qint64 count)
{
    count_ = count;
    updateAccessibleName();
    // A longer number needs a wider chip, and the fixed size policy ties the width to the size
    // hint, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void FilterChip::updateAccessibleName()
{
    setAccessibleName(localize(QStringLiteral("%@, %lld captures"), { text(), count_ }));
}

QString FilterChip::countText() const
{
    return localize(QStringLiteral("%lld"), { count_ });
}

QColor FilterChip::fillColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return isSelected() ? Palette::accent().resolved(appearance) : Palette::subtleFill().resolved(appearance);
}

QColor FilterChip::borderColor() const
{
    return isSelected() ? QColor(Qt::transparent) : Palette::border().resolved(Palette::appearanceOf(palette()));
}

QColor FilterChip::titleColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return isSelected() ? Palette::onAccent().resolved(appearance) : SystemColors::primaryLabel().resolved(appearance);
}

QColor FilterChip::countColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return isSelected() ? withOpacity(Palette::onAccent().resolved(appearance), countOpacitySelected)
                        : SystemColors::secondaryLabel().resolved(appearance);
}

QSize FilterChip::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // With a title 40 wide, a count 14 wide and a symbol: 40 + 5 + 14 + 16 = 75, and 20 of padding
    // makes 95. Without a symbol its spacing goes too.
    qreal width = metrics.horizontalAdvance(text()) + partSpacing + metrics.horizontalAdvance(countText());
    if (!icon().isNull())
        width += symbolSize + partSpacing;
    const qreal height = std::max(metrics.height(), symbolSize);
    return QSize(int(std::ceil(width + 2 * horizontalPadding)), int(std::ceil(height + 2 * verticalPadding)));
}

QSize FilterChip::minimumSizeHint() const
{
    return sizeHint();
}

void FilterChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(rect());
    paintContinuousRoundedRect(painter, shape, shape.height() / 2, fillColor(), borderColor(), 1);

    const QFontMetricsF metrics(font());
    qreal x = horizontalPadding;
    const qreal centreY = shape.center().y();
    if (!icon().isNull()) {
        const QRectF symbolRect(x, centreY - symbolSize / 2, symbolSize, symbolSize);
        // Symbols are drawn as masks and take the title's colour.
        QPixmap symbol = icon().pixmap(QSize(int(symbolSize), int(symbolSize)), devicePixelRatioF());
        if (!symbol.isNull()) {
            QPainter tint(&symbol);
            // SourceIn keeps the symbol's alpha and replaces its colour, so the shape stays and
            // only the tint changes.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(symbol.rect(), titleColor());
        }
        painter.drawPixmap(symbolRect, symbol, QRectF(symbol.rect()));
        x += symbolSize + partSpacing;
    }
    painter.setFont(font());
    // Centres the font's full height, then steps down to the baseline: in a chip 25 high, with a
    // font 15 high and an ascent of 12, 12.5 - 7.5 + 12 = 17.
    const qreal baseline = centreY - metrics.height() / 2 + metrics.ascent();
    painter.setPen(titleColor());
    painter.drawText(QPointF(x, baseline), text());
    x += metrics.horizontalAdvance(text()) + partSpacing;
    painter.setPen(countColor());
    painter.drawText(QPointF(x, baseline), countText());
}

bool FilterChip::hitButton(const QPoint &position) const
{
    // The half pixel tests the middle of the pixel under the pointer rather than its top left
    // corner.
    return continuousCapsule(QRectF(rect())).contains(QPointF(position) + QPointF(0.5, 0.5));
}

} // namespace glimora
