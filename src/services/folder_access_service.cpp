/*
 * Saves a chosen folder under two keys of the user defaults and later turns them back into a
 * folder or a reason to show. The bookmark decides where the folder is; the stored path is mainly
 * for display, and tells a lost bookmark from a folder never set up. restore calls saveBookmark
 * itself when the bookmark is stale, so reading can also write. Only a pointer to the defaults is
 * held, so they must outlive the service.
 */
#include "services/folder_access_service.h"

#include "foundation/log.h"
#include "foundation/user_defaults.h"
#include "platform/folder_bookmark.h"
#include "platform/xdg_user_dirs.h"

#include <QDir>
#include <QFileInfo>

namespace glimora {

const QString FolderAccessService::folderPermissionReason = QStringLiteral(
    "Glimora Pro needs your permission to open this folder again. Choose it once and Glimora Pro will remember it.");
const QString FolderAccessService::missingFolderReason =
    QStringLiteral("The folder can’t be found. It may have been moved, renamed or deleted.");

FolderAccessService::FolderAccessService(UserDefaults &defaults, QString bookmarkKey, QString pathKey)
    : defaults_(&defaults)
    , bookmarkKey_(std::move(bookmarkKey))
    , pathKey_(std::move(pathKey))
{
}

FolderAccessService FolderAccessService::library(UserDefaults &defaults)
{
    return FolderAccessService(defaults, QStringLiteral("GlimoraFolderBookmark"), QStringLiteral("GlimoraFolderPath"));
}

FolderAccessService FolderAccessService::desktop(UserDefaults &defaults)
{
    return FolderAccessService(defaults, QStringLiteral("GlimoraDesktopBookmark"), QStringLiteral("GlimoraDesktopPath"));
}

void FolderAccessService::saveBookmark(const QString &folderURL) const
{
    // An absolute "/home/a/../b/" is stored as "/home/b"; a relative path is stored as given.
    const QString path = QDir::isAbsolutePath(folderURL) ? QDir::cleanPath(folderURL) : folderURL;
    defaults_->setString(pathKey_, path);
    QString error;
    if (const auto data = FolderBookmark::create(path, &error)) {
        defaults_->setData(bookmarkKey_, *data);
        return;
    }
    qCCritical(Log::folderAccess).noquote() << QStringLiteral("Could not create bookmark for %1: %2").arg(path, error);
    // A bookmark from an earlier save could still lead to another folder than the path just
    // written.
    defaults_->remove(bookmarkKey_);
}

FolderAccessService::RestoreResult FolderAccessService::restore() const
{
    const std::optional<QString> storedPath = defaults_->string(pathKey_);
    const std::optional<QByteArray> data = defaults_->data(bookmarkKey_);
    if (!data) {
        if (storedPath)
            return RestoreResult::unavailable(storedPath, folderPermissionReason);
        return RestoreResult::none();
    }

    QString error;
    const auto resolution = FolderBookmark::resolve(*data, &error);
    if (!resolution) {
        qCCritical(Log::folderAccess).noquote() << QStringLiteral("Bookmark could not be resolved: %1").arg(error);
        return RestoreResult::unavailable(storedPath, folderPermissionReason);
    }
    const QString &resolved = resolution->path;
    // Failures show the path as it was saved, even if the bookmark now resolves elsewhere; the
    // resolved path stands in when none was stored.
    const QString shownPath = storedPath.value_or(resolved);

    if (!startAccessing(resolved))
        return RestoreResult::unavailable(shownPath, folderPermissionReason);

    // isDir follows links, so a link to a folder passes, while a plain file or a missing entry
    // does not.
    if (!QFileInfo(resolved).isDir()) {
        stopAccessing(resolved);
        return RestoreResult::unavailable(shownPath, missingFolderReason);
    }
    // Rewrites both keys; if the new bookmark can't be made, this call still returns the folder,
    // but the next restore finds only the path.
    if (resolution->isStale)
        saveBookmark(resolved);
    stopAccessing(resolved);
    return RestoreResult::restored(resolved);
}

QString FolderAccessService::defaultLibraryURL()
{
    return QDir(XdgUserDirs::downloadFolder()).filePath(QStringLiteral("Glimora"));
}

QString FolderAccessService::defaultDesktopURL()
{
    return XdgUserDirs::desktopFolder();
}

} // namespace glimora
