#pragma once

#include <QString>

namespace glimora::AppPaths {

// "$XDG_DATA_HOME/Glimora Pro": the folder of the library's JSON files.
// Not created here; writers create it when they first save.
QString applicationSupportFolder();
// "$XDG_CACHE_HOME/<bundle id>/Thumbnails".
QString thumbnailCacheFolder();
// "$XDG_CACHE_HOME/<bundle id>/LibraryHeaders.cache": the library scanner's
// header cache, kept between runs.
QString scanHeaderCacheFile();
// "$XDG_CONFIG_HOME/Glimora Pro/defaults.json".
QString userDefaultsFile();
// The user's home folder: $HOME, else the user database's entry. Read once
// per run.
QString homeFolder();
// The same, read now.
QString currentHomeFolder();

} // namespace glimora::AppPaths
