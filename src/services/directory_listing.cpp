#include "services/directory_listing.h"

#include "foundation/log.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

bool isValidUtf8Name(const char *name)
{
    const QByteArrayView bytes(name);
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; }))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

namespace {


// The open folder and the names it holds, sorted by their bytes; "." and ".."
// never, hidden names only when asked for, and names that are not valid UTF-8
// only when no `leftOut` counter is given. False, with `error` set, when the
// folder cannot be opened or read.
struct OpenListing {
    DIR *directory = nullptr;
    std::vector<QByteArray> names;

    OpenListing() = default;
    OpenListing(const OpenListing &) = delete;
    OpenListing &operator=(const OpenListing &) = delete;
    ~OpenListing()
    {
        if (directory)
            ::closedir(directory);
    }
};

bool readListing(OpenListing &listing, const QString &folderPath, bool followLink, bool includeHidden, QString *error,
                 qsizetype *leftOut)
{
    const QByteArray encoded = QFile::encodeName(folderPath);
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int folderFd = ::open(encoded.constData(), flags);
    listing.directory = folderFd >= 0 ? ::fdopendir(folderFd) : nullptr;
    if (!listing.directory) {
        const int code = errno;
        if (folderFd >= 0)
            ::close(folderFd);
        if (error)
            *error = systemError(code);
        return false;
    }

    errno = 0;
    while (const dirent *entry = ::readdir(listing.directory)) {
        const bool dots = std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0;
        if (!dots && (includeHidden || entry->d_name[0] != '.')) {
            if (!leftOut || isValidUtf8Name(entry->d_name))
                listing.names.emplace_back(entry->d_name);
            else
                ++*leftOut;
        }
        errno = 0;
    }
    if (const int code = errno; code != 0) {
        if (error)
            *error = systemError(code);
        return false;
    }
    std::sort(listing.names.begin(), listing.names.end());
    return true;
}

} // namespace

std::optional<std::vector<DirectoryEntry>> listDirectory(const QString &folderPath, bool followLink, QString *error,
                                                         qsizetype *leftOut)
{
    // Hidden entries are never part of a library, nor are names that text
    // cannot carry (counted, so the scan can say so once).
    qsizetype ignored = 0;
    OpenListing listing;
    if (!readListing(listing, folderPath, followLink, /*includeHidden=*/false, error, leftOut ? leftOut : &ignored))
        return std::nullopt;

    std::vector<DirectoryEntry> entries(listing.names.size());
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        entries[i].name = QFile::decodeName(listing.names[i]);
        entries[i].identity = FileIdentity::at(::dirfd(listing.directory), listing.names[i]);
    }
    return entries;
}

std::optional<QStringList> listEntryNames(const QString &folderPath, QString *error)
{
    OpenListing listing;
    // Every name counts here, whatever its bytes: a name text cannot carry
    // is still somebody's file.
    if (!readListing(listing, folderPath, /*followLink=*/false, /*includeHidden=*/true, error, nullptr))
        return std::nullopt;
    QStringList names;
    names.reserve(qsizetype(listing.names.size()));
    for (const QByteArray &name : listing.names)
        names.append(QFile::decodeName(name));
    return names;
}

void logLeftOutNames(qsizetype leftOut, const QString &root)
{
    if (leftOut > 0)
        qCCritical(Log::library).noquote()
            << QStringLiteral("Leaving out %1 items in %2 whose names are not valid UTF-8").arg(leftOut).arg(root);
}

bool isPackageName(QStringView name)
{
    static const QLatin1String extensions[] = {QLatin1String(".app"), QLatin1String(".bundle"),
                                               QLatin1String(".framework"), QLatin1String(".plugin"),
                                               QLatin1String(".photoslibrary")};
    for (const auto &extension : extensions) {
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString childPath(const QString &folder, const QString &name)
{
    // Sized exactly: the path becomes the id of a capture that stays in
    // memory for the session, and appending piece by piece would leave it
    // with up to twice the room it needs.
    const bool separated = folder.endsWith(QLatin1Char('/'));
    QString path;
    path.reserve(folder.size() + (separated ? 0 : 1) + name.size());
    path += folder;
    if (!separated)
        path += QLatin1Char('/');
    path += name;
    return path;
}

} // namespace glimora
