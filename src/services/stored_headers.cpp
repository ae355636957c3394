#include "services/stored_headers.h"

#include <QFile>

namespace glimora {

StoredHeaders::StoredHeaders() = default;
StoredHeaders::~StoredHeaders() = default;
StoredHeaders::StoredHeaders(StoredHeaders &&) noexcept = default;
StoredHeaders &StoredHeaders::operator=(StoredHeaders &&) noexcept = default;

StoredHeaders StoredHeaders::load(const QString &file, const QString &rootPath)
{
    StoredHeaders stored;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return stored;
    stored.bytes_ = input.readAll();
    bool isCurrentForm = false;
    const auto payload = HeaderCacheFile::checkedPayload(stored.bytes_, &isCurrentForm);
    if (!payload)
        return StoredHeaders();
    if (!isCurrentForm) {
        stored.older_ = HeaderCacheFile::decodeStreamPayload(*payload, rootPath).value_or(HeaderCacheFile::Entries());
        return stored;
    }
    stored.table_ = HeaderCacheFlatForm::Table::open(*payload, rootPath);
    if (!stored.table_)
        return StoredHeaders();
    stored.index_.reserve(stored.table_->size());
    // A path stored twice keeps its last entry, as decoding the whole file does.
    for (qsizetype i = 0; i < stored.table_->size(); ++i)
        stored.index_.insert(stored.table_->path(i), i);
    return stored;
}

std::optional<CaptureHeaderInfo> StoredHeaders::find(QByteArrayView path) const
{
    if (table_) {
        const auto found = index_.constFind(path);
        if (found == index_.cend())
            return std::nullopt;
        return table_->header(*found);
    }
    const auto found = older_.constFind(path.toByteArray());
    if (found == older_.cend())
        return std::nullopt;
    return found->header;
}

} // namespace glimora
