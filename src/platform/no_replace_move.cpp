#include "platform/no_replace_move.h"

#include "platform/descriptor.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace glimora::NoReplaceMove {

namespace {

using Path = std::string;

Path parentOf(const Path &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == Path::npos)
        return ".";
    return slash == 0 ? Path("/") : path.substr(0, slash);
}

Path joined(const Path &folder, const char *name)
{
    return folder == "/" ? "/" + std::string(name) : folder + "/" + name;
}

int syncFolder(const Path &folder)
{
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.fd < 0)
        return errno;
    // Some file systems cannot sync a folder; the rename itself still stands.
    if (::fsync(directory.fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// A rename that fails when the destination exists. File systems that lack
// RENAME_NOREPLACE get a hard link (which also never replaces) and, only for
// folders there, a test right before a plain rename: rename(2) can then at
// worst replace an empty folder, never a file or a folder with contents.
int renameWithoutReplacing(const Path &source, const Path &destination)
{
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
        return error;

    struct stat info {};
    if (::lstat(source.c_str(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode)) {
        if (::link(source.c_str(), destination.c_str()) == 0) {
            if (::unlink(source.c_str()) != 0) {
                const int unlinkError = errno;
                ::unlink(destination.c_str());
                return unlinkError;
            }
            return 0;
        }
        if (errno == EEXIST)
            return EEXIST;
    }
    struct stat existing {};
    if (::lstat(destination.c_str(), &existing) == 0)
        return EEXIST;
    if (::rename(source.c_str(), destination.c_str()) != 0)
        return errno;
    return 0;
}

int removeTree(const Path &path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(path.c_str()) == 0 ? 0 : errno;
    DIR *directory = ::opendir(path.c_str());
    if (!directory)
        return errno;
    int result = 0;
    while (dirent *entry = ::readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (const int error = removeTree(joined(path, entry->d_name)); error != 0 && result == 0)
            result = error;
    }
    ::closedir(directory);
    if (result != 0)
        return result;
    return ::rmdir(path.c_str()) == 0 ? 0 : errno;
}

// Extended attributes carry capture details (download source, screen-capture
// marker), so they travel with the copy. Names the target refuses (another
// namespace, or none at all on that file system) are skipped.
void copyExtendedAttributes(int from, int to)
{
    ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size <= 0)
        return;
    std::vector<char> names(size_t(size) + 1, '\0');
    size = ::flistxattr(from, names.data(), names.size() - 1);
    if (size <= 0)
        return;
    for (ssize_t at = 0; at < size;) {
        const char *name = names.data() + at;
        at += ssize_t(std::strlen(name)) + 1;
        const ssize_t valueSize = ::fgetxattr(from, name, nullptr, 0);
        if (valueSize < 0)
            continue;
        std::vector<char> value(size_t(valueSize) + 1);
        const ssize_t read = ::fgetxattr(from, name, value.data(), value.size());
        if (read < 0)
            continue;
        ::fsetxattr(to, name, value.data(), size_t(read), 0);
    }
}

int copyFileContents(int from, int to)
{
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (copied == 0)
            return 0;
        if (copied > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return errno;
        break;
    }
    // Plain reads and writes, from wherever copy_file_range stopped.
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read == 0)
            return 0;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (ssize_t written = 0; written < read;) {
            const ssize_t n = ::write(to, buffer.data() + written, size_t(read - written));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            written += n;
        }
    }
}

int copyItem(const Path &source, const Path &target, bool *created = nullptr);

