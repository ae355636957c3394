#include "services/file_move_journal.h"

#include "foundation/app_paths.h"
#include "foundation/atomic_file.h"
#include "foundation/json.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "platform/descriptor.h"
#include "platform/file_identity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora {

namespace {

constexpr qint64 pageVersion = 2;
const QString pageSuffix = QStringLiteral(".json");
// "<folder key>-<16-digit milliseconds>-<UUID>.json"
constexpr qsizetype folderKeyLength = 16;
constexpr qsizetype timeLength = 16;
constexpr qsizetype uuidLength = 36;
constexpr qsizetype pageNameLength = folderKeyLength + 1 + timeLength + 1 + uuidLength + 5;
// What a page holds besides its entries: the version, the keys and the
// library folder (each character escaped at worst).
constexpr qint64 pageFrameAllowance = 64 * 1024;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

Json encodeEntry(const FileMoveJournal::Entry &entry)
{
    return Json{{"path", json::toStd(entry.path)},
                {"device", entry.device},
                {"fileID", entry.fileID},
                {"fileSize", entry.fileSize},
                {"modifiedAt", entry.modifiedAt.secondsSinceReferenceDate()}};
}

QByteArray encodePage(const Json &moves, const QString &libraryFolder)
{
    return json::encodeCompact(
        Json{{"version", pageVersion}, {"libraryFolder", json::toStd(libraryFolder)}, {"moves", moves}});
}

FileMoveJournal::Page decodePage(const QString &file, const QByteArray &bytes)
{
    const Json root = json::parse(bytes);
    json::requireObject(root, {});
    if (json::decode<qint64>(root, "version") != pageVersion)
        throw DecodingError::dataCorrupted(QStringLiteral("Unknown journal version."));
    FileMoveJournal::Page page;
    page.file = file;
    page.libraryFolder = json::decode<QString>(root, "libraryFolder");
    const Json &moves = json::requireArray(root.at("moves"), QStringLiteral("moves"));
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const QString path = QStringLiteral("moves[%1]").arg(index);
        const Json &move = json::requireObject(moves[index], path);
        page.entries.append({json::decode<QString>(move, "path", path), json::decode<quint64>(move, "device", path),
                             json::decode<quint64>(move, "fileID", path), json::decode<qint64>(move, "fileSize", path),
                             Date::fromReferenceSeconds(json::decode<double>(move, "modifiedAt", path))});
    }
    return page;
}

bool isDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether `name` is a page name this class gives with `prefix`.
bool isPageName(const QString &name, const QString &prefix)
{
    if (name.size() != pageNameLength || !name.startsWith(prefix) || !name.endsWith(pageSuffix))
        return false;
    const QStringView rest = QStringView(name).mid(prefix.size());
    return isDigits(rest.left(timeLength)) && rest.at(timeLength) == u'-'
           && !QUuid::fromString(rest.mid(timeLength + 1, uuidLength)).isNull();
}

// The journal folder, opened without following a link in its place and
// only when it is a folder of this user's. Absent with `error` set when it
// cannot be used; absent with `error` empty when it does not exist and
// `create` is false.
std::optional<int> openFolder(const QString &folder, bool create, QString *error)
{
    error->clear();
    const QByteArray path = QFile::encodeName(folder);
    if (create && (!QDir().mkpath(QFileInfo(folder).path()) || (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST))) {
        *error = QStringLiteral("Could not create %1: %2").arg(folder, systemError(errno));
        return std::nullopt;
    }
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT && !create)
            return std::nullopt;
        *error = errno == ELOOP || errno == ENOTDIR
                     ? QStringLiteral("%1 is not a folder of Glimora Pro's own (a link or a file is in its place)").arg(folder)
                     : QStringLiteral("Could not open %1: %2").arg(folder, systemError(errno));
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid()) {
        ::close(fd);
        *error = QStringLiteral("%1 is not a folder of Glimora Pro's own (it belongs to another user)").arg(folder);
        return std::nullopt;
    }
    return fd;
}

QStringList entryNames(int folderFd)
{
    QStringList names;
    const int listing = ::dup(folderFd);
    DIR *directory = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!directory) {
        if (listing >= 0)
            ::close(listing);
        return names;
    }
    while (const dirent *entry = ::readdir(directory))
        names.append(QFile::decodeName(entry->d_name));
    ::closedir(directory);
    return names;
}

