/*
 * Paints two tilted photos, back one first, entirely from paths and gradients. paintEvent() moves
 * and turns the painter for each layer, then has the shadow and the photo drawn around the origin,
 * so both helpers work without knowing the layer's place or tilt. The widget has a fixed size and
 * lets mouse events through.
 */
#include "ui/onboarding/photo_stack_illustration.h"

#include "ui/kit/continuous_corners.h"
#include "ui/vector/decorative_accessibility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

namespace glimora {

namespace {

struct PhotoLayer {
    // The offset runs from the widget's centre to the photo's centre, in the widget's unturned
    // axes.
    QSizeF size;
    qreal rotation;
    QPointF offset;
    qreal opacity;
};

// Back first.
constexpr PhotoLayer layers[] = {
    {{92, 66}, -8, {-16, 6}, 0.75},
    {{96, 70}, 6, {14, -2}, 1.0},
};

constexpr qreal mountPadding = 4;
constexpr qreal mountRadius = 5;
constexpr qreal photoRadius = 3;

// One photo, centred on the origin, without its shadow.
void paintPhoto(QPainter &painter, const QSizeF &size)
{
    const QRectF mount(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    painter.fillPath(continuousRoundedRect(mount, mountRadius), Qt::white);
    const QRectF photo = mount.adjusted(mountPadding, mountPadding, -mountPadding, -mountPadding);
    painter.save();
    painter.setClipPath(continuousRoundedRect(photo, photoRadius));
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0, QColor::fromRgbF(0.36, 0.45, 0.72));
    sky.setColorAt(1, QColor::fromRgbF(0.86, 0.62, 0.62));
    painter.fillRect(photo, sky);
    // The gradient spans the whole photo, not the silhouette: the highest peak, at 0.72 of the
    // height, already starts 28% of the way to the dark end.
    QLinearGradient rock(photo.topLeft(), photo.bottomLeft());
    rock.setColorAt(0, QColor::fromRgbF(0.25, 0.28, 0.40));
    rock.setColorAt(1, QColor::fromRgbF(0.12, 0.14, 0.22));
    painter.fillPath(PhotoStackIllustration::mountainPath(photo), rock);
    painter.restore();
}

// The mount's shadow: black at 0.3, 6 pt soft, 3 pt down, drawn as a few
// widening translucent outlines (the photos are small; no image needed).
void paintPhotoShadow(QPainter &painter, const QSizeF &size)
{
    // The 3 points go down in the photo's own turned axes, as the painter is already rotated here.
    const QRectF mount(-size.width() / 2, -size.height() / 2 + 3, size.width(), size.height());
    const QPainterPath shape = continuousRoundedRect(mount, mountRadius);
    constexpr int rings = 6;
    for (int ring = rings; ring >= 1; --ring) {
        QPainterPathStroker stroker;
        stroker.setWidth(ring * 2.0);
        stroker.setJoinStyle(Qt::RoundJoin);
        // A stroke of width 2 * ring reaches ring points outside the edge, from 6 down to 1. The
        // stroke is only a band, so uniting it with the shape fills the middle.
        const QPainterPath halo = stroker.createStroke(shape).united(shape);
        // Each ring has alpha int(11.475) = 11 of 255; where all six overlap they add up to about
        // 0.23.
        painter.fillPath(halo, QColor(0, 0, 0, int(255 * 0.3 / rings * 0.9)));
    }
}

} // namespace

PhotoStackIllustration::PhotoStackIllustration(QWidget *parent) : QWidget(parent)
{
    setFixedSize(frameSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
}

QPainterPath PhotoStackIllustration::mountainPath(const QRectF &rect)
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    QPainterPath path;
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.bottom() - 0.25 * h);
    // Heights are subtracted because y grows downwards.
    path.lineTo(rect.left() + 0.30 * w, rect.bottom() - 0.55 * h);
    path.lineTo(rect.left() + 0.45 * w, rect.bottom() - 0.40 * h);
    path.lineTo(rect.left() + 0.68 * w, rect.bottom() - 0.72 * h);
    path.lineTo(rect.right(), rect.bottom() - 0.30 * h);
    path.lineTo(rect.right(), rect.bottom());
    path.closeSubpath();
    return path;
}

void PhotoStackIllustration::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    for (const PhotoLayer &layer : layers) {
        painter.save();
        // Moving before turning keeps the offset unrotated and makes the photo turn about its own
        // centre.
        painter.translate(centre + layer.offset);
        painter.rotate(layer.rotation);
        painter.setOpacity(layer.opacity);
        paintPhotoShadow(painter, layer.size);
        paintPhoto(painter, layer.size);
        painter.restore();
    }
}

} // namespace glimora
