/*
 * Opens a regular file once and serves everything from that one descriptor: random-access reads
 * through a QIODevice, a view of the first bytes, and extended attributes. The file type is
 * checked on the descriptor, so later reads concern the file that was checked even if the path is
 * replaced. Reads and head() share a single 64 KiB window.
 */
#include "platform/capture_file.h"

#include "platform/extended_attributes.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora {

namespace {

// Reads at the device position with pread, keeping the last window read so
// that consecutive small reads and short forward seeks stay in memory.
class WindowedDescriptorDevice final : public QIODevice {
public:
    static constexpr qint64 windowSize = 64 * 1024;

    WindowedDescriptorDevice(int descriptor, qint64 size) : descriptor_(descriptor), size_(size) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }

    // The view points into the window, so it holds only until the next read that refills it.
    QByteArrayView head()
    {
        if (windowStart_ != 0 || window_.isNull())
            fill(0);
        return window_;
    }

protected:
    // Copies from the window and refills it where the position falls outside. Reading 1000 bytes
    // at 65000 takes 536 from the window starting at 0, then refills at 65536 for the other 464.
    // An error after some bytes returns those bytes; with none it returns -1.
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 done = 0;
        qint64 position = pos();
        while (done < maxSize) {
            if (position < windowStart_ || position >= windowStart_ + window_.size()) {
                if (!fill(position))
                    return done > 0 ? done : -1;
                if (window_.isEmpty())
                    break; // end of file
            }
            const qint64 offset = position - windowStart_;
            const qint64 count = std::min(maxSize - done, qint64(window_.size()) - offset);
            std::memcpy(data + done, window_.constData() + offset, size_t(count));
            done += count;
            position += count;
        }
        return done;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool fill(qint64 position)
    {
        window_.resize(windowSize);
        ssize_t count = -1;
        do {
            count = ::pread(descriptor_, window_.data(), size_t(windowSize), off_t(position));
        } while (count < 0 && errno == EINTR);
        // An emptied window contains no position, so the next read tries the file again.
        if (count < 0) {
            window_.clear();
            return false;
        }
        window_.resize(qsizetype(count));
        windowStart_ = position;
        return true;
    }

    int descriptor_;
    qint64 size_;
    QByteArray window_;
    qint64 windowStart_ = 0;
};

} // namespace

std::unique_ptr<CaptureFile> CaptureFile::open(const QString &path)
{
    if (path.isEmpty()) {
        errno = ENOENT;
        return nullptr;
    }
    const QByteArray encodedPath = QFile::encodeName(path);
    int descriptor = -1;
    do {
        // O_NONBLOCK keeps a FIFO without a writer from blocking here, and O_NOFOLLOW refuses a
        // symbolic link as the last component.
        descriptor = ::open(encodedPath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISREG(status.st_mode) ? errno : EINVAL;
        ::close(descriptor);
        // close() may change errno, so the saved code is put back for the caller.
        errno = error;
        return nullptr;
    }
    return std::unique_ptr<CaptureFile>(new CaptureFile(descriptor, qint64(status.st_size)));
}

CaptureFile::CaptureFile(int descriptor, qint64 size)
    : descriptor_(descriptor), size_(size), device_(std::make_unique<WindowedDescriptorDevice>(descriptor, size))
{
    device_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QByteArrayView CaptureFile::head()
{
    // The cast holds because the constructor creates no other device type.
    return static_cast<WindowedDescriptorDevice &>(*device_).head();
}

CaptureFile::~CaptureFile()
{
    // The device borrows the descriptor, so it goes before the descriptor is closed.
    device_.reset();
    ::close(descriptor_);
}

std::optional<QByteArray> CaptureFile::attribute(const QString &name, qsizetype minimumSize,
                                                 qsizetype maximumSize) const
{
    return ExtendedAttributes::read(descriptor_, name, minimumSize, maximumSize);
}

} // namespace glimora
