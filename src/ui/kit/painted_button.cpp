#include "ui/kit/painted_button.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/system_colors.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace glimora {

namespace {


// Buttons at rest look alike on every card: their pills are kept, one per
// look, and blitted, and only the label is drawn. A pill drawn directly is
// an antialiased path whose many spans the raster engine hands to its thread
// pool, which costs a card of buttons more than its drawing. Source-over
// blending of the fill and then the border gives the same on the device as
// on a transparent image blended on afterwards (but for rounding, a level
// in 255 along the border). The label is not kept with the pill: text is
// blended with gamma correction on an opaque device only.
struct RestingLook {
    GlimoraButtonStyle::Kind kind;
    bool prominent;
    QSize size;
    qreal scale;
    EffectiveAppearance appearance;
    bool hovering;
    qreal opacity;

    friend bool operator==(const RestingLook &a, const RestingLook &b)
    {
        return a.kind == b.kind && a.prominent == b.prominent && a.size == b.size
               && a.scale == b.scale && a.appearance == b.appearance && a.hovering == b.hovering
               && a.opacity == b.opacity;
    }
    friend size_t qHash(const RestingLook &look, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, int(look.kind), look.prominent, look.size.width(), look.size.height(),
                          look.scale, int(look.appearance), look.hovering, look.opacity);
    }
};

constexpr qsizetype restingLookLimit = 256;

QHash<RestingLook, QImage> &restingLooks()
{
    static QHash<RestingLook, QImage> looks;
    return looks;
}

// Where `point` lands on the painter's device when that is a whole device
// pixel under a plain translation and an even scale; nothing otherwise.
std::optional<QPoint> wholeDevicePixel(const QPainter &painter, const QPointF &point, qreal &scale)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0)
        return std::nullopt;
    scale = device.m11();
    const QPointF mapped = device.map(point);
    const QPointF rounded(std::round(mapped.x()), std::round(mapped.y()));
    if (std::abs(mapped.x() - rounded.x()) > 1e-6 || std::abs(mapped.y() - rounded.y()) > 1e-6)
        return std::nullopt;
    return rounded.toPoint();
}

} // namespace

PaintedButton::PaintedButton(const QString &text, GlimoraButtonStyle style, QWidget *holder)
    : holder_(holder), text_(text), style_(style)
{
    QObject::connect(&hover_, &AnimatedValue::valueChanged, holder_, [this] { paintLater(); });
    QObject::connect(&press_, &AnimatedValue::valueChanged, holder_, [this] { paintLater(); });
}

void PaintedButton::paintLater()
{
    if (isVisible_)
        holder_->update(geometry_.adjusted(-4, -4, 4, 4));
}

void PaintedButton::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    paintLater();
}

void PaintedButton::setButtonStyle(GlimoraButtonStyle style)
{
    style_ = style;
    paintLater();
}

void PaintedButton::setEnabled(bool enabled)
{
    if (enabled == isEnabled_)
        return;
    isEnabled_ = enabled;
    if (!enabled) {
        setHovering(false);
        setPressed(false);
    }
    paintLater();
}

void PaintedButton::setVisible(bool visible)
{
    if (visible == isVisible_)
        return;
    isVisible_ = visible;
    if (!visible) {
        setHovering(false);
        setPressed(false);
    }
    holder_->update(geometry_.adjusted(-4, -4, 4, 4));
}

void PaintedButton::setDimming(qreal factor)
{
    if (qFuzzyCompare(dimming_, factor))
        return;
    dimming_ = factor;
    paintLater();
}

void PaintedButton::setGeometry(const QRect &geometry)
{
    if (geometry == geometry_)
        return;
    paintLater();
    geometry_ = geometry;
    paintLater();
}

bool PaintedButton::hits(const QPointF &point) const
{
    if (!isVisible_ || !geometry_.contains(point.toPoint()))
        return false;
    return continuousRoundedRect(QRectF(geometry_), GlimoraButton::cornerRadius).contains(point + QPointF(0.5, 0.5));
}

void PaintedButton::setHovering(bool hovering)
{
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    hover_.animateTo(hovering ? 1 : 0, Motion::hover());
}

void PaintedButton::setPressed(bool pressed)
{
    if (pressed == isPressed_)
        return;
    isPressed_ = pressed;
    press_.animateTo(pressed ? 1 : 0, Motion::press());
}

void PaintedButton::settle()
{
    isHovering_ = false;
    isPressed_ = false;
    hover_.jumpTo(0);
    press_.jumpTo(0);
}

qreal PaintedButton::opacity() const
{
    if (!isEnabled_)
        return GlimoraButton::disabledOpacity * dimming_;
    return (1.0 + (GlimoraButton::pressedOpacity - 1.0) * press_.value()) * dimming_;
}

void PaintedButton::paint(QPainter &painter, EffectiveAppearance appearance, bool focused) const
{
    if (!isVisible_)
        return;
    painter.save();
    painter.translate(geometry_.topLeft());
    const QRectF pill(QPointF(0, 0), QSizeF(geometry_.size()));
    const qreal hover = hover_.value();
    qreal scale = 1;
    const std::optional<QPoint> origin = wholeDevicePixel(painter, QPointF(0, 0), scale);
    const bool resting = (hover == 0 || hover == 1) && press_.value() == 0 && painter.opacity() == 1
                         && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (origin && resting) {
        const RestingLook look{style_.kind, style_.prominent, geometry_.size(), scale, appearance, hover == 1, opacity()};
        QHash<RestingLook, QImage> &looks = restingLooks();
        auto found = looks.constFind(look);
        if (found == looks.constEnd()) {
            if (looks.size() >= restingLookLimit)
                looks.clear();
            QImage image(geometry_.size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            QPainter drawing(&image);
            drawing.setRenderHint(QPainter::Antialiasing);
            drawing.setOpacity(look.opacity);
            paintContinuousRoundedRect(drawing, pill, GlimoraButton::cornerRadius,
                                       GlimoraButton::fillColor(style_, appearance, hover),
                                       GlimoraButton::borderColor(style_, appearance), 1);
            drawing.end();
            found = looks.insert(look, image);
        }
        // Drawn in device pixels, one image pixel on one device pixel.
        painter.save();
        painter.setWorldTransform(painter.deviceTransform().inverted(), true);
        painter.drawImage(QRectF(*origin, found->size()), *found, QRectF(found->rect()));
        painter.restore();
        painter.setOpacity(look.opacity);
        GlimoraButton::paintLabel(painter, pill, text_, style_, appearance);
    } else {
        GlimoraButton::paint(painter, pill, text_, style_, appearance, hover, opacity());
    }
    if (focused)
        FocusRing::paint(painter, pill, GlimoraButton::cornerRadius, appearance);
    painter.restore();
}

} // namespace glimora
