#include "platform/folder_bookmark.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace glimora {

namespace {

constexpr char magic[4] = {'G', 'L', 'B', 'M'};
constexpr quint32 currentVersion = 1;
// Paths longer than this are not paths any file system accepts; a blob that
// claims one is corrupt.
constexpr quint32 maximumPathBytes = 1 << 16;

struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
    std::optional<qint64> birthTimeNanoseconds;
};

// statx without following a final symlink; birth time only where recorded
// (a modification time would change with the folder's contents).
std::optional<Identity> identityAt(int folderFd, const QByteArray &encodedPath, int *error = nullptr)
{
    struct statx info {};
    if (statx(folderFd, encodedPath.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &info) != 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    Identity identity;
    identity.device = quint64(makedev(info.stx_dev_major, info.stx_dev_minor));
    identity.inode = info.stx_ino;
    if (info.stx_mask & STATX_BTIME)
        identity.birthTimeNanoseconds = qint64(info.stx_btime.tv_sec) * 1000000000 + info.stx_btime.tv_nsec;
    return identity;
}

std::optional<Identity> identityOf(const QByteArray &encodedPath, int *error = nullptr)
{
    return identityAt(AT_FDCWD, encodedPath, error);
}

bool matches(const Identity &identity, const FolderBookmark &bookmark)
{
    if (identity.device != bookmark.device || identity.inode != bookmark.inode)
        return false;
    // An inode number can be reused once its folder is deleted; the birth
    // time tells the two apart where both are known.
    if (identity.birthTimeNanoseconds && bookmark.birthTimeNanoseconds)
        return *identity.birthTimeNanoseconds == *bookmark.birthTimeNanoseconds;
    return true;
}

// A sibling of the stored path that is the remembered item under a new name.
// Each sibling is examined by its raw name, through the parent folder's
// descriptor, and only a name that text can carry exactly is given back: a
// name that is not valid UTF-8 would decode to another name, which may
// belong to another item.
std::optional<QString> renamedSibling(const FolderBookmark &bookmark)
{
    const QString parent = QFileInfo(bookmark.path).path();
    DIR *directory = opendir(QFile::encodeName(parent).constData());
    if (!directory)
        return std::nullopt;
    std::optional<QString> found;
    while (dirent *entry = readdir(directory)) {
        if (entry->d_ino != bookmark.inode)
            continue;
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const QByteArray raw(name);
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) != raw)
            continue;
        const auto identity = identityAt(dirfd(directory), raw);
        if (identity && matches(*identity, bookmark)) {
            found = QDir(parent).filePath(decoded);
            break;
        }
    }
    closedir(directory);
    return found;
}

// Whether `path` is an absolute path in the file system. Qt counts its
// resource paths (":" and ":/x") as absolute too; those name no folder.
bool isFileSystemPath(const QString &path)
{
    return path.startsWith(QLatin1Char('/'));
}

} // namespace

std::optional<QByteArray> FolderBookmark::create(const QString &path, QString *error)
{
    if (!isFileSystemPath(path)) {
        if (error)
            *error = QStringLiteral("The path is not absolute.");
        return std::nullopt;
    }
    const QString cleaned = QDir::cleanPath(path);
    int code = 0;
    const auto identity = identityOf(QFile::encodeName(cleaned), &code);
    if (!identity) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return std::nullopt;
    }
    FolderBookmark bookmark;
    bookmark.path = cleaned;
    bookmark.device = identity->device;
    bookmark.inode = identity->inode;
    bookmark.birthTimeNanoseconds = identity->birthTimeNanoseconds;
    return bookmark.encoded();
}

QByteArray FolderBookmark::encoded() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.writeRawData(magic, sizeof magic);
    const QByteArray pathBytes = path.toUtf8();
    out << currentVersion << device << inode << quint8(birthTimeNanoseconds ? 1 : 0)
        << qint64(birthTimeNanoseconds.value_or(0)) << quint32(pathBytes.size());
    out.writeRawData(pathBytes.constData(), int(pathBytes.size()));
    return data;
}

std::optional<FolderBookmark> FolderBookmark::decode(const QByteArray &data)
{
    QDataStream in(data);
    in.setByteOrder(QDataStream::BigEndian);
    char head[sizeof magic] = {};
    if (in.readRawData(head, sizeof head) != int(sizeof head) || std::memcmp(head, magic, sizeof magic) != 0)
        return std::nullopt;
    quint32 version = 0;
    FolderBookmark bookmark;
    quint8 hasBirthTime = 0;
    qint64 birthTime = 0;
    quint32 pathLength = 0;
    in >> version >> bookmark.device >> bookmark.inode >> hasBirthTime >> birthTime >> pathLength;
    if (in.status() != QDataStream::Ok || version != currentVersion || hasBirthTime > 1 || pathLength == 0
        || pathLength > maximumPathBytes)
        return std::nullopt;
    QByteArray pathBytes(qsizetype(pathLength), Qt::Uninitialized);
    if (in.readRawData(pathBytes.data(), int(pathLength)) != int(pathLength) || !in.atEnd())
        return std::nullopt;
    bookmark.path = QString::fromUtf8(pathBytes);
    if (!isFileSystemPath(bookmark.path) || pathBytes.contains('\0'))
        return std::nullopt;
    if (hasBirthTime)
        bookmark.birthTimeNanoseconds = birthTime;
    return bookmark;
}

std::optional<FolderBookmark::Resolution> FolderBookmark::resolve(const QByteArray &data, QString *error)
{
    const auto bookmark = decode(data);
    if (!bookmark) {
        if (error)
            *error = QStringLiteral("The bookmark data is not in a recognised format.");
        return std::nullopt;
    }
    const auto atPath = identityOf(QFile::encodeName(bookmark->path));
    if (atPath && matches(*atPath, *bookmark))
        return Resolution{bookmark->path, false};
    if (const auto sibling = renamedSibling(*bookmark))
        return Resolution{*sibling, true};
    return Resolution{bookmark->path, false};
}

} // namespace glimora
