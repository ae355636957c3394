#pragma once

#include "model/capture_format.h"
#include "model/image_content_format.h"
#include "services/decode_budget.h"
#include "services/thumbnail_size.h"

#include <QImage>
#include <QString>

namespace glimora::ThumbnailRenderer {

// The memory one image decode may take, per format, and that all decodes
// running at once may take together. Only PNG and JPEG content is decoded.
// Qt's PNG reader decodes the whole image before scaling it, so a PNG needs
// width × height × 4 bytes (8 for 16-bit samples); the limit admits a
// 1440 × 30000 full-page capture (165 MiB) with some room. Qt's JPEG reader
// lets libjpeg scale by 1/2, 1/4 or 1/8 while decoding, so a JPEG needs the
// size after that step; the same limit admits the same capture at the
// inspector size, where no such step applies, and refuses a JPEG declaring
// 65,500 × 65,500 (268 MB even at 1/8).
inline constexpr qint64 pngDecodeLimitBytes = 192ll * 1024 * 1024;
inline constexpr qint64 jpegDecodeLimitBytes = 192ll * 1024 * 1024;
// One decode of the largest admitted size at a time; smaller ones share
// (counted in MemoryBudget).
inline constexpr qint64 concurrentDecodeBudgetBytes = 192ll * 1024 * 1024;

// Sets Qt's process-wide allocation limit to the larger of the per-format
// limits, a backstop behind the estimates below, and keeps decode buffers
// in the allocator for reuse (keepDecodeBuffersForReuse). Called once by
// every render entry point.
void applyAllocationLimit();

// The bytes the decoder allocates for a source of `source` pixels decoded
// towards `scaled`, with `bytesPerPixel` for the decoded samples.
qint64 decoderBytes(ImageContentFormat format, QSize source, QSize scaled, int bytesPerPixel);
qint64 decodeLimitBytes(ImageContentFormat format);

// The budget every image decode of the process draws from.
DecodeBudget &decodeBudget();

// Renders a capture file: PDFs through renderPdf, PNG and JPEG through
// renderImage. A null image means no thumbnail; that is logged at debug
// level with the file's name.
QImage render(const QString &path, CaptureFormat format, ThumbnailSize size);

// A PNG or JPEG file (by content, not name) scaled (never enlarged) to the
// size's target width, orientation applied, then cropped to the size's
// greatest height. Null for other content and for a decode above its
// format's limit; waits for room in the decode budget before decoding.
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
