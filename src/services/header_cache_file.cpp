#include "services/header_cache_file.h"

#include "foundation/atomic_file.h"
#include "foundation/decoded_date.h"
#include "platform/descriptor.h"
#include "services/file_digest.h"
#include "services/header_cache_flat_form.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora::HeaderCacheFile {

namespace {

// "GLHC", the format version, then the SHA-256 of the payload and the
// payload itself: the checksum turns any damage into an ignored file rather
// than wrong sizes or metadata.
constexpr char magic[4] = {'G', 'L', 'H', 'C'};
// Version 2 added the status-change time; version 3 is the flat table
// (HeaderCacheFlatForm). A version 2 file is still read, once: the scan
// that read it writes the flat table.
constexpr quint32 streamVersion = 2;
constexpr quint32 formatVersion = 3;
constexpr qsizetype digestSize = 32;
constexpr qsizetype prefixSize = sizeof(magic) + sizeof(quint32) + digestSize;
// The fewest bytes one entry takes: an empty path (its 4-byte length), the
// inode, date, size and change time (8 + 8 + 8 + 8 + 4) and five absent
// optionals (one byte each).
constexpr quint64 minimumEntryBytes = 4 + 36 + 5;
// What `maximumFileSize` allows beyond the fixed part: the folder's path
// (a few PATH_MAX paths, in UTF-16 for the older form) and, per entry on
// average, the path, the download source and the embedded texts. Real
// libraries average a few hundred bytes.
constexpr quint64 rootPathAllowance = 64 * 1024;
constexpr quint64 textBytesPerEntry = 8 * 1024;
// The first bytes read before the rest: the frame and the entry count of
// either form, the older form's folder path included.
constexpr qsizetype headSize = prefixSize + qsizetype(rootPathAllowance) + 64;

// Declared ahead of the optional helpers, which use them.
QDataStream &operator<<(QDataStream &out, const Date &date);
QDataStream &operator>>(QDataStream &in, Date &date);
QDataStream &operator<<(QDataStream &out, const WebAddress &address);
QDataStream &operator>>(QDataStream &in, WebAddress &address);
QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata::Viewport &viewport);
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata::Viewport &viewport);
QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata::Selection &selection);
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata::Selection &selection);
QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata::CaptureDetails &details);
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata::CaptureDetails &details);
QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata &metadata);
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata &metadata);

template <typename T> void put(QDataStream &out, const std::optional<T> &value)
{
    out << value.has_value();
    if (value)
        out << *value;
}

template <typename T> void get(QDataStream &in, std::optional<T> &value)
{
    bool present = false;
    in >> present;
    if (!present) {
        value.reset();
        return;
    }
    T item{};
    in >> item;
    value = std::move(item);
}

QDataStream &operator<<(QDataStream &out, const Date &date) { return out << date.secondsSinceReferenceDate(); }
QDataStream &operator>>(QDataStream &in, Date &date)
{
    double seconds = 0;
    in >> seconds;
    // A date no file can have is damage, as a wrong checksum would be.
    if (const auto decoded = decodedReferenceDate(seconds))
        date = *decoded;
    else if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

// As QDataStream writes and reads a QUrl: the encoded form, read tolerantly.
QDataStream &operator<<(QDataStream &out, const WebAddress &address) { return out << address.toUrl(); }
QDataStream &operator>>(QDataStream &in, WebAddress &address)
{
    QUrl url;
    in >> url;
    address = WebAddress(url);
    return in;
}

QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata::Viewport &viewport)
{
    put(out, viewport.preset);
    put(out, viewport.label);
    return out << viewport.width << viewport.height;
}
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata::Viewport &viewport)
{
    get(in, viewport.preset);
    get(in, viewport.label);
    return in >> viewport.width >> viewport.height;
}

QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata::Selection &selection)
{
    return out << selection.x << selection.y << selection.width << selection.height;
}
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata::Selection &selection)
{
    return in >> selection.x >> selection.y >> selection.width >> selection.height;
}

QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata::CaptureDetails &details)
{
    put(out, details.type);
    put(out, details.part);
    put(out, details.totalParts);
    put(out, details.selection);
    return out;
}
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata::CaptureDetails &details)
{
    get(in, details.type);
    get(in, details.part);
    get(in, details.totalParts);
    get(in, details.selection);
    return in;
}

