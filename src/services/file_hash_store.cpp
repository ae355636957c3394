/*
 * Keeps file digests by capture id and answers from them as long as the capture's size and
 * modification time still match. Each public operation takes what it needs from its arguments on
 * the calling thread and submits a task to one serial executor, where the tasks share the entries
 * and the dirty and loaded flags without a lock. Lookups, recording and pruning load the cache
 * file first, so a caller need not do so. Changes stay in memory until save() encodes the whole
 * map and writes it.
 */
#include "services/file_hash_store.h"

#include "foundation/app_paths.h"
#include "foundation/atomic_file.h"
#include "foundation/json.h"
#include "foundation/log.h"
#include "model/capture.h"

#include <QFile>

namespace glimora {

QString FileHashStore::defaultFileURL()
{
    return AppPaths::applicationSupportFolder() + QStringLiteral("/hash-cache.json");
}

// An absent and an empty location both become nullopt, so later code tests `fileURL_` alone. An
// empty hasher falls back to hashFile(), so `hasher_` is called without a check.
FileHashStore::FileHashStore(std::optional<QString> fileURL, Hasher hasher)
    : fileURL_(fileURL && !fileURL->isEmpty() ? std::move(fileURL) : std::nullopt)
    , hasher_(hasher ? std::move(hasher) : Hasher(&hashFile))
    , executor_(QStringLiteral("com.tessoma.GlimoraPro.hash-store"))
{
}

FileHashStore::~FileHashStore() = default;

QFuture<void> FileHashStore::loadIfNeeded()
{
    return executor_.submit<void>([this](QPromise<void> &) { loadNow(); });
}

QFuture<FileDigestResult> FileHashStore::hashFor(const Capture &capture)
{
    // The fields are copied on the caller's thread: the task runs later, when the reference to the
    // capture may no longer be valid.
    const QString key = capture.id;
    const QString path = pathToRead(capture);
    const qint64 fileSize = capture.fileSize;
    const double modifiedAt = capture.modifiedAt.unixSeconds();
    return executor_.submit<FileDigestResult>([=, this](QPromise<FileDigestResult> &promise) {
        promise.addResult(hashNow(key, path, fileSize, modifiedAt));
    });
}

namespace {

// One text for equal digests: byte-identical files, the very ones the
// duplicate finder looks for, would otherwise each keep their own copy of the
// same 64 digits for the whole session.
class SharedDigests {
public:
    QString of(const QString &digest)
    {
        // QString shares its data implicitly, so handing back the stored text lets equal digests
        // use one buffer: of two identical files, the second entry costs a reference and not
        // another 64 characters.
        const auto found = seen_.constFind(digest);
        if (found != seen_.cend())
            return *found;
        seen_.insert(digest);
        return digest;
    }

private:
    QSet<QString> seen_;
};

// What the cache keys a capture's digest on.
struct DigestKey {
    QString key;
    qint64 fileSize = 0;
    double modifiedAt = 0;
};

DigestKey digestKey(const Capture &capture)
{
    return DigestKey{capture.id, capture.fileSize, capture.modifiedAt.unixSeconds()};
}

} // namespace

QString FileHashStore::pathToRead(const Capture &capture)
{
    // The id is both the path that is read and the key of the entry; hashFor() passes it on in
    // both roles.
    return capture.id;
}

QFuture<QStringList> FileHashStore::cachedDigests(const QList<const Capture *> &captures)
{
    // The pointers are followed before the task is submitted, so the captures need to live only
    // until this call returns. None may be null.
    QList<DigestKey> keys;
    keys.reserve(captures.size());
    for (const Capture *capture : captures)
        keys.append(digestKey(*capture));
    return executor_.submit<QStringList>([this, keys](QPromise<QStringList> &promise) {
        loadNow();
        QStringList digests;
        digests.reserve(keys.size());
        for (const DigestKey &key : keys) {
            // An entry for another size or time counts as no entry here but stays in the map until
            // it is replaced or pruned.
            const auto it = entries_.constFind(key.key);
            const bool current = it != entries_.constEnd() && it->fileSize == key.fileSize
                                 && it->modifiedAt == key.modifiedAt;
            // An empty text holds the place of an unknown capture. With three captures of which
            // only the second is known, the list is empty, digest, empty, and its indexes still
            // match the input.
            digests.append(current ? it->hash : QString());
        }
        promise.addResult(digests);
    });
}

QFuture<void> FileHashStore::record(const QList<std::pair<const Capture *, QString>> &digests)
{
    QList<std::pair<DigestKey, QString>> made;
    made.reserve(digests.size());
    for (const auto &[capture, digest] : digests)
        made.append({digestKey(*capture), digest});
    return executor_.submit<void>([this, made](QPromise<void> &) {
        loadNow();
        // Shares texts within this batch only; digests already in `entries_` are not looked at.
        SharedDigests shared;
        for (const auto &[key, digest] : made)
            entries_.insert(key.key, Entry{shared.of(digest), key.fileSize, key.modifiedAt});
        // Any recorded digest marks the cache dirty, even one equal to the old entry; an empty
        // batch leaves the flag as it was.
        if (!made.isEmpty())
            isDirty_ = true;
    });
}

QFuture<void> FileHashStore::prune(const QList<Capture> &keeping)
{
    return executor_.submit<void>([this, keeping](QPromise<void> &) { pruneNow(captureIDs(keeping)); });
}

QFuture<void> FileHashStore::save()
{
    return executor_.submit<void>([this](QPromise<void> &) { saveNow(); });
}

QFuture<FileHashStore::Entries> FileHashStore::entries()
{
    // Does not load the file: before an operation that loads has run, the snapshot is an empty
    // map.
    return executor_.submit<Entries>([this](QPromise<Entries> &promise) { promise.addResult(entries_); });
}

QFuture<bool> FileHashStore::isDirty()
{
    return executor_.submit<bool>([this](QPromise<bool> &promise) { promise.addResult(isDirty_); });
}

void FileHashStore::loadNow()
{
    if (didLoad_)
        return;
    // A failed load is not tried again.
    didLoad_ = true;
    // No location, or no file there, is not an error: the cache starts empty and nothing is
    // logged.
    if (!fileURL_ || !QFile::exists(*fileURL_))
        return;

    QFile file(*fileURL_);
    QString error;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        // readAll() returns whatever it got, so the error state of the file is what tells a broken
        // read from a complete one.
        if (file.error() == QFileDevice::NoError) {
            try {
                // Assigned only once decode() has returned, so a file with one bad entry
                // contributes none of its entries.
                entries_ = decode(data);
                return;
            } catch (const DecodingError &decodingError) {
                error = decodingError.description();
                if (!decodingError.codingPath().isEmpty())
                    error = decodingError.codingPath() + QStringLiteral(": ") + error;
            }
        } else {
            error = file.errorString();
        }
    } else {
        error = file.errorString();
    }
    // The file stays as it is and the cache is not dirty: the next save that
    // has something to write replaces it.
    qCCritical(Log::metadata, "Hash cache unreadable, starting fresh: %s", qUtf8Printable(error));
    entries_.clear();
}

