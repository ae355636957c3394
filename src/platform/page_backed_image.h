#pragma once

#include <QImage>

namespace glimora {

// A copy of `image` whose pixels live in pages of their own, mapped from the
// system for it alone and handed back the moment the last copy of the image
// goes. Images that a cache keeps for a while and then lets go in another
// order than it took them (thumbnails of every height) otherwise leave holes
// between the allocator's live blocks that stay resident: over a scroll past
// thousands of captures, tens of megabytes more than the caches hold.
// Null for a null image; the plain copy when no pages can be mapped. Keeps
// the format, colour space, device pixel ratio, resolution and texts.
// Pages let go are kept for the next copy, up to `sparePageBytes` and for a
// few seconds, since mapping fresh pages costs more than the copy itself.
QImage pageBackedCopy(const QImage &image);

// Hands every kept spare page back to the system now.
void releaseSparePages();

inline constexpr size_t sparePageBytes = 16 * 1024 * 1024;

} // namespace glimora
