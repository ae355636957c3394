#include "ui/kit/rounded_rect_picture_cache.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/hollow_image.h"

#include <QCache>
#include <QCoreApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <cmath>

namespace glimora {

namespace {

constexpr qsizetype costLimit = RoundedRectPictureCache::totalCostLimit;
// Larger shapes (a backdrop, a whole sheet) are drawn directly.
constexpr qsizetype largestPicture = 2 * 1024 * 1024;

// Everything the pixels depend on: the scale to device pixels, where the
// shape falls within a device pixel, its size and corner, and the colours.
struct PictureKey {
    qreal scale;
    qreal offsetX, offsetY;
    qreal width, height;
    qreal radius;
    QRgba64 fill, border;
    qreal borderWidth;

    bool operator==(const PictureKey &) const = default;
};

size_t qHash(const PictureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.scale, key.offsetX, key.offsetY, key.width, key.height, key.radius,
                      quint64(key.fill), quint64(key.border), key.borderWidth);
}

// Kept without their transparent middles: a frame or a focus ring keeps
// only its edges.
QCache<PictureKey, HollowImage> &pictures()
{
    static QCache<PictureKey, HollowImage> cache(costLimit);
    return cache;
}

} // namespace

bool RoundedRectPictureCache::paint(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill,
                                    const QColor &border, qreal borderWidth, ShapeLook look)
{
    // Painting off the GUI thread (an export, a test's worker) draws directly.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QRectF pixels = device.mapRect(rect);
    // The picture starts at the whole device pixel at or before the shape
    // and keeps the shape's fraction of a pixel: its pixels are the ones
    // the shape covers on the device, wherever the shape is.
    const QPointF origin(std::floor(pixels.left()), std::floor(pixels.top()));
    const QSize size(int(std::ceil(pixels.right() - origin.x())), int(std::ceil(pixels.bottom() - origin.y())));
    if (size.isEmpty() || qsizetype(size.width()) * size.height() * 4 > largestPicture)
        return false;
    const PictureKey key{ device.m11(), pixels.left() - origin.x(), pixels.top() - origin.y(), rect.width(),
                          rect.height(), radius, fill.rgba64(), border.rgba64(), borderWidth };
    const HollowImage *picture = pictures().object(key);
    QImage made;
    if (!picture) {
        made = QImage(size, QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::transparent);
        QPainter offscreen(&made);
        offscreen.setTransform(QTransform(key.scale, 0, 0, key.scale, key.offsetX, key.offsetY));
        paintContinuousRoundedRectDirectly(offscreen, QRectF(0, 0, rect.width(), rect.height()), radius, fill, border,
                                           borderWidth);
        offscreen.end();
        if (look == ShapeLook::settled) {
            auto *kept = new HollowImage(made);
            if (!pictures().insert(key, kept, kept->sizeInBytes()))
                return false;
            picture = pictures().object(key);
        }
    }
    painter.save();
    // Copied in device pixels, where the raster engine copies rows instead
    // of sampling the picture.
    painter.setWorldTransform(device.inverted(), true);
    if (picture)
        picture->draw(painter, origin);
    else
        painter.drawImage(origin, made);
    painter.restore();
    return true;
}

void RoundedRectPictureCache::forget(const QSizeF &size, qreal radius, const QColor &fill, const QColor &border,
                                     qreal borderWidth)
{
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    const auto sameShape = [&](const PictureKey &key) {
        return key.width == size.width() && key.height == size.height() && key.radius == radius
               && key.fill == fill.rgba64() && key.border == border.rgba64() && key.borderWidth == borderWidth;
    };
    for (const PictureKey &key : pictures().keys())
        if (sameShape(key))
            pictures().remove(key);
}

} // namespace glimora