FileDigestResult FileHashStore::hashNow(const QString &key, const QString &path, qint64 fileSize, double modifiedAt)
{
    loadNow();
    if (const auto it = entries_.constFind(key); it != entries_.constEnd()) {
        // Exact equality on purpose: any change of the recorded time means
        // the file may have changed.
        if (it->fileSize == fileSize && it->modifiedAt == modifiedAt)
            return FileDigestResult{it->hash, {}};
    }
    // Runs on the store's worker, so operations queued behind it wait until the file is digested.
    FileDigestResult result = hasher_(path);
    if (!result.ok())
        return result;
    // The entry carries the capture's size and time, not values read from the file after
    // digesting, so that later lookups compare values from the same source.
    entries_.insert(key, Entry{result.digest, fileSize, modifiedAt});
    isDirty_ = true;
    return result;
}

void FileHashStore::pruneNow(const QSet<QString> &keeping)
{
    loadNow();
    const qsizetype before = entries_.size();
    entries_.removeIf([&](const Entries::iterator &it) { return !keeping.contains(it.key()); });
    // Removing is the only change made here, so equal counts mean that nothing changed and no save
    // is needed for it.
    if (entries_.size() != before)
        isDirty_ = true;
}

void FileHashStore::saveNow()
{
    if (!isDirty_ || !fileURL_)
        return;
    QString error;
    // On failure the flag stays set, so the next save() tries again.
    if (!AtomicFile::write(*fileURL_, encode(entries_), &error)) {
        qCCritical(Log::metadata, "Could not save hash cache: %s", qUtf8Printable(error));
        return;
    }
    isDirty_ = false;
}

QByteArray FileHashStore::encode(const Entries &entries)
{
    Json entriesObject = Json::object();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        entriesObject[it.key().toStdString()] = Json{
            {"fileSize", it->fileSize},
            {"hash", it->hash.toStdString()},
            {"modifiedAt", it->modifiedAt},
        };
    }
    return json::encodeCompact(Json{{"entries", std::move(entriesObject)}, {"version", 1}});
}

FileHashStore::Entries FileHashStore::decode(const QByteArray &data)
{
    const Json document = json::parse(data);
    json::requireObject(document, {});
    // Required, though its value is not examined.
    json::decode<qint64>(document, "version");
    // Tested first so that a missing key is reported as a DecodingError, the one kind of exception
    // loadNow() catches.
    if (document.find("entries") == document.end())
        throw DecodingError::keyNotFound(QStringLiteral("entries"), {});
    const Json &entriesObject = json::requireObject(document.at("entries"), QStringLiteral("entries"));

    Entries entries;
    entries.reserve(qsizetype(entriesObject.size()));
    SharedDigests shared;
    for (auto it = entriesObject.begin(); it != entriesObject.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        // Goes into the errors of the entry's fields, so that the log tells which entry is bad.
        const QString path = json::joinPath(QStringLiteral("entries"), key);
        const Json &entry = json::requireObject(it.value(), path);
        entries.insert(key, Entry{shared.of(json::decode<QString>(entry, "hash", path)), json::decode<qint64>(entry, "fileSize", path),
                                  json::decode<double>(entry, "modifiedAt", path)});
    }
    return entries;
}

} // namespace glimora
