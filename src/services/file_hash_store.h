#pragma once

#include "services/file_digest.h"
#include "services/serial_executor.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace glimora {

struct Capture;

// The persistent digest cache of the duplicate finder, "hash-cache.json":
// each file's SHA-256 digest together with the size and modification time it
// was computed for, so that unchanged files are not read again.
//
// An actor: every operation runs, one at a time, on the store's own worker
// and hands back a future. The file is loaded lazily, once; it is written
// only by save().
class FileHashStore {
public:
    struct Entry {
        QString hash;          // 64 lower-case hexadecimal digits
        qint64 fileSize = 0;   // bytes, as the scan reported them
        double modifiedAt = 0; // seconds since 1970, compared exactly

        friend bool operator==(const Entry &, const Entry &) = default;
    };
    using Entries = QHash<QString, Entry>;
    // Digests one file; replaceable so tests can count the files read.
    using Hasher = std::function<FileDigestResult(const QString &path)>;

    // "<Application Support>/Glimora Pro/hash-cache.json".
    static QString defaultFileURL();

    // Without a file location nothing is read or written.
    explicit FileHashStore(std::optional<QString> fileURL = defaultFileURL(), Hasher hasher = &hashFile);
    ~FileHashStore();

    FileHashStore(const FileHashStore &) = delete;
    FileHashStore &operator=(const FileHashStore &) = delete;

    const std::optional<QString> &fileURL() const { return fileURL_; }

    // Loads the file the first time; a file that cannot be read or decoded is
    // logged and the cache starts empty (the file stays where it is).
    QFuture<void> loadIfNeeded();
    // The capture's digest: the cached one while its size and modification
    // time are exactly the recorded ones, else the file is read and the entry
    // replaced. A file that cannot be read gives its error and changes nothing.
    QFuture<FileDigestResult> hashFor(const Capture &capture);
    // The recorded digest of each capture whose size and modification time
    // are exactly the recorded ones, else an empty text, in order; reads no
    // file. With record(), a caller digests the others where it likes (on
    // several threads) and stores them in one step.
    QFuture<QStringList> cachedDigests(const QList<const Capture *> &captures);
    // Records digests made by hasher() for the captures, replacing their
    // entries.
    QFuture<void> record(const QList<std::pair<const Capture *, QString>> &digests);
    const Hasher &hasher() const { return hasher_; }
    // The file the cache digests for a capture.
    static QString pathToRead(const Capture &capture);

    // Drops every entry but those of `keeping`'s captures; the set of their
    // ids (tens of thousands) is made on the store's worker.
    QFuture<void> prune(const QList<Capture> &keeping);
    // Writes the cache when it changed since it was read or last written.
    QFuture<void> save();

    // Snapshots of the actor's state.
    QFuture<Entries> entries();
    QFuture<bool> isDirty();

    // The file's form: {"entries":{path:{"fileSize","hash","modifiedAt"}},"version":1},
    // compact with sorted keys. decode() requires every key and throws
    // DecodingError otherwise.
    static QByteArray encode(const Entries &entries);
    static Entries decode(const QByteArray &data);

private:
    // These run on the executor only.
    void loadNow();
    FileDigestResult hashNow(const QString &key, const QString &path, qint64 fileSize, double modifiedAt);
    void pruneNow(const QSet<QString> &keeping);
    void saveNow();

    const std::optional<QString> fileURL_;
    const Hasher hasher_;
    Entries entries_;
    bool isDirty_ = false;
    bool didLoad_ = false;
    // Last, so that queued work finishes before the state above goes away.
    SerialExecutor executor_;
};

} // namespace glimora
