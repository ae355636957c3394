#include "platform/trash.h"

#include "platform/file_identity.h"
#include "platform/no_replace_move.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace glimora::Trash {

namespace {

bool isTrashLocation(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QString cleaned = QDir::cleanPath(path);
    // "<trash>/files/<name>": the item itself directly inside a "files"
    // folder whose parent is a trash folder ("Trash", ".Trash-<uid>" or
    // ".Trash/<uid>" on other volumes).
    const QString files = QFileInfo(cleaned).path();
    if (QFileInfo(files).fileName() != QLatin1String("files"))
        return false;
    const QString trash = QFileInfo(files).path();
    const QString trashName = QFileInfo(trash).fileName();
    const QString trashParentName = QFileInfo(QFileInfo(trash).path()).fileName();
    return trashName == QLatin1String("Trash") || trashName.startsWith(QLatin1String(".Trash-"))
        || trashParentName == QLatin1String(".Trash");
}

} // namespace

Result moveToTrash(const QString &path)
{
    Result result;
    const QString source = QDir::cleanPath(path);
    const auto before = FileIdentity::of(source);
    if (!before) {
        result.error = QStringLiteral("The item does not exist.");
        return result;
    }

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder)) {
        result.error = QStringLiteral("The folder “%1”, which holds the Trash, could not be created.").arg(dataFolder);
        return result;
    }

    QString pathInTrash;
    const bool reported = QFile::moveToTrash(source, &pathInTrash);
    if (reported && isTrashLocation(pathInTrash)) {
        if (FileIdentity::of(pathInTrash) && !FileIdentity::of(source)) {
            result.succeeded = true;
            result.pathInTrash = QDir::cleanPath(pathInTrash);
            return result;
        }
    }

    // Not in a trash. If the item left its place anyway, bring it back.
    if (!FileIdentity::of(source) && !pathInTrash.isEmpty()) {
        const auto moved = FileIdentity::of(pathInTrash);
        if (moved && moved->sameFileAs(*before))
            NoReplaceMove::move(pathInTrash, source);
    }
    result.error = QStringLiteral("The Trash did not take it in.");
    return result;
}

} // namespace glimora::Trash
