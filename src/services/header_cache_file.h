#pragma once

#include "services/capture_header_info.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace glimora {

// The library scanner's header cache kept on disk between runs, so a launch
// does not open every capture file again. One file holds the entries of one
// library folder; an entry is keyed by the file's path and is good only while
// the file's inode, size, modification date and status-change time are all
// exactly those stored.
//
// The file is only a cache: one that is missing, damaged, of another format
// version or of another folder reads as empty, and deleting it costs no more
// than the header reads it saved.
namespace HeaderCacheFile {

struct Entry {
    CaptureHeaderInfo header; // its inode, modifiedAt, fileSize and ctime are part of the key
    friend bool operator==(const Entry &, const Entry &) = default;
};

// Entries by the UTF-8 bytes of the capture's standardized path.
using Entries = QHash<QByteArray, Entry>;

// The most entries a file is read with: twenty times the largest library
// the application is built for. A file that claims more is refused.
inline constexpr quint64 maximumEntries = 1'000'000;

// The largest file that can hold `entryCount` entries: the frame, the
// folder's path and, per entry, its fixed part and a generous allowance for
// its path and texts. A larger file is no cache this application wrote.
quint64 maximumFileSize(quint64 entryCount);

// The bytes of the cache file, read without blocking and within bounds.
// Absent (with `refusal` empty) when there is no file, or when its first
// bytes are not a cache of a known form; absent with `refusal` saying why
// when the path is not a regular file (a FIFO would otherwise block the
// scan for good), cannot be read, or is larger than `maximumFileSize` for
// the entry count it declares. Only the bytes the file had when opened are
// read.
std::optional<QByteArray> read(const QString &file, QString *refusal);

// Replaces the file atomically; false (and nothing replaced) on failure.
bool save(const QString &file, const QString &rootPath, const Entries &entries, QString *error = nullptr);

// The bytes `save` writes, and their reading back (nullopt when damaged or
// foreign); separate for tests.
QByteArray encode(const QString &rootPath, const Entries &entries);
std::optional<Entries> decode(const QByteArray &data, const QString &rootPath, bool *isCurrentForm = nullptr);
// The bytes of the older stream form, which `decode` still reads (for tests).
QByteArray encodeStreamForm(const QString &rootPath, const Entries &entries);

// The payload inside the bytes `save` writes, once their frame and checksum
// hold (nullopt otherwise); `isCurrentForm` tells whether it is the flat
// table `save` writes (see HeaderCacheFlatForm) or the older stream form.
std::optional<QByteArrayView> checkedPayload(QByteArrayView data, bool *isCurrentForm);
// The entries of a payload in the older stream form; nullopt when damaged
// or another folder's.
std::optional<Entries> decodeStreamPayload(QByteArrayView payload, const QString &rootPath);

} // namespace HeaderCacheFile

} // namespace glimora