QDataStream &operator<<(QDataStream &out, const EmbeddedCaptureMetadata &metadata)
{
    out << metadata.version;
    put(out, metadata.capturedAt);
    put(out, metadata.pageURL);
    put(out, metadata.hostname);
    put(out, metadata.viewport);
    put(out, metadata.capture);
    put(out, metadata.extensionVersion);
    return out;
}
QDataStream &operator>>(QDataStream &in, EmbeddedCaptureMetadata &metadata)
{
    in >> metadata.version;
    get(in, metadata.capturedAt);
    get(in, metadata.pageURL);
    get(in, metadata.hostname);
    get(in, metadata.viewport);
    get(in, metadata.capture);
    get(in, metadata.extensionVersion);
    return in;
}

QDataStream &operator<<(QDataStream &out, const Entry &entry)
{
    const CaptureHeaderInfo &header = entry.header;
    out << header.inode << header.modifiedAt << header.fileSize << header.changedSeconds << header.changedNanoseconds;
    put(out, header.pixelWidth);
    put(out, header.pixelHeight);
    put(out, header.pageCount);
    put(out, header.downloadedFrom);
    put(out, header.embedded);
    return out;
}
QDataStream &operator>>(QDataStream &in, Entry &entry)
{
    CaptureHeaderInfo &header = entry.header;
    in >> header.inode >> header.modifiedAt >> header.fileSize >> header.changedSeconds >> header.changedNanoseconds;
    get(in, header.pixelWidth);
    get(in, header.pixelHeight);
    get(in, header.pageCount);
    get(in, header.downloadedFrom);
    get(in, header.embedded);
    return in;
}

QByteArray encodeStreamPayload(const QString &rootPath, const Entries &entries)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << rootPath << quint64(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out << it.key() << it.value();
    return payload;
}

QByteArray frame(quint32 version, const QByteArray &payload)
{
    QByteArray data;
    data.reserve(prefixSize + payload.size());
    data.append(magic, sizeof(magic));
    const quint32 bigEndianVersion = qToBigEndian(version);
    data.append(reinterpret_cast<const char *>(&bigEndianVersion), sizeof(bigEndianVersion));
    data.append(sha256(payload));
    data.append(payload);
    return data;
}

// The folder path and entry count that start a payload of the older stream
// form, read from `in`; false when they cannot be read.
bool readStreamStart(QDataStream &in, QString *storedRoot, quint64 *count)
{
    in.setVersion(QDataStream::Qt_6_4);
    in >> *storedRoot >> *count;
    return in.status() == QDataStream::Ok;
}

