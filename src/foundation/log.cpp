/*
 * Defines the application's logging categories; because their names are dotted and share a prefix,
 * one filter rule ending in ".*" can switch them together.
 */
#include "foundation/log.h"

namespace glimora::Log {

Q_LOGGING_CATEGORY(library, "com.tessoma.GlimoraPro.Library")
Q_LOGGING_CATEGORY(folderAccess, "com.tessoma.GlimoraPro.FolderAccess")
Q_LOGGING_CATEGORY(thumbnails, "com.tessoma.GlimoraPro.Thumbnails")
Q_LOGGING_CATEGORY(metadata, "com.tessoma.GlimoraPro.Metadata")
Q_LOGGING_CATEGORY(updates, "com.tessoma.GlimoraPro.Updates")
Q_LOGGING_CATEGORY(analytics, "com.tessoma.GlimoraPro.Analytics")

} // namespace glimora::Log
