#pragma once

#include <QLoggingCategory>

namespace glimora::Log {

// The application's loggers, all under "com.tessoma.GlimoraPro".
Q_DECLARE_LOGGING_CATEGORY(library)
Q_DECLARE_LOGGING_CATEGORY(folderAccess)
Q_DECLARE_LOGGING_CATEGORY(thumbnails)
Q_DECLARE_LOGGING_CATEGORY(metadata)
Q_DECLARE_LOGGING_CATEGORY(updates)
Q_DECLARE_LOGGING_CATEGORY(analytics)

} // namespace glimora::Log
