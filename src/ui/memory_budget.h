#pragma once

#include "platform/decode_memory.h"
#include "services/thumbnail_memory_cache.h"
#include "services/thumbnail_renderer.h"
#include "services/thumbnail_service.h"
#include "ui/browser/capture_card.h"
#include "ui/kit/elided_line.h"
#include "ui/kit/elided_line_cache.h"
#include "ui/kit/layer_image_cache.h"
#include "ui/kit/rounded_rect_picture_cache.h"
#include "ui/kit/scaled_thumbnail_cache.h"
#include "ui/kit/transition_canvas.h"
#include "ui/organise/duplicates/duplicate_group_card.h"

#include <QtGlobal>

namespace glimora::MemoryBudget {

// What the process may hold beyond its library at most: every cache's limit,
// stated beside the cache, added up here so that a change to one shows in
// the whole. The library itself (its captures, their columns, the scanner's
// tree and the windows' lists) grows with the library and is no cache.
inline constexpr qint64 mebibyte = 1024 * 1024;

// Thumbnails at their rendered sizes, shared by every view.
inline constexpr qint64 thumbnails = ThumbnailMemoryCache::totalCostLimit;
// Their copies at the size a view draws them (at a device pixel ratio of 2
// and above; an eighth at 1).
inline constexpr qint64 scaledThumbnails = ScaledThumbnailCache::totalCostLimit;
// Card shells, frames and icon chips of the overviews and the inspector.
inline constexpr qint64 layerImages = LayerImageCache::totalCostLimit;
// The capture cards' shells, masks, hairlines and badge plates.
inline constexpr qint64 captureCardImages = CaptureCard::sharedImagesCostLimit;
// The duplicate tiles' picture masks.
inline constexpr qint64 duplicateTileMasks = DuplicateGroupCard::pictureMasksCostLimit;
// Frames and fields drawn as rounded rectangles.
inline constexpr qint64 roundedRectPictures = RoundedRectPictureCache::totalCostLimit;
// The two card caches of cut names and the lines laid out lately for every
// view (bounded by count; about 10 MiB).
inline constexpr qint64 elidedLines =
    (2 * qint64(ElidedLineCache::defaultCapacity) + ElidedLine::sharedLineCapacity) * ElidedLineCache::lineBytesEstimate;
// The thumbnail the disk writer is writing (those waiting for it are the
// memory cache's).
inline constexpr qint64 diskWriteBacklog = ThumbnailService::diskWriterHeldBytes;
// Image decodes running at once.
inline constexpr qint64 decodes = ThumbnailRenderer::concurrentDecodeBudgetBytes;
// Freed decode buffers the allocator keeps for reuse, in all its arenas.
inline constexpr qint64 keptDecodeBuffers = keptDecodeBufferBytes;
// The pictures of a section transition, kept for the next one.
inline constexpr qint64 transitionPictures = TransitionCanvas::keptBytesLimit;

inline constexpr qint64 total = thumbnails + scaledThumbnails + layerImages + captureCardImages + duplicateTileMasks
                                + roundedRectPictures + elidedLines + diskWriteBacklog + decodes + keptDecodeBuffers
                                + transitionPictures;

// 779 MiB at the most, of which the decodes and the kept buffers are held
// only while thumbnails are being made. The real window's run over 50,000
// captures (bench/ui_real_window_bench.cpp) prints this beside its peak.
static_assert(total > 778 * mebibyte && total <= 779 * mebibyte, "a cache's budget changed: update the sum's note above");

} // namespace glimora::MemoryBudget