// Each copy function sets `created` once the target exists, so the caller
// knows whether a failure left something of ours behind.
int copyRegularFile(const Path &source, const Path &target, const struct stat &info, bool *created)
{
    Descriptor from(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (from.fd < 0)
        return errno;
    Descriptor to(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (to.fd < 0)
        return errno;
    if (created)
        *created = true;
    if (const int error = copyFileContents(from.fd, to.fd))
        return error;
    copyExtendedAttributes(from.fd, to.fd);
    ::fchmod(to.fd, info.st_mode & 07777);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::futimens(to.fd, times);
    // The source is removed later, so the copy must be on disk first.
    if (::fsync(to.fd) != 0)
        return errno;
    return 0;
}

int copyFolder(const Path &source, const Path &target, const struct stat &info, bool *created)
{
    if (::mkdir(target.c_str(), 0700) != 0)
        return errno;
    if (created)
        *created = true;
    DIR *directory = ::opendir(source.c_str());
    if (!directory)
        return errno;
    int result = 0;
    while (dirent *entry = ::readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        result = copyItem(joined(source, entry->d_name), joined(target, entry->d_name));
        if (result != 0)
            break;
    }
    ::closedir(directory);
    if (result != 0)
        return result;
    Descriptor from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Descriptor to(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (to.fd < 0)
        return errno;
    if (from.fd >= 0)
        copyExtendedAttributes(from.fd, to.fd);
    ::fchmod(to.fd, info.st_mode & 07777);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::futimens(to.fd, times);
    if (::fsync(to.fd) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

int copySymlink(const Path &source, const Path &target, const struct stat &info, bool *created)
{
    std::vector<char> link(size_t(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(source.c_str(), link.data(), link.size() - 1);
    if (length < 0)
        return errno;
    link[size_t(length)] = '\0';
    if (::symlink(link.data(), target.c_str()) != 0)
        return errno;
    if (created)
        *created = true;
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::utimensat(AT_FDCWD, target.c_str(), times, AT_SYMLINK_NOFOLLOW);
    return 0;
}

int copyItem(const Path &source, const Path &target, bool *created)
{
    struct stat info {};
    if (::lstat(source.c_str(), &info) != 0)
        return errno;
    if (S_ISREG(info.st_mode))
        return copyRegularFile(source, target, info, created);
    if (S_ISDIR(info.st_mode))
        return copyFolder(source, target, info, created);
    if (S_ISLNK(info.st_mode))
        return copySymlink(source, target, info, created);
    // Sockets, pipes and devices have no contents to carry over.
    return ENOTSUP;
}

// A hidden name next to the destination that nothing uses yet; the copy is
// created there with O_EXCL / mkdir, so a clash only means another try.
Path temporaryNameBeside(const Path &destination)
{
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx",
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
    return joined(parentOf(destination), (".glimora-move-" + std::string(suffix)).c_str());
}

int moveAcrossFileSystems(const Path &source, const Path &destination)
{
    struct stat info {};
    if (::lstat(source.c_str(), &info) != 0)
        return errno;
    struct stat existing {};
    if (::lstat(destination.c_str(), &existing) == 0)
        return EEXIST;
    // The source is removed at the end; find out now whether that is allowed,
    // rather than after a long copy.
    if (::access(parentOf(source).c_str(), W_OK | X_OK) != 0)
        return errno;

    Path temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = temporaryNameBeside(destination);
        bool created = false;
        const int error = copyItem(source, temporary, &created);
        if (error == 0)
            break;
        if (created)
            removeTree(temporary);
        // A clash on the temporary name itself (someone else's item) only
        // means another name; anything else ends the move.
        if (error != EEXIST || created || attempt == 15)
            return error;
    }
    if (const int renameError = renameWithoutReplacing(temporary, destination)) {
        removeTree(temporary);
        return renameError;
    }
    syncFolder(parentOf(destination));

    if (S_ISDIR(info.st_mode)) {
        // The complete copy stays even if part of the source cannot be
        // removed: nothing is lost, at worst something is left twice.
        return removeTree(source);
    }
    if (::unlink(source.c_str()) != 0) {
        const int unlinkError = errno;
        ::unlink(destination.c_str());
        return unlinkError;
    }
    syncFolder(parentOf(source));
    return 0;
}

} // namespace

int move(const QString &source, const QString &destination)
{
    const Path from = QFile::encodeName(source).toStdString();
    const Path to = QFile::encodeName(destination).toStdString();
    if (from.empty() || to.empty())
        return ENOENT;
    const int error = renameWithoutReplacing(from, to);
    if (error != EXDEV)
        return error;
    return moveAcrossFileSystems(from, to);
}

QString describe(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace glimora::NoReplaceMove