// A page's bytes: a regular file (not a link, a FIFO or a device), opened
// without blocking, no larger than any page written.
QByteArray readPage(int folderFd, const QString &name)
{
    int fd = -1;
    do {
        fd = ::openat(folderFd, QFile::encodeName(name).constData(),
                      O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw DecodingError(errno == ELOOP ? QStringLiteral("it is a link") : systemError(errno));
    const Descriptor opened(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw DecodingError(systemError(errno));
    if (!S_ISREG(status.st_mode))
        throw DecodingError(QStringLiteral("it is not a regular file"));
    if (status.st_size > FileMoveJournal::maximumPageSize)
        throw DecodingError(QStringLiteral("%1 bytes is more than any page holds").arg(qint64(status.st_size)));
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw DecodingError(systemError(errno));
        if (count == 0)
            break;
        done += count;
    }
    bytes.truncate(done);
    return bytes;
}

void setAside(int folderFd, const QString &folder, const QString &name, const QString &why)
{
    const QString kept = name + FileMoveJournal::setAsideSuffix();
    const bool renamed = ::renameat2(folderFd, QFile::encodeName(name).constData(), folderFd,
                                     QFile::encodeName(kept).constData(), RENAME_NOREPLACE)
                         == 0;
    qCCritical(Log::metadata).noquote()
        << QStringLiteral("A note of files about to move could not be read (%1): %2/%3 %4")
               .arg(why, folder, name,
                    renamed ? QStringLiteral("is set aside as %1").arg(kept) : QStringLiteral("is left in place"));
}

} // namespace

QString FileMoveJournal::defaultFolder()
{
    return AppPaths::applicationSupportFolder() + QStringLiteral("/move-journal");
}

QString FileMoveJournal::pageNamePrefix(const QString &libraryFolder)
{
    const QByteArray digest = QCryptographicHash::hash(Capture::standardizedPath(libraryFolder).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(folderKeyLength)) + QLatin1Char('-');
}

QString FileMoveJournal::setAsideSuffix()
{
    return QStringLiteral(".unreadable");
}

std::optional<QString> FileMoveJournal::record(const QList<Capture> &captures, const QString &libraryFolder) const
{
    if (folder_.isEmpty() || captures.isEmpty())
        return std::nullopt;
    const QString root = Capture::standardizedPath(libraryFolder);
    // The entries, encoded, cut into pages of at most the largest size.
    QList<Json> pages{Json::array()};
    qint64 pageSize = 0;
    const qint64 entriesAllowance = maximumPageSize - pageFrameAllowance;
    for (const Capture &capture : captures) {
        const std::optional<FileIdentity> identity = FileIdentity::of(capture.id);
        if (!identity || !identity->isRegularFile)
            continue;
        const Json entry = encodeEntry({capture.id, identity->device, identity->inode, identity->size, identity->modifiedAt});
        const qint64 size = qint64(json::encodeCompact(entry).size()) + 1;
        if (pageSize + size > entriesAllowance && !pages.back().empty()) {
            pages.append(Json::array());
            pageSize = 0;
        }
        pages.back().push_back(entry);
        pageSize += size;
    }
    if (pages.back().empty())
        return std::nullopt;

    QString error;
    const std::optional<int> folder = openFolder(folder_, /*create=*/true, &error);
    if (folder) {
        const Descriptor opened(*folder);
        const QString prefix = pageNamePrefix(root);
        for (const Json &moves : std::as_const(pages)) {
            // Named by the time it was written, so that the names sort oldest first.
            const QString name = prefix
                                 + QStringLiteral("%1-%2")
                                       .arg(QDateTime::currentMSecsSinceEpoch(), int(timeLength), 10, QLatin1Char('0'))
                                       .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))
                                 + pageSuffix;
            if (!AtomicFile::writeNew(*folder, name, encodePage(moves, root), &error))
                break;
        }
    }
    if (error.isEmpty())
        return std::nullopt;
    qCCritical(Log::metadata).noquote() << QStringLiteral("Could not note the files about to move: %1").arg(error);
    return localize(QStringLiteral("Glimora Pro could not note which files it is about to move (%@), so it moved none. "
                                   "Check that the disk has free space and that Glimora Pro's data folder can be written."),
                    {error});
}

QList<FileMoveJournal::Page> FileMoveJournal::pages(const QString &libraryFolder) const
{
    QList<Page> pages;
    if (folder_.isEmpty())
        return pages;
    QString error;
    const std::optional<int> folder = openFolder(folder_, /*create=*/false, &error);
    if (!folder) {
        if (!error.isEmpty())
            qCCritical(Log::metadata).noquote() << QStringLiteral("The notes of files about to move are not read: %1").arg(error);
        return pages;
    }
    const Descriptor opened(*folder);
    const QString root = Capture::standardizedPath(libraryFolder);
    const QString prefix = pageNamePrefix(root);
    QStringList names = entryNames(*folder);
    names.removeIf([&prefix](const QString &name) { return !isPageName(name, prefix); });
    names.sort();
    const QDir dir(folder_);
    for (const QString &name : std::as_const(names)) {
        try {
            Page page = decodePage(dir.filePath(name), readPage(*folder, name));
            if (page.libraryFolder != root)
                throw DecodingError(QStringLiteral("it names another library folder"));
            pages.append(std::move(page));
        } catch (const std::exception &failure) {
            setAside(*folder, folder_, name, QString::fromUtf8(failure.what()));
        }
    }
    return pages;
}

void FileMoveJournal::remove(const QList<Page> &pages) const
{
    if (folder_.isEmpty() || pages.isEmpty())
        return;
    QString error;
    const std::optional<int> folder = openFolder(folder_, /*create=*/false, &error);
    if (!folder)
        return;
    const Descriptor opened(*folder);
    const QString prefix = pageNamePrefix(pages.front().libraryFolder);
    for (const Page &page : pages) {
        const QFileInfo file(page.file);
        if (QDir(file.path()) == QDir(folder_) && isPageName(file.fileName(), pageNamePrefix(page.libraryFolder)))
            ::unlinkat(*folder, QFile::encodeName(file.fileName()).constData(), 0);
    }
    // Only old ones: a page of a work starting now may be being written.
    const QString leftoverStart = QLatin1Char('.') + prefix;
    const QString leftoverMark = pageSuffix + QStringLiteral(".saving-");
    const qint64 before = QDateTime::currentSecsSinceEpoch() - 60;
    for (const QString &name : entryNames(*folder)) {
        const qsizetype mark = name.indexOf(leftoverMark);
        if (!name.startsWith(leftoverStart) || mark < 0
            || !isPageName(name.mid(1, mark - 1 + pageSuffix.size()), prefix))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        struct stat status {};
        if (::fstatat(*folder, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_mtime < before)
            ::unlinkat(*folder, encoded.constData(), 0);
    }
}

} // namespace glimora
