/*
 * Turns a cleanup bucket into its title by passing a fixed English text to localize.
 */
#include "model/cleanup_bucket.h"

#include "foundation/localization.h"

namespace glimora {

QString title(CleanupBucket value)
{
    switch (value) {
    case CleanupBucket::olderThan30:
        return localize(QStringLiteral("Older than 30 days"));
    case CleanupBucket::olderThan90:
        return localize(QStringLiteral("Older than 90 days"));
    case CleanupBucket::largeFiles:
        return localize(QStringLiteral("Large files"));
    case CleanupBucket::recentlyAdded:
        return localize(QStringLiteral("Recently added"));
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return {};
}

} // namespace glimora
