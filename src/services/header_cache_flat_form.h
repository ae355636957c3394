#pragma once

#include "services/header_cache_file.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace glimora {

// The payload of the header cache file as a flat table: the folder's path,
// the entry count, one fixed-size record per entry (numbers in place, each
// text an offset and length into the text area that follows) and the text
// area. Reading it takes no per-field framing apart, so one entry can be
// read where it lies, and the whole table in slices on several threads at
// once; only the texts are converted. Every offset, length, flag and date
// is checked: a damaged table reads as nullopt, never as wrong entries.
namespace HeaderCacheFlatForm {

QByteArray encode(const QString &rootPath, const HeaderCacheFile::Entries &entries);
// nullopt when damaged or when it belongs to another folder than `rootPath`.
std::optional<HeaderCacheFile::Entries> decode(QByteArrayView payload, const QString &rootPath);

// The entry count the start of a payload declares (its first 16 bytes
// suffice); nullopt when too short. Nothing else is checked.
std::optional<quint64> declaredCount(QByteArrayView payloadHead);

// The table read in place: opening it checks every record, and an entry is
// converted only when it is read. The payload must outlive the table.
class Table {
public:
    // nullopt when damaged or when it belongs to another folder than `rootPath`.
    static std::optional<Table> open(QByteArrayView payload, const QString &rootPath);
    // The bytes of one record.
    static constexpr qsizetype recordSize = 208;

    qsizetype size() const { return records_.size() / recordSize; }
    // The entry's key: the UTF-8 bytes of the capture's path, in the payload.
    QByteArrayView path(qsizetype index) const;
    CaptureHeaderInfo header(qsizetype index) const;

private:
    Table(QByteArrayView records, QByteArrayView area) : records_(records), area_(area) {}

    QByteArrayView records_;
    QByteArrayView area_;
};

} // namespace HeaderCacheFlatForm

} // namespace glimora
