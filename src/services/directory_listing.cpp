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

bool isValidUtf8(const char *name)
{
    const QByteArrayView bytes(name);
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; }))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

std::optional<std::vector<DirectoryEntry>> listDirectory(const QString &folderPath, bool followLink, QString *error,
                                                         qsizetype *leftOut)
{
    const QByteArray encoded = QFile::encodeName(folderPath);
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int folderFd = ::open(encoded.constData(), flags);
    DIR *directory = folderFd >= 0 ? ::fdopendir(folderFd) : nullptr;
    if (!directory) {
        const int code = errno;
        if (folderFd >= 0)
            ::close(folderFd);
        if (error)
            *error = systemError(code);
        return std::nullopt;
    }

    std::vector<QByteArray> names;
    errno = 0;
    while (const dirent *entry = ::readdir(directory)) {
        // Hidden entries ("." and ".." included) are never part of a library.
        if (entry->d_name[0] != '.') {
            if (isValidUtf8(entry->d_name))
                names.emplace_back(entry->d_name);
            else if (leftOut)
                ++*leftOut;
        }
        errno = 0;
    }
    if (const int code = errno; code != 0) {
        ::closedir(directory);
        if (error)
            *error = systemError(code);
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());

    std::vector<DirectoryEntry> entries(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        entries[i].name = QFile::decodeName(names[i]);
        entries[i].identity = FileIdentity::at(::dirfd(directory), names[i]);
    }
    ::closedir(directory);
    return entries;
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
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace glimora
