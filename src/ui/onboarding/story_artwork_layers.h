#pragma once

#include "foundation/palette.h"

#include <QImage>
#include <QRectF>

namespace glimora {

// The still layers of the welcome story's artwork, each drawn once into an
// image (with its glow or shadows) for an appearance and a device pixel
// ratio, then only blended while the tiles fly: the glows behind the folder
// and the window, the folder's back and front panels, the mock library
// window and the four arrows. Rectangles are in points from the artwork's
// centre.
namespace StoryArtworkLayers {

struct Picture {
    QImage image;
    QRectF rect;
    bool isNull() const { return image.isNull(); }
};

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
