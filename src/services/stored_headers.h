#pragma once

#include "services/capture_header_info.h"
#include "services/header_cache_file.h"
#include "services/header_cache_flat_form.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QFile;

namespace glimora {

// The header cache file's entries, as the first scan of a folder consults
// them. The file is mapped into memory rather than read into it, and an
// entry is converted only when the scan asks for it: a launch over a large
// library neither copies the file nor builds every entry before the walk
// builds it again, and so touches far less fresh memory. A file in the
// older stream form is read whole, as before.
//
// The cache file is only ever replaced by renaming a new file over it, so
// the mapped file keeps its contents while it is mapped.
class StoredHeaders {
public:
    StoredHeaders();
    ~StoredHeaders();
    StoredHeaders(StoredHeaders &&) noexcept;
    StoredHeaders &operator=(StoredHeaders &&) noexcept;

    // The entries stored in `file` for `rootPath`; none when the file is
    // absent, damaged or another folder's.
    static StoredHeaders load(const QString &file, const QString &rootPath);

    bool isEmpty() const { return size() == 0; }
    qsizetype size() const { return table_ ? table_->size() : older_.size(); }
    // Whether they were stored in the form HeaderCacheFile::save writes
    // (else the file is worth writing again).
    bool isCurrentForm() const { return table_.has_value(); }

    // The header stored for the capture whose path has these UTF-8 bytes.
    std::optional<CaptureHeaderInfo> find(QByteArrayView path) const;

private:
    std::unique_ptr<QFile> file_; // mapped
    QByteArray bytes_;            // read instead, where the file cannot be mapped
    std::optional<HeaderCacheFlatForm::Table> table_;
    QHash<QByteArrayView, qsizetype> index_; // the table's paths, in the table
    HeaderCacheFile::Entries older_;
};

} // namespace glimora
