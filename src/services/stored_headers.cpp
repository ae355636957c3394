/*
 * Loads the header cache in one of two forms and answers lookups by path. The current form stays
 * as raw bytes with a table over them and an index from path to row; an older form is decoded
 * whole into a hash. At most one of the two is filled, and find() picks by whether the table
 * exists.
 */
#include "services/stored_headers.h"

#include "foundation/log.h"

namespace glimora {

StoredHeaders::StoredHeaders() = default;
StoredHeaders::~StoredHeaders() = default;
StoredHeaders::StoredHeaders(StoredHeaders &&) noexcept = default;
StoredHeaders &StoredHeaders::operator=(StoredHeaders &&) noexcept = default;

StoredHeaders StoredHeaders::load(const QString &file, const QString &rootPath)
{
    StoredHeaders stored;
    QString refusal;
    std::optional<QByteArray> bytes = HeaderCacheFile::read(file, &refusal);
    if (!bytes) {
        // Only a cache: the scan reads the files' headers instead.
        if (!refusal.isEmpty())
            qCCritical(Log::library).noquote() << QStringLiteral("The header cache %1 was not read: %2").arg(file, refusal);
        return stored;
    }
    // The bytes move into the member before the payload is taken from them, because the table and
    // the index's path views need them to live as long as this object.
    stored.bytes_ = std::move(*bytes);
    bool isCurrentForm = false;
    const auto payload = HeaderCacheFile::checkedPayload(stored.bytes_, &isCurrentForm);
    if (!payload)
        return StoredHeaders();
    if (!isCurrentForm) {
        // A payload that fails to decode leaves no entries, and isCurrentForm() stays false.
        stored.older_ = HeaderCacheFile::decodeStreamPayload(*payload, rootPath).value_or(HeaderCacheFile::Entries());
        return stored;
    }
    stored.table_ = HeaderCacheFlatForm::Table::open(*payload, rootPath);
    // Returns a fresh object so that the unusable bytes are not kept in memory.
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
