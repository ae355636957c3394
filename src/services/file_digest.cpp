#include "services/file_digest.h"

#include "platform/capture_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <unistd.h>

namespace glimora {

namespace {

constexpr qsizetype chunkSize = 1'048'576;

// Digests run on worker threads that may still be finishing while the
// process exits (a thumbnail's cache name, a duplicate check). OpenSSL's own
// exit handler frees its locks, and a worker digesting after it crashes, so
// the library is set up before main without that handler: the process's exit
// frees what it holds.
[[maybe_unused]] const bool openSslWithoutExitCleanup = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString joinedHex(const unsigned char *bytes, unsigned int length)
{
    return hexDigest(QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(length))).join(QString());
}

} // namespace

FileDigestResult hashFile(const QString &path)
{
    FileDigestResult result;
    // Opened like every capture read: a FIFO or a link in a capture's place
    // is refused rather than waited on or followed.
    const auto capture = CaptureFile::open(path);
    if (!capture) {
        result.error = QStringLiteral("Could not open %1: %2").arg(path, errnoText(errno));
        return result;
    }
    const int descriptor = capture->descriptor();
    // The whole file is read front to back once.
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);

    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        result.error = QStringLiteral("Could not start a SHA-256 digest");
        return result;
    }

    // One buffer per thread: the finder digests one file after another, so
    // this avoids a 1 MiB allocation per file.
    thread_local std::unique_ptr<char[]> buffer(new char[chunkSize]);
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.get(), size_t(chunkSize));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            result.error = QStringLiteral("Could not read %1: %2").arg(path, errnoText(errno));
            return result;
        }
        if (count == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.get(), size_t(count)) != 1) {
            result.error = QStringLiteral("Could not digest %1").arg(path);
            return result;
        }
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        result.error = QStringLiteral("Could not finish the digest of %1").arg(path);
        return result;
    }
    result.digest = joinedHex(digest, length);
    return result;
}

QStringList hexDigest(const QByteArray &digest)
{
    static constexpr char digits[] = "0123456789abcdef";
    QStringList parts;
    parts.reserve(digest.size());
    for (const char c : digest) {
        const auto byte = static_cast<unsigned char>(c);
        const char pair[2] = {digits[byte >> 4], digits[byte & 0x0f]};
        parts.append(QString::fromLatin1(pair, 2));
    }
    return parts;
}

QByteArray sha256(const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(digest), qsizetype(length));
}

QString sha256Hex(const QByteArray &data)
{
    return hexDigest(sha256(data)).join(QString());
}

} // namespace glimora
