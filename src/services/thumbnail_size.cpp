/*
 * Gives each thumbnail size its width and height limit; the inspector's, 960 by 1.4 × 960 = 1344,
 * must match largestThumbnailBytes.
 */
#include "services/thumbnail_size.h"

namespace glimora {

int targetWidth(ThumbnailSize size)
{
    switch (size) {
    case ThumbnailSize::grid:
        return 560;
    case ThumbnailSize::inspector:
        return 960;
    }
    return 560;
}

double maxHeightMultiple(ThumbnailSize size)
{
    switch (size) {
    case ThumbnailSize::grid:
        return 1.0;
    case ThumbnailSize::inspector:
        return 1.4;
    }
    return 1.0;
}

} // namespace glimora
