#include "foundation/app_paths.h"

#include "foundation/bundle_info.h"

#include <QDir>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace glimora::AppPaths {

QString applicationSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Glimora Pro");
}

namespace {

// "$XDG_CACHE_HOME/<bundle id>".
QString cacheFolder()
{
    QString bundleId = BundleInfo::bundleIdentifier();
    if (bundleId.isEmpty())
        bundleId = QStringLiteral("com.tessoma.GlimoraPro");
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/" + bundleId;
}

} // namespace

QString thumbnailCacheFolder()
{
    return cacheFolder() + QStringLiteral("/Thumbnails");
}

QString scanHeaderCacheFile()
{
    return cacheFolder() + QStringLiteral("/LibraryHeaders.cache");
}

QString userDefaultsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Glimora Pro/defaults.json");
}

namespace {

QString readHomeFolder()
{
    // $HOME first, as every XDG application takes it: a user who points it
    // elsewhere means it. The user database only answers when it is unset.
    const QString variable = qEnvironmentVariable("HOME");
    if (!variable.isEmpty())
        return QDir::cleanPath(variable);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd *result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir
        && result->pw_dir[0] != '\0')
        return QDir::cleanPath(QString::fromLocal8Bit(result->pw_dir));
    return QDir::cleanPath(QDir::homePath());
}

} // namespace

QString homeFolder()
{
    // The home folder does not change while the app runs; reading the user
    // database costs file reads, and paths are shown per row.
    static const QString folder = readHomeFolder();
    return folder;
}

QString currentHomeFolder()
{
    return readHomeFolder();
}

} // namespace glimora::AppPaths
