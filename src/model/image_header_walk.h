#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace glimora::ImageHeaderWalk {

// The pixel size an image decoder would report for a PNG or JPEG, read from
// the file's first bytes by walking PNG chunks or JPEG segments, with the
// EXIF orientation applied (orientations 5 to 8 swap the sides).
struct PixelSize {
    qint64 width = 0;
    qint64 height = 0;

    friend bool operator==(const PixelSize &, const PixelSize &) = default;
};

// Absent whenever the head does not settle the answer on its own: a layout
// this walk does not vouch for (an unusual chunk or marker, a header that
// runs past the bytes given, several EXIF segments, an orientation entry of
// an unexpected form, values a decoder refuses). The caller then asks the
// decoder itself, so the walk only ever speeds up the plain cases.
std::optional<PixelSize> pngPixelSize(QByteArrayView head);
std::optional<PixelSize> jpegPixelSize(QByteArrayView head);

// The orientation value of an APP1 "Exif" payload's first image directory:
// 0 when it has none, absent when its layout is unexpected or a directory
// after the first might hold one (the decoder looks there too).
std::optional<int> exifOrientation(QByteArrayView payload);

} // namespace glimora::ImageHeaderWalk
