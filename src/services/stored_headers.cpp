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
    auto input = std::make_unique<QFile>(file);
    if (!input->open(QIODevice::ReadOnly))
        return stored;
    QByteArrayView data;
    if (const qint64 size = input->size(); size > 0) {
        if (const uchar *mapped = input->map(0, size))
            data = QByteArrayView(mapped, qsizetype(size));
    }
    if (data.isNull()) {
        stored.bytes_ = input->readAll();
        data = stored.bytes_;
    }
    bool isCurrentForm = false;
    const auto payload = HeaderCacheFile::checkedPayload(data, &isCurrentForm);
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
    stored.file_ = std::move(input);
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
