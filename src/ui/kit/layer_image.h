#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRect>
#include <QRectF>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QTransform;

namespace glimora {

// Drawing through a ready-made image that lands on the device pixel for pixel
// where drawing directly would: the image is made at the painter's device
// scale and at the sub-pixel offset the frame has on the device, and is then
// blitted at whole device pixels. Antialiased shapes drawn on a transparent
// image and blended on once give what drawing them on the device gives, so a
// view can keep such an image and blit it instead of rasterising again.
//
// Only painters that translate (on top of the device pixel ratio) can take
// such an image; one that rotates, shears or scales unevenly draws directly.
namespace LayerImage {

using PaintFunction = std::function<void(QPainter &painter)>;

// Where a frame lies on the painter's device.
struct Placement {
    QRect pixels;       // the device pixels the frame touches
    QPointF phase;      // the frame's top-left within its first device pixel, in device pixels
    qreal scale = 1;    // device pixels per painter unit

    // The same look may be reused for another placement with an equal key:
    // the size in device pixels, the scale and the phase (to 1/256 pixel).
    struct Key {
        int width = 0, height = 0;
        int phaseX = 0, phaseY = 0;
        qreal scale = 0;
        friend bool operator==(const Key &, const Key &) = default;
    };
    Key key() const;
};

// Where `frame` (painter coordinates) lies on the painter's device, or
// nothing when the painter does more than translate and scale evenly, or the
// frame is empty.
std::optional<Placement> place(const QPainter &painter, const QRectF &frame);
// The same under `device`, a painter's device transform.
std::optional<Placement> place(const QTransform &device, const QRectF &frame);

// The placement with its phase rounded to 1/`steps` of a device pixel, its
// pixels kept: frames lying at nearly the same sub-pixel offset (cells of a
// grid with a fractional pitch) then share one image, their antialiased
// edges off by at most half a step.
Placement coarsened(const Placement &placement, int steps);

// The whole device pixels `rect` (painter coordinates) touches, in painter
// coordinates; `rect` itself when the painter does more than translate and
// scale evenly. Clipping to it keeps the partly covered edge pixels, which a
// plain clip to `rect` would round away.
QRectF pixelBounds(const QPainter &painter, const QRectF &rect);
QRectF pixelBounds(const QTransform &device, const QRectF &rect);

// `point` (painter coordinates) moved onto the nearest corner of a device
// pixel; `point` itself when the painter does more than translate and scale
// evenly. Frames placed there all have the same sub-pixel phase, so every
// one of them can share a single image of its look.
QPointF pixelAligned(const QPainter &painter, const QPointF &point);

// Makes `image` show what `paint` draws (in the painter coordinates `frame`
// was placed in, antialiased) over `placement`, transparent where nothing is
// drawn; one image pixel is one device pixel (its pixel ratio stays 1, so a
// shared image never has to be copied to be retagged). An image of the right
// size and format is drawn over again in place.
// `base`, when of the placement's size, is what the image starts from
// instead of transparency (its pixels are copied), except within
// `overdrawn` (image pixels), which `paint` covers opaquely whatever lies
// beneath.
void render(QImage &image, const Placement &placement, const QRectF &frame, const PaintFunction &paint,
            const QImage &base = QImage(), const std::vector<QRect> &overdrawn = {});

// `image` (premultiplied) blended onto the opaque `backdrop` as the raster
// engine blends it onto a device filled with that colour, in an opaque
// format: drawing the result copies its pixels instead of blending them.
QImage over(const QImage &image, QRgb backdrop);

// The pixels of an image made for `placement` (image coordinates) more than
// `band` (painter units per side) in from its edges; empty when the band
// leaves none.
QRect insideBand(const Placement &placement, const QMarginsF &band);

// Where an image is one colour throughout (the fill inside a card's
// outline): two rectangles of image pixels, one widest across the image's
// middle row, one tallest down its middle column, every pixel of both the
// same premultiplied `colour`. Such pixels are filled rather than blended
// from the image: no image to read, and an opaque colour is a plain store.
// Beside it, where a premultiplied image is opaque throughout (a card's
// gradient fill), two such rectangles whose pixels are copied, not blended.
struct SolidCore {
    std::array<QRect, 2> rects;
    QRgb colour = 0;
    std::array<QRect, 2> opaqueRects;

    bool isEmpty() const { return rects[0].isEmpty() && rects[1].isEmpty(); }
    bool hasOpaqueRects() const { return !opaqueRects[0].isEmpty() || !opaqueRects[1].isEmpty(); }
};

// The solid core of a premultiplied image, empty when its middle pixel is
// transparent or the one-coloured area is too small to be worth filling;
// its opaque rectangles likewise.
SolidCore solidCore(const QImage &image);

// The image a raster painter draws into, when it is a 32-bit premultiplied
// one (a window's backing store, an offscreen frame): views may then work on
// its pixels directly. Null otherwise.
QImage *rasterDevice(QPainter &painter);

// Blends `image` (made by render() for an equal placement key) onto the
// painter at `placement`. With a `band` (painter units per side), only that
// band along the edges is blended: for images that are transparent inside
// it, such as outlines, whose inside would cost as much as their edges.
void blit(QPainter &painter, const Placement &placement, const QImage &image, const QMarginsF &band = QMarginsF(),
          const SolidCore &core = SolidCore());
// Blends `image` like blit(), less the device pixels in `hidden`, which the
// caller covers opaquely afterwards whatever lies beneath. The pixels of
// `core` (solidCore() of `image`) are filled with its colour instead, which
// gives exactly what blending them gives.
void blitAround(QPainter &painter, const Placement &placement, const QImage &image, const QRect &hidden,
                const SolidCore &core = SolidCore());

} // namespace LayerImage

} // namespace glimora
