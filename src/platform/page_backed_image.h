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
QImage pageBackedCopy(const QImage &image);

} // namespace glimora
