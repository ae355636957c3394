#pragma once

#include "services/capture_header_info.h"
#include "services/header_cache_file.h"
#include "services/header_cache_flat_form.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

namespace glimora {

// The header cache file's entries, as the first scan of a folder consults
// them. The file is read into memory in one piece, and an entry is converted
// only when the scan asks for it: a launch over a large library does not
// build every entry before the walk builds it again.
//
// The file is read, not mapped: anything may change it in place while it is
// in use (a copy over it, a truncation), and a mapping would then hand out
// what was checked no longer, or fault on pages that are gone. The bytes held
// here are the ones the table was checked against when it was opened.
class StoredHeaders {
public:
    StoredHeaders();
    ~StoredHeaders();
    StoredHeaders(StoredHeaders &&) noexcept;
    StoredHeaders &operator=(StoredHeaders &&) noexcept;

    // The entries stored in `file` for `rootPath`; none when the file is
    // absent, damaged or another folder's, or when HeaderCacheFile::read
    // refuses it (logged).
    static StoredHeaders load(const QString &file, const QString &rootPath);

    bool isEmpty() const { return size() == 0; }
    qsizetype size() const { return table_ ? table_->size() : older_.size(); }
    // Whether they were stored in the form HeaderCacheFile::save writes
    // (else the file is worth writing again).
    bool isCurrentForm() const { return table_.has_value(); }

    // The header stored for the capture whose path has these UTF-8 bytes.
    std::optional<CaptureHeaderInfo> find(QByteArrayView path) const;

private:
    QByteArray bytes_;
    std::optional<HeaderCacheFlatForm::Table> table_;
    QHash<QByteArrayView, qsizetype> index_; // the table's paths, in the table
    HeaderCacheFile::Entries older_;
};

} // namespace glimora
