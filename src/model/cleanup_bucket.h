#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The chips of the Cleanup section.
enum class CleanupBucket { olderThan30, olderThan90, largeFiles, recentlyAdded };

template <> struct TextEnum<CleanupBucket> {
    static constexpr const char *typeName = "CleanupBucket";
    static constexpr std::array allCases{
        CleanupBucket::olderThan30, CleanupBucket::olderThan90, CleanupBucket::largeFiles,
        CleanupBucket::recentlyAdded};
    static constexpr std::array<const char *, 4> rawValues{
        "olderThan30", "olderThan90", "largeFiles", "recentlyAdded"};
};

// The title shown to the user, in the interface language.
QString title(CleanupBucket value);

} // namespace glimora
