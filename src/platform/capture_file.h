#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

namespace glimora {

// A capture file opened for reading the way outside files must be: without
// blocking (a FIFO put in a capture's place would otherwise wait for a
// writer for ever), without following a symbolic link in the last path
// component, and only when the opened descriptor is a regular file. Every
// header, carrier and attribute read of a capture goes through one of these,
// so what is checked is what is read.
class CaptureFile {
public:
    // Absent when the path cannot be opened so, or is not a regular file;
    // errno then tells why (EINVAL for a file that is not regular).
    static std::unique_ptr<CaptureFile> open(const QString &path);
    ~CaptureFile();

    CaptureFile(const CaptureFile &) = delete;
    CaptureFile &operator=(const CaptureFile &) = delete;

    int descriptor() const { return descriptor_; }
    // The file's size when it was opened.
    qint64 size() const { return size_; }

    // A seekable, read-only device over the descriptor, reading through a
    // 64 KiB window so that walks over many small headers cost few system
    // calls. Starts at offset 0.
    QIODevice &device() { return *device_; }

    // The file's first bytes (up to 64 KiB, fewer for a shorter file), read
    // once with one call and shared with the device's first window; empty
    // when the read fails. Header walks parse these in place and only go to
    // the device for what lies beyond.
    QByteArrayView head();

    // An extended attribute of the open file (fgetxattr), with the size
    // limits of ExtendedAttributes::read.
    std::optional<QByteArray> attribute(const QString &name, qsizetype minimumSize, qsizetype maximumSize) const;

private:
    CaptureFile(int descriptor, qint64 size);

    int descriptor_;
    qint64 size_;
    std::unique_ptr<QIODevice> device_;
};

} // namespace glimora
