// Feeds arbitrary bytes to the header cache's reader. The bytes follow a
// valid prefix (magic, version, checksum of the payload, the folder's path)
// so that they reach the entries instead of failing the checksum; the raw
// bytes are decoded as a whole file too.

#include "services/file_digest.h"
#include "services/header_cache_file.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QtEndian>
#include <cstddef>
#include <cstdint>

namespace {

const QString rootPath = QStringLiteral("/library");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)glimora::HeaderCacheFile::decode(bytes, rootPath);

    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << rootPath;
    }
    payload += bytes;
    QByteArray file("GLHC");
    const quint32 version = qToBigEndian(quint32(1));
    file.append(reinterpret_cast<const char *>(&version), sizeof version);
    file += glimora::sha256(payload);
    file += payload;
    (void)glimora::HeaderCacheFile::decode(file, rootPath);
    return 0;
}
