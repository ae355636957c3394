#pragma once

#include <QImage>
#include <QSize>

class QWidget;

namespace glimora::gallery {

// Shows a sheet's widget offscreen at `size` (its size hint when empty) and
// lets the thumbnail loads it started arrive; returns the size it was given.
QSize showSheetWidget(QWidget &widget, QSize size);

// Draws a shown sheet's widget into an image of `size` points at a device
// pixel ratio, as it looks once its thumbnails have settled.
QImage renderSheetWidget(QWidget &widget, QSize size, int scale);

} // namespace glimora::gallery
