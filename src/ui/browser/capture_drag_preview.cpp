#include "ui/browser/capture_drag_preview.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/thumbnail_loader.h"
#include "ui/kit/thumbnail_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace glimora {

QString CaptureDragPreview::badgeText(int count)
{
    return Localization::shared().locale().toString(count);
}

QRectF CaptureDragPreview::badgeRect(int count)
{
    if (count < 2)
        return {};
    const QFontMetricsF metrics(kitFont(badgeFontSize, QFont::Bold));
    const qreal width = std::max(badgeMinimumSide, std::ceil(metrics.horizontalAdvance(badgeText(count))) +
                                                       2 * badgeHorizontalPadding);
    const qreal height = std::max(badgeMinimumSide, std::ceil(metrics.height()));
    // Centred on the thumbnail's top-trailing corner, then moved 8 right and 8 up.
    const QPointF corner(padding + thumbnailSize.width(), padding);
    return QRectF(corner.x() - width / 2 + badgeOffset, corner.y() - height / 2 - badgeOffset, width, height);
}

QPixmap CaptureDragPreview::render(const Capture &capture, int count, qreal devicePixelRatio, const QPalette &palette,
                                   ThumbnailService *service)
{
    const QRectF badge = badgeRect(count);
    // The badge may stick out of the padded frame; the pixmap grows to hold it.
    const QRectF bounds = QRectF(QPointF(0, 0), size()).united(badge);
    QPixmap pixmap((bounds.size() * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    const EffectiveAppearance appearance = Palette::appearanceOf(palette);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-bounds.topLeft());
    const QRectF frame(QPointF(padding, padding), thumbnailSize);
    ThumbnailLoader loader(capture, ThumbnailSize::grid, service);
    loader.setScalesWhilePainting(true);
    painter.save();
    painter.setClipPath(continuousRoundedRect(frame, corner));
    ThumbnailView::paint(painter, frame, loader, ThumbnailContentMode::fill, palette);
    painter.restore();
    painter.setPen(QPen(Palette::border().resolved(appearance), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(insideBorderPath(frame, corner, 1));

    if (!badge.isEmpty()) {
        painter.fillPath(continuousCapsule(badge), Palette::accent().resolved(appearance));
        painter.setFont(kitFont(badgeFontSize, QFont::Bold));
        painter.setPen(Palette::onAccent().resolved(appearance));
        painter.drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, badgeText(count));
    }
    painter.end();
    return pixmap;
}

} // namespace glimora
