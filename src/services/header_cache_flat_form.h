#pragma once

#include "services/header_cache_file.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace glimora {

// The payload of the header cache file as a flat table: the folder's path,
// the entry count, one fixed-size record per entry (numbers in place, each
// text an offset and length into the text area that follows) and the text
// area. Reading it takes no per-field framing apart, so the table is read
// in slices on several threads at once; only the texts are converted.
// Every offset, length, flag and date is checked: a damaged table reads as
// nullopt, never as wrong entries.
namespace HeaderCacheFlatForm {

QByteArray encode(const QString &rootPath, const HeaderCacheFile::Entries &entries);
// nullopt when damaged or when it belongs to another folder than `rootPath`.
std::optional<HeaderCacheFile::Entries> decode(QByteArrayView payload, const QString &rootPath);

} // namespace HeaderCacheFlatForm

} // namespace glimora
