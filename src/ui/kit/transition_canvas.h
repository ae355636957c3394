#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

class QWidget;

namespace glimora::TransitionCanvas {

// Pictures of a widget as it looks, for a transition that moves and fades
// them (a section leaving and the one entering), drawn into memory kept from
// the transition before. Fresh memory for a picture of the content column
// faults in every page of its few megabytes on the GUI thread, which cost
// the first frame of each section switch several milliseconds before
// anything was drawn; memory kept and made ready on a worker does not.

// `widget` and its children drawn as they look now, at the device pixel
// ratio `devicePixelRatio`, over transparency (`withBackground` draws the
// widget's own background first, as a grab does).
QImage picture(QWidget *widget, qreal devicePixelRatio, bool withBackground);

// Makes memory for the pictures of a widget of `pixels` (device pixels)
// ready on a worker, so that the next transition's pictures find it.
void prepare(QSize pixels);

// The memory kept at most: the two pictures of one transition, each kept
// only up to this size (16 MiB: the content column of a 2560 by 1600 point
// window at scale 1, or of a 1280 by 800 one at 2).
inline constexpr int keptPictures = 2;
inline constexpr qint64 keptPictureBytes = 16ll * 1024 * 1024;
inline constexpr qint64 keptBytesLimit = keptPictures * keptPictureBytes;

} // namespace glimora::TransitionCanvas
