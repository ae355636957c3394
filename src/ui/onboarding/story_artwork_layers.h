#pragma once

#include "foundation/palette.h"

#include <QImage>
#include <QRectF>
#include <vector>

class QPainter;

namespace glimora {

// The still layers of the welcome story's artwork, each drawn once into an
// image (with its glow or shadows) for an appearance and a device pixel
// ratio, then only blended while the tiles fly: the glows behind the folder
// and the window, the folder's back and front panels, the mock library
// window and the four arrows. Rectangles are in points from the artwork's
// centre.
namespace StoryArtworkLayers {

// An image and the rectangle it covers, in points.
struct Piece {
    QImage image;
    QRectF rect;
};

// A layer's image cut down to the parts that are not fully clear (split
// where clear rows or columns separate them), so that drawing it blends no
// more pixels than it shows.
struct Picture {
    std::vector<Piece> pieces;
    bool made = false;
    bool isNull() const { return !made; }
    void paint(QPainter &painter) const;
};

// `piece` without its fully clear parts.
Picture cut(const Piece &piece);
// `piece` without its fully clear border.
Piece trimmed(const Piece &piece);

Picture folderGlow(EffectiveAppearance appearance, qreal pixelRatio);
Picture folderBack(EffectiveAppearance appearance, qreal pixelRatio);
Picture windowGlow(EffectiveAppearance appearance, qreal pixelRatio);
Picture mockWindow(EffectiveAppearance appearance, qreal pixelRatio);
Picture flowArrows(EffectiveAppearance appearance, qreal pixelRatio);
Picture folderFront(EffectiveAppearance appearance, qreal pixelRatio);

// A blurred copy of a premultiplied image, every channel alike (three box
// passes each way, about a gaussian of `radius` pixels).
QImage blurred(const QImage &image, qreal radius);

} // namespace StoryArtworkLayers

} // namespace glimora
