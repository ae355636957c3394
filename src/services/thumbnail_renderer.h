#pragma once

#include "model/capture_format.h"
#include "services/thumbnail_size.h"

#include <QImage>
#include <QString>

namespace glimora::ThumbnailRenderer {

// The decoder's allocation limit (MiB). Qt refuses images above 128 MiB by
// default, and a 1440 × 30000 full-page capture is about 165 MiB at full
// size. Qt 6.4's PNG and JPEG readers already scale while decoding when a
// scaled size is set, so this is the safety net for readers that decode in
// full first; it still refuses absurd sizes.
inline constexpr int decodeAllocationLimitMiB = 512;

// Raises the process-wide QImageReader allocation limit to the value above
// (never lowers it). Called once by every render entry point.
void raiseAllocationLimit();

// Renders a capture file: PDFs through renderPdf, PNG and JPEG through
// renderImage. A null image means no thumbnail; that is logged at debug
// level with the file's name.
QImage render(const QString &path, CaptureFormat format, ThumbnailSize size);

// A PNG or JPEG file scaled (never enlarged) to the size's target width,
// orientation applied, then cropped to the size's greatest height.
QImage renderImage(const QString &path, ThumbnailSize size);

// The first page of a PDF, exactly the target width wide, composited onto
// opaque white and cut off below the greatest height (the top of the page
// stays).
QImage renderPdf(const QString &path, ThumbnailSize size);

// Keeps the top trunc(w × M) rows of an image taller than that.
QImage cropToAspect(const QImage &image, double multiple);

// Thumbnails are held in one of two 8-bit sRGB formats: RGB32 when the image
// has no alpha channel, premultiplied ARGB32 otherwise.
QImage normalized(QImage image);

} // namespace glimora::ThumbnailRenderer
