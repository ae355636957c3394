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

// The entries stored for `rootPath`; empty when the file is absent, damaged
// or belongs to another folder. `isCurrentForm` tells whether they were
// stored in the form `save` writes (else the file is worth writing again).
Entries load(const QString &file, const QString &rootPath, bool *isCurrentForm = nullptr);

// Replaces the file atomically; false (and nothing replaced) on failure.
bool save(const QString &file, const QString &rootPath, const Entries &entries, QString *error = nullptr);

// The bytes `save` writes, and their reading back (nullopt when damaged or
// foreign); separate for tests.
QByteArray encode(const QString &rootPath, const Entries &entries);
std::optional<Entries> decode(const QByteArray &data, const QString &rootPath, bool *isCurrentForm = nullptr);
// The bytes of the older stream form, which `decode` still reads (for tests).
QByteArray encodeStreamForm(const QString &rootPath, const Entries &entries);

} // namespace HeaderCacheFile

} // namespace glimora