// The entry count a file's first bytes declare; nullopt when they are not
// the start of a cache of a known form.
std::optional<quint64> declaredEntryCount(QByteArrayView head)
{
    if (head.size() < prefixSize || !head.startsWith(QByteArrayView(magic, sizeof(magic))))
        return std::nullopt;
    const quint32 version = qFromBigEndian<quint32>(head.data() + sizeof(magic));
    const QByteArrayView payload = head.sliced(prefixSize);
    if (version == formatVersion)
        return HeaderCacheFlatForm::declaredCount(payload);
    if (version != streamVersion)
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromRawData(payload.data(), payload.size());
    QDataStream in(bytes);
    QString storedRoot;
    quint64 count = 0;
    if (!readStreamStart(in, &storedRoot, &count))
        return std::nullopt;
    return count;
}

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
bool readAt(int descriptor, qint64 offset, char *data, qint64 size, qint64 *done)
{
    *done = 0;
    while (*done < size) {
        const ssize_t count = ::pread(descriptor, data + *done, size_t(size - *done), off_t(offset + *done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        *done += count;
    }
    return true;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

quint64 maximumFileSize(quint64 entryCount)
{
    const quint64 perEntry = quint64(HeaderCacheFlatForm::Table::recordSize) + textBytesPerEntry;
    const quint64 count = std::min(entryCount, maximumEntries);
    return quint64(prefixSize) + rootPathAllowance + count * perEntry;
}

std::optional<QByteArray> read(const QString &file, QString *refusal)
{
    refusal->clear();
    int descriptor = -1;
    do {
        descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        if (errno != ENOENT)
            *refusal = systemError(errno);
        return std::nullopt;
    }
    const Descriptor opened(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        *refusal = systemError(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        *refusal = QStringLiteral("it is not a regular file");
        return std::nullopt;
    }
    const qint64 size = qint64(status.st_size);

    const qsizetype wanted = qsizetype(std::min<qint64>(size, headSize));
    QByteArray bytes(wanted, Qt::Uninitialized);
    qint64 done = 0;
    if (!readAt(descriptor, 0, bytes.data(), wanted, &done)) {
        *refusal = systemError(errno);
        return std::nullopt;
    }
    bytes.truncate(qsizetype(done));
    const std::optional<quint64> count = declaredEntryCount(bytes);
    if (!count)
        return std::nullopt;
    if (*count > maximumEntries || quint64(size) > maximumFileSize(*count)) {
        *refusal = QStringLiteral("%1 bytes is more than the %2 entries it declares can take")
                       .arg(size)
                       .arg(*count);
        return std::nullopt;
    }
    // Shorter than it was when opened, or read whole already.
    if (done < wanted || size <= done)
        return bytes;

    const qsizetype headRead = bytes.size();
    bytes.resize(qsizetype(size));
    if (!readAt(descriptor, headRead, bytes.data() + headRead, size - headRead, &done)) {
        *refusal = systemError(errno);
        return std::nullopt;
    }
    bytes.truncate(headRead + qsizetype(done));
    return bytes;
}

QByteArray encodeStreamForm(const QString &rootPath, const Entries &entries)
{
    return frame(streamVersion, encodeStreamPayload(rootPath, entries));
}

QByteArray encode(const QString &rootPath, const Entries &entries)
{
    return frame(formatVersion, HeaderCacheFlatForm::encode(rootPath, entries));
}

std::optional<Entries> decodeStreamPayload(QByteArrayView bytes, const QString &rootPath)
{
    const QByteArray payload = QByteArray::fromRawData(bytes.data(), bytes.size());
    QDataStream in(payload);
    QString storedRoot;
    quint64 count = 0;
    // Refused before anything is allocated for them: more entries than the
    // payload's bytes can hold.
    if (!readStreamStart(in, &storedRoot, &count) || storedRoot != rootPath
        || count > quint64(payload.size()) / minimumEntryBytes)
        return std::nullopt;
    Entries entries;
    entries.reserve(qsizetype(count));
    for (quint64 i = 0; i < count; ++i) {
        QByteArray path;
        Entry entry;
        in >> path >> entry;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        entries.insert(path, std::move(entry));
    }
    if (!in.atEnd())
        return std::nullopt;
    return entries;
}

std::optional<QByteArrayView> checkedPayload(QByteArrayView data, bool *isCurrentForm)
{
    if (data.size() < prefixSize || !data.startsWith(QByteArrayView(magic, sizeof(magic))))
        return std::nullopt;
    quint32 version = 0;
    std::memcpy(&version, data.data() + sizeof(magic), sizeof(version));
    version = qFromBigEndian(version);
    if (version != formatVersion && version != streamVersion)
        return std::nullopt;
    const QByteArrayView payload = data.sliced(prefixSize);
    if (QByteArrayView(sha256(QByteArray::fromRawData(payload.data(), payload.size())))
        != data.sliced(sizeof(magic) + sizeof(quint32), digestSize))
        return std::nullopt;
    *isCurrentForm = version == formatVersion;
    return payload;
}

std::optional<Entries> decode(const QByteArray &data, const QString &rootPath, bool *isCurrentForm)
{
    bool current = false;
    const auto payload = checkedPayload(data, &current);
    if (!payload)
        return std::nullopt;
    if (isCurrentForm)
        *isCurrentForm = current;
    return current ? HeaderCacheFlatForm::decode(*payload, rootPath) : decodeStreamPayload(*payload, rootPath);
}

bool save(const QString &file, const QString &rootPath, const Entries &entries, QString *error)
{
    const QByteArray bytes = encode(rootPath, entries);
    // What the next launch would refuse to read is not written either.
    if (quint64(entries.size()) > maximumEntries || quint64(bytes.size()) > maximumFileSize(quint64(entries.size()))) {
        if (error)
            *error = QStringLiteral("%1 entries in %2 bytes are more than a cache file is read with")
                         .arg(entries.size())
                         .arg(bytes.size());
        return false;
    }
    return AtomicFile::write(file, bytes, error);
}

} // namespace glimora::HeaderCacheFile
