#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace glimora {

// The SHA-256 digest of a file's bytes, or why the file could not be read.
struct FileDigestResult {
    QString digest; // 64 lower-case hexadecimal digits; empty on failure
    QString error;  // the file error when `digest` is empty

    bool ok() const { return !digest.isEmpty(); }
};

// Reads the file in chunks of 1,048,576 bytes and digests it with SHA-256.
// Failing to open or read the file gives its error; the file is closed on
// every path.
FileDigestResult hashFile(const QString &path);

// Each byte of a digest as two lower-case hexadecimal digits, in order;
// callers join the list without a separator.
QStringList hexDigest(const QByteArray &digest);

// The raw 32-byte SHA-256 digest of `data`.
QByteArray sha256(const QByteArray &data);

// hexDigest(sha256(data)) joined: 64 lower-case hexadecimal digits.
QString sha256Hex(const QByteArray &data);

} // namespace glimora
