#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QtGlobal>
#include <array>

class QPainter;

namespace glimora {

// An image kept without the fully transparent rectangle in its middle: the
// picture of a frame or a ring is mostly that hole, and a picture drawn
// source-over leaves the pixels under a transparent one as they are. What
// is kept is the band above the hole, the band below it and the two strips
// beside it, exact copies of the image's pixels; an image with no hole
// worth leaving out is kept whole.
class HollowImage {
public:
    HollowImage() = default;
    // `image` in QImage::Format_ARGB32_Premultiplied.
    explicit HollowImage(const QImage &image);

    // Draws the pieces at `origin`, in the painter's coordinates, as
    // drawImage(origin, image) draws the whole image where the painter's
    // composition mode is source-over.
    void draw(QPainter &painter, const QPointF &origin) const;

    qsizetype sizeInBytes() const;
    bool isHollow() const { return hollow_; }

private:
    struct Piece {
        QPoint offset;
        QImage image;
    };
    // The whole image alone, or the bands above and below and the strips
    // left and right of the hole (any of them may be null).
    std::array<Piece, 4> pieces_;
    bool hollow_ = false;
};

} // namespace glimora
