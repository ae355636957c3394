#pragma once

#include "foundation/text_enum.h"

#include <QtGlobal>

namespace glimora {

// The two thumbnail sizes: the grid, list and cards use `grid`, the
// inspector `inspector`.
enum class ThumbnailSize { grid, inspector };

template <> struct TextEnum<ThumbnailSize> {
    static constexpr const char *typeName = "ThumbnailSize";
    static constexpr std::array allCases{ThumbnailSize::grid, ThumbnailSize::inspector};
    static constexpr std::array<const char *, 2> rawValues{"grid", "inspector"};
};

// Target width T in pixels: 560 for the grid, 960 for the inspector.
int targetWidth(ThumbnailSize size);

// The greatest height as a multiple M of the width: 1.0 for the grid (at most
// square), 1.4 for the inspector.
double maxHeightMultiple(ThumbnailSize size);

// The bytes of the largest thumbnail, an inspector one of 960 × 1344 RGB32
// pixels, for budgets that must be known at compile time.
inline constexpr qint64 largestThumbnailBytes = 960ll * 1344 * 4;

} // namespace glimora
