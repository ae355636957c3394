#include "ui/kit/thumbnail_view.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/scaled_thumbnail_cache.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/phosphor_image.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace glimora {

namespace {

// The document glyph of a PDF that could not be drawn: a sheet with a
// folded corner and three text lines, in the icon set's line weight.
void paintDocumentSymbol(QPainter &painter, const QRectF &frame, const QColor &colour)
{
    const qreal unit = frame.width() / 26.0;
    const QRectF sheet(frame.left() + 5 * unit, frame.top() + 2 * unit, 16 * unit, 22 * unit);
    const qreal fold = 5 * unit;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    outline.moveTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right() - fold, sheet.top() + fold);
    outline.lineTo(sheet.right(), sheet.top() + fold);
    painter.save();
    painter.setPen(QPen(colour, 1.4 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    for (int line = 0; line < 3; ++line) {
        const qreal y = sheet.top() + (10 + 4 * line) * unit;
        painter.drawLine(QPointF(sheet.left() + 3.5 * unit, y), QPointF(sheet.right() - 3.5 * unit, y));
    }
    painter.restore();
}

// Where an image scaled to device pixels is drawn: at the whole pixel nearest
// to where its top-left falls.
QRectF drawnPixels(const QPointF &origin, const QSize &size)
{
    return QRectF(QPointF(std::floor(origin.x() + 0.5), std::floor(origin.y() + 0.5)), size);
}

// Whether what is drawn of `image` (its scaled copy, or the image itself
// while the copy is being made) is opaque over every pixel it covers: an
// image without alpha scales to one without.
bool isOpaqueOver(qreal opacity, const QImage &scaled, const QImage &image)
{
    return !(scaled.isNull() ? image : scaled).hasAlphaChannel() && opacity >= 1;
}

} // namespace

ThumbnailView::ThumbnailView(const Capture &capture, ThumbnailSize size, ThumbnailContentMode contentMode,
                             ThumbnailService *service, QWidget *parent)
    : QWidget(parent)
    , loader_(capture, size, service)
    , contentMode_(contentMode)
{
    connect(&loader_, &ThumbnailLoader::changed, this, qOverload<>(&QWidget::update));
    hideFromAccessibility(this);
}

QRectF ThumbnailView::imageRect(const QSizeF &imageSize, const QRectF &frame, ThumbnailContentMode mode)
{
    if (imageSize.isEmpty() || frame.isEmpty())
        return frame;
    const QSizeF scaled =
        imageSize.scaled(frame.size(), mode == ThumbnailContentMode::fill ? Qt::KeepAspectRatioByExpanding
                                                                          : Qt::KeepAspectRatio);
    return QRectF(frame.left() + (frame.width() - scaled.width()) / 2, frame.top(), scaled.width(), scaled.height());
}

bool ThumbnailView::hasScaledCopy(qreal scale, const QRectF &frame, ThumbnailLoader &loader, ThumbnailContentMode mode)
{
    const QImage image = loader.availableImage();
    if (image.isNull())
        return true;
    // The size paintImage() draws it at.
    const QSize pixels = (imageRect(image.size(), frame, mode).size() * scale).toSize();
    return pixels.isEmpty() || !loader.scaledImage(image, pixels, scale).isNull();
}

QRect ThumbnailView::opaquePixels(const QTransform &device, const QRectF &frame, ThumbnailLoader &loader,
                                  ThumbnailContentMode mode)
{
    const QImage image = loader.availableImage();
    if (image.isNull() || device.isRotating())
        return QRect();
    const QRectF target = imageRect(image.size(), frame, mode);
    const qreal scale = device.m11();
    const QSize pixels = (target.size() * scale).toSize();
    if (pixels.isEmpty())
        return QRect();
    const QImage scaled = loader.scaledImage(image, pixels, scale);
    if (!isOpaqueOver(loader.imageOpacity(true), scaled, image))
        return QRect();
    // The pixels wholly inside the frame, less one along each edge, where
    // the clip to the frame may blend rather than copy.
    const QRectF inside = drawnPixels(device.map(target.topLeft()), pixels).intersected(device.mapRect(frame));
    const QRect whole(QPoint(int(std::ceil(inside.left())) + 1, int(std::ceil(inside.top())) + 1),
                      QPoint(int(std::floor(inside.right())) - 2, int(std::floor(inside.bottom())) - 2));
    return whole.isValid() ? whole : QRect();
}

QRect ThumbnailView::coveredPixels(const QTransform &device, const QRectF &frame, const QPalette &palette)
{
    if (device.isRotating() || Palette::imagePlaceholder().resolved(Palette::appearanceOf(palette)).alpha() != 255)
        return QRect();
    const QRectF inside = device.mapRect(frame);
    const QRect whole(QPoint(int(std::ceil(inside.left())) + 1, int(std::ceil(inside.top())) + 1),
                      QPoint(int(std::floor(inside.right())) - 2, int(std::floor(inside.bottom())) - 2));
    return whole.isValid() ? whole : QRect();
}

void ThumbnailView::paintImage(QPainter &painter, const QRectF &frame, ThumbnailLoader *loader, const QImage &image,
                               ThumbnailContentMode mode, const QColor &placeholder, qreal opacity)
{
    painter.save();
    const QRectF target = imageRect(image.size(), frame, mode);
    // Device pixels per point as the painter reaches its device: a view
    // rendered into an image of another pixel ratio than its screen's
    // gets thumbnails as sharp as that image.
    const qreal scale = painter.deviceTransform().m11();
    const QSize pixels = (target.size() * scale).toSize();
    if (pixels.isEmpty() || painter.deviceTransform().isRotating()) {
        painter.fillRect(frame, placeholder);
        painter.setClipRect(frame, Qt::IntersectClip);
        painter.setOpacity(painter.opacity() * opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    } else {
        // Drawn in device pixels, where the raster engine copies rows
        // instead of sampling the image as it does under a scale.
        const QImage scaled = loader ? loader->scaledImage(image, pixels, scale)
                                     : ScaledThumbnailCache::scaledNow(image, pixels, scale);
        const QTransform device = painter.deviceTransform();
        const QPointF origin = device.map(target.topLeft());
        const QRectF drawn = drawnPixels(origin, pixels);
        // An opaque image drawn in full over every pixel the frame
        // touches hides the placeholder: it is not filled in vain.
        const bool hidesPlaceholder = isOpaqueOver(painter.opacity() * opacity, scaled, image) &&
                                      painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                                      drawn.contains(device.mapRect(frame));
        if (!hidesPlaceholder)
            painter.fillRect(frame, placeholder);
        painter.setClipRect(frame, Qt::IntersectClip);
        painter.setOpacity(painter.opacity() * opacity);
        painter.setWorldTransform(device.inverted(), true);
        if (!scaled.isNull()) {
            painter.drawImage(drawn, scaled, QRectF(scaled.rect()));
        } else {
            // Until the smooth copy is made, the image is sampled into
            // the same pixels; the copy replaces it when it is kept.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(drawn, image, QRectF(image.rect()));
        }
    }
    painter.restore();
}

void ThumbnailView::paint(QPainter &painter, const QRectF &frame, ThumbnailLoader &loader, ThumbnailContentMode mode,
                          const QPalette &palette)
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette);
    const QColor placeholder = Palette::imagePlaceholder().resolved(appearance);
    const QImage image = loader.availableImage();
    const qreal opacity = loader.imageOpacity(!image.isNull());
    if (!image.isNull()) {
        paintImage(painter, frame, &loader, image, mode, placeholder, opacity);
        return;
    }
    painter.fillRect(frame, placeholder);
    if (!loader.didFail())
        return;
    const QColor colour = SystemColors::tertiaryLabel().resolved(appearance);
    const QFont font = kitFont(10);
    const QString text = localize(QStringLiteral("No preview"));
    const QFontMetricsF metrics(font);
    const qreal height = failureSymbolSize + failureSpacing + metrics.height();
    const qreal top = frame.center().y() - height / 2;
    const QRectF symbol(frame.center().x() - failureSymbolSize / 2, top, failureSymbolSize, failureSymbolSize);
    if (loader.capture().format == CaptureFormat::pdf)
        paintDocumentSymbol(painter, symbol, colour);
    else
        PhosphorImage::paint(painter, symbol, PhosphorIcon::image, colour);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(frame.left(), symbol.bottom() + failureSpacing, frame.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     elidedText(metrics, text, Qt::ElideRight, frame.width(), painter));
    painter.restore();
}

void ThumbnailView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, rect(), loader_, contentMode_, palette());
}

void ThumbnailView::showEvent(QShowEvent *event)
{
    loader_.start();
    QWidget::showEvent(event);
}

void ThumbnailView::hideEvent(QHideEvent *event)
{
    loader_.stop();
    QWidget::hideEvent(event);
}

} // namespace glimora
