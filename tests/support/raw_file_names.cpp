/*
 * Creates files and folders through POSIX calls, so that the name's bytes reach the kernel without
 * passing through a QString. Neither call creates missing parents, so those must exist already.
 */
#include "support/raw_file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora::test {

namespace {

QByteArray joined(const QString &folder, const QByteArray &name)
{
    return QFile::encodeName(folder) + '/' + name;
}

} // namespace

bool writeFileNamedBytes(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(joined(folder, name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // The close comes first, so the descriptor is released after a failed or short write too.
    return ::close(fd) == 0 && written;
}

bool makeFolderNamedBytes(const QString &folder, const QByteArray &name)
{
    return ::mkdir(joined(folder, name).constData(), 0755) == 0;
}

} // namespace glimora::test
