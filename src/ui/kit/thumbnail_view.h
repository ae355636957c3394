#pragma once

#include "ui/kit/thumbnail_loader.h"

#include <QWidget>

namespace glimora {

// How a thumbnail fills its frame: whole (fit) or covering it (fill); both
// keep the image's aspect ratio and align it to the top.
enum class ThumbnailContentMode { fit, fill };

// The thumbnail of one capture: the placeholder colour, the image fading in
// over it once available, or a format glyph with "No preview" when none
// could be made. Loads while shown; hidden from assistive technology.
class ThumbnailView : public QWidget {
    Q_OBJECT
public:
    ThumbnailView(const Capture &capture, ThumbnailSize size, ThumbnailContentMode contentMode,
                  ThumbnailService *service = nullptr, QWidget *parent = nullptr);

    const Capture &capture() const { return loader_.capture(); }
    void setCapture(const Capture &capture) { loader_.setCapture(capture); }
    ThumbnailSize size() const { return loader_.size(); }
    void setSize(ThumbnailSize size) { loader_.setSize(size); }
    ThumbnailContentMode contentMode() const { return contentMode_; }

    ThumbnailLoader &loader() { return loader_; }
    const ThumbnailLoader &loader() const { return loader_; }

    // Draws a thumbnail into `frame` from a loader's state: what both this
    // view and painted cards show.
    static void paint(QPainter &painter, const QRectF &frame, ThumbnailLoader &loader, ThumbnailContentMode mode,
                      const QPalette &palette);
    // Draws `image`, the loader's available one, into `frame` at `opacity`
    // over the placeholder as paint() does: a painter that fades the image
    // in by its own means draws it at full opacity once. Without a loader
    // (off the GUI thread) the smooth copy is made here and then.
    static void paintImage(QPainter &painter, const QRectF &frame, ThumbnailLoader *loader, const QImage &image,
                           ThumbnailContentMode mode, const QColor &placeholder, qreal opacity);
    // Whether paint() at `scale` device pixels per unit would draw the
    // loader's image from a smooth copy already made, or has no image to
    // draw. If not, the copy is asked for: the loader says changed() once
    // it is made, and a painter that may wait draws then, rather than
    // sampling the whole image on the GUI thread now.
    static bool hasScaledCopy(qreal scale, const QRectF &frame, ThumbnailLoader &loader, ThumbnailContentMode mode);
    // Where an image of `imageSize` lies when fitted into `frame` (top-aligned).
    static QRectF imageRect(const QSizeF &imageSize, const QRectF &frame, ThumbnailContentMode mode);
    // The device pixels (under `device`, the painter's device transform)
    // that paint() covers with an opaque thumbnail, whatever lay beneath;
    // empty while the thumbnail is missing, fading in or translucent.
    static QRect opaquePixels(const QTransform &device, const QRectF &frame, ThumbnailLoader &loader,
                              ThumbnailContentMode mode);
    // The device pixels that paint() covers opaquely whatever it shows, for
    // a painter at full opacity that draws over what lies beneath: the
    // frame's, less one along each edge, as an opaque thumbnail covers them
    // and the placeholder is filled beneath anything else. Empty when the
    // placeholder is translucent.
    static QRect coveredPixels(const QTransform &device, const QRectF &frame, const QPalette &palette);

    static constexpr qreal failureSymbolSize = 26;
    static constexpr qreal failureSpacing = 6;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ThumbnailLoader loader_;
    ThumbnailContentMode contentMode_;
};

} // namespace glimora
