/*
 * Draws and sizes a labelled push button from its style, the palette's appearance and two animated
 * amounts, hover and press. The static functions work from their arguments alone; the members of
 * the same names feed them this button's text, style and present state, so a view that paints its
 * own buttons gets the same look. Presses and releases drive the press animation, whose steps ask
 * for a repaint, and paintEvent() reads the values of that moment.
 */
#include "ui/kit/glimora_button.h"

#include "foundation/palette.h"
#include "ui/kit/centred_line.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/return_presses_button.h"
#include "ui/kit/system_colors.h"

#include <QPainter>
#include <cmath>

namespace glimora {

GlimoraButton::GlimoraButton(const QString &text, GlimoraButtonStyle style, QWidget *parent)
    : HoverButton(Motion::hover(), parent)
    , style_(style)
{
    setText(text);
    // Tab reaches the button and the ring shows it; a click leaves the
    // keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, cornerRadius);
    pressOnReturn(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // update() is overloaded; the form without arguments repaints the whole button, which is
    // needed because the press changes the opacity of everything drawn.
    connect(&press_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] { press_.animateTo(1, Motion::press()); });
    connect(this, &QAbstractButton::released, this, [this] { press_.animateTo(0, Motion::press()); });
}

QFont GlimoraButton::labelFont(const GlimoraButtonStyle &style)
{
    return kitFont(fontSize, style.isFilled() ? QFont::DemiBold : QFont::Normal);
}

// Hovering weakens the colour of a filled button but strengthens the faint fill of the others, so
// that both react visibly. A hover amount of 0 gives the resting colour, 1 the hovered one, and
// the animation passes through the mixtures between.
QColor GlimoraButton::fillColor(const GlimoraButtonStyle &style, EffectiveAppearance appearance, qreal hover)
{
    QColor resting;
    QColor hovered;
    if (style.isFilled()) {
        resting = style.kind == GlimoraButtonStyle::Kind::primary ? Palette::accent().resolved(appearance)
                                                                  : SystemColors::red().resolved(appearance);
        hovered = withOpacity(resting, 0.9);
    } else {
        resting = Palette::subtleFill().resolved(appearance);
        hovered = withOpacity(resting, 2.0);
    }
    return mixedColor(resting, hovered, hover);
}

QColor GlimoraButton::borderColor(const GlimoraButtonStyle &style, EffectiveAppearance appearance)
{
    // paint() hands a border colour on for every style, so a filled button says "no outline" with
    // a transparent one.
    if (style.isFilled())
        return Qt::transparent;
    return Palette::border().resolved(appearance);
}

QColor GlimoraButton::textColor(const GlimoraButtonStyle &style, EffectiveAppearance appearance)
{
    switch (style.kind) {
    case GlimoraButtonStyle::Kind::primary:
        return Palette::onAccent().resolved(appearance);
    case GlimoraButtonStyle::Kind::secondary:
        return SystemColors::primaryLabel().resolved(appearance);
    case GlimoraButtonStyle::Kind::destructive:
        // A prominent destructive button is already filled with the red, on which a red label
        // would vanish.
        return style.prominent ? QColor(Qt::white) : SystemColors::red().resolved(appearance);
    }
    // The switch covers every kind, so only a value outside the enumeration gets here, and it
    // yields an invalid colour.
    return {};
}

QColor GlimoraButton::fillColor() const
{
    return fillColor(style_, Palette::appearanceOf(palette()), hoverAmount());
}

QColor GlimoraButton::borderColor() const
{
    return borderColor(style_, Palette::appearanceOf(palette()));
}

QColor GlimoraButton::textColor() const
{
    return textColor(style_, Palette::appearanceOf(palette()));
}

// Being disabled takes the place of the press fade, while the dimming multiplies either. Halfway
// through a press with a dimming of 0.5 this is (1 + (0.8 - 1) * 0.5) * 0.5 = 0.45; disabled it is
// 0.45 * 0.5 = 0.225.
qreal GlimoraButton::opacity() const
{
    if (!isEnabled())
        return disabledOpacity * dimming_;
    return (1.0 + (pressedOpacity - 1.0) * press_.value()) * dimming_;
}

void GlimoraButton::setDimming(qreal factor)
{
    if (qFuzzyCompare(dimming_, factor))
        return;
    dimming_ = factor;
    update();
}

QSize GlimoraButton::sizeHint(const QString &text, const GlimoraButtonStyle &style)
{
    const QFontMetricsF metrics(labelFont(style));
    const qreal width = metrics.horizontalAdvance(text) + 2 * horizontalPadding;
    // The style's height is a minimum: a label font taller than it makes the button grow. Both
    // sizes are rounded up so the text is not cut, a width of 64.3 becoming 65.
    const qreal height = std::max(style.height, metrics.height());
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

QSize GlimoraButton::sizeHint() const
{
    return sizeHint(text(), style_);
}

QSize GlimoraButton::minimumSizeHint() const
{
    return sizeHint();
}

QRectF GlimoraButton::pillRect() const
{
    return QRectF(rect());
}

void GlimoraButton::paint(QPainter &painter, const QRectF &rect, const QString &text, const GlimoraButtonStyle &style,
                          EffectiveAppearance appearance, qreal hover, qreal opacity)
{
    // This replaces the painter's opacity and is not restored afterwards, so a view that goes on
    // painting with the same painter sets its own again. paintLabel() relies on it to fade with
    // the pill.
    painter.setOpacity(opacity);
    paintContinuousRoundedRect(painter, rect, cornerRadius, fillColor(style, appearance, hover),
                               borderColor(style, appearance), 1);
    paintLabel(painter, rect, text, style, appearance);
}

void GlimoraButton::paintLabel(QPainter &painter, const QRectF &rect, const QString &text, const GlimoraButtonStyle &style,
                               EffectiveAppearance appearance)
{
    painter.setPen(textColor(style, appearance));
    drawCentredLine(painter, rect.adjusted(horizontalPadding, 0, -horizontalPadding, 0), text, labelFont(style));
}

void GlimoraButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, pillRect(), text(), style_, Palette::appearanceOf(palette()), hoverAmount(), opacity());
}

bool GlimoraButton::hitButton(const QPoint &position) const
{
    // Half a pixel is added to test the middle of the pixel: position (0, 0) is tested at (0.5,
    // 0.5), which lies in the cut-away corner and so does not press the button.
    return continuousRoundedRect(pillRect(), cornerRadius).contains(QPointF(position) + QPointF(0.5, 0.5));
}

} // namespace glimora
