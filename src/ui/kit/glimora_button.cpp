#include "ui/kit/glimora_button.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QPainter>
#include <cmath>

namespace glimora {

GlimoraButton::GlimoraButton(const QString &text, GlimoraButtonStyle style, QWidget *parent)
    : HoverButton(Motion::hover(), parent)
    , style_(style)
{
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&press_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] { press_.animateTo(1, Motion::press()); });
    connect(this, &QAbstractButton::released, this, [this] { press_.animateTo(0, Motion::press()); });
}

QFont GlimoraButton::labelFont() const
{
    return kitFont(fontSize, style_.isFilled() ? QFont::DemiBold : QFont::Normal);
}

QColor GlimoraButton::fillColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    QColor resting;
    QColor hovered;
    if (style_.isFilled()) {
        resting = style_.kind == GlimoraButtonStyle::Kind::primary ? Palette::accent().resolved(appearance)
                                                                   : SystemColors::red().resolved(appearance);
        hovered = withOpacity(resting, 0.9);
    } else {
        resting = Palette::subtleFill().resolved(appearance);
        hovered = withOpacity(resting, 2.0);
    }
    return mixedColor(resting, hovered, hoverAmount());
}

QColor GlimoraButton::borderColor() const
{
    if (style_.isFilled())
        return Qt::transparent;
    return Palette::border().resolved(Palette::appearanceOf(palette()));
}

QColor GlimoraButton::textColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    switch (style_.kind) {
    case GlimoraButtonStyle::Kind::primary:
        return Palette::onAccent().resolved(appearance);
    case GlimoraButtonStyle::Kind::secondary:
        return SystemColors::primaryLabel().resolved(appearance);
    case GlimoraButtonStyle::Kind::destructive:
        return style_.prominent ? QColor(Qt::white) : SystemColors::red().resolved(appearance);
    }
    return {};
}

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

QSize GlimoraButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const qreal width = metrics.horizontalAdvance(text()) + 2 * horizontalPadding;
    const qreal height = std::max(style_.height, metrics.height());
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

QSize GlimoraButton::minimumSizeHint() const
{
    return sizeHint();
}

QRectF GlimoraButton::pillRect() const
{
    return QRectF(rect());
}

void GlimoraButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    paintContinuousRoundedRect(painter, pillRect(), cornerRadius, fillColor(), borderColor(), 1);
    painter.setFont(labelFont());
    painter.setPen(textColor());
    const QRectF label = pillRect().adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    const QString shown = QFontMetricsF(labelFont()).elidedText(text(), Qt::ElideRight, label.width());
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

bool GlimoraButton::hitButton(const QPoint &position) const
{
    return continuousRoundedRect(pillRect(), cornerRadius).contains(QPointF(position) + QPointF(0.5, 0.5));
}

} // namespace glimora
