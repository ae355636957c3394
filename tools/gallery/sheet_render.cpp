#include "sheet_render.h"

#include "services/thumbnail_service.h"
#include "ui/kit/scaled_thumbnail_cache.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace glimora::gallery {

QSize showSheetWidget(QWidget &widget, QSize size)
{
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.setAutoFillBackground(true);
    if (size.isEmpty())
        size = widget.sizeHint().expandedTo(QSize(1, 1));
    widget.resize(size);
    widget.show();
    QApplication::processEvents();
    // The thumbnail loads the views started are finished and delivered
    // before the sheet is drawn: a load that fails shows "No preview" on
    // every run, not only when it happened to finish in time.
    ThumbnailService::shared().waitForIdle();
    QApplication::processEvents();
    return size;
}

QImage renderSheetWidget(QWidget &widget, QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Thumbnails are scaled for their pixel size while first painted; the
    // sheet shows them as they settle, once their scalings are kept. Views
    // that keep what they drew as an image draw their first paints straight
    // onto the device instead, which may round an antialiased edge pixel
    // otherwise: every sheet is painted often enough to show the kept
    // images, whatever number of paints its scalings took.
    constexpr int settledPass = 2;
    for (int pass = 0; pass < 4; ++pass) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        widget.render(&painter);
        painter.end();
        if (pass >= settledPass && ScaledThumbnailCache::shared().pendingCount() == 0)
            break;
        ScaledThumbnailCache::shared().finishPending();
        QApplication::processEvents();
    }
    return image;
}

} // namespace glimora::gallery
