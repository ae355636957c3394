#pragma once

#include "foundation/atomic_file.h"
#include "foundation/clock.h"
#include "foundation/json.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace glimora {

// The file behind one of the library's JSON stores (metadata, collections,
// rules). It reads the file once, sets an unreadable file aside under
// "<name>.corrupt-<unix seconds>.json" and writes atomically.
//
// A file that could not be set aside is the user's only copy of that data:
// from then on this object refuses every write for the rest of the run, so
// the store keeps working in memory and the file stays as it was.
class JsonStoreFile {
public:
    // An empty path means no file: loading and saving do nothing.
    explicit JsonStoreFile(QString path, const Clock &clock = Clock::system());

    QString path() const { return path_; }
    bool hasPath() const { return !path_.isEmpty(); }
    // True after an unreadable file could not be set aside.
    bool isWriteBlocked() const { return writeBlocked_; }
    // Refuses writes from now on: a copy that loaded the file on another
    // thread found it unreadable and could not set it aside.
    void blockWrites() { writeBlocked_ = true; }

    // Reads the file and hands the parsed document to `decode`, which throws
    // DecodingError (or any std::exception) when the content is unusable.
    // Without a path or a file this returns false and logs nothing. On any
    // failure it logs `unreadableFormat` (one "%s" for the error) at error
    // level on Log::metadata, sets the file aside and returns false.
    bool load(const std::function<void(const Json &)> &decode, const char *unreadableFormat);
    // The same with the file's raw bytes, for a store that parses them itself.
    bool loadBytes(const std::function<void(const QByteArray &)> &decode, const char *unreadableFormat);

    // Writes already encoded bytes atomically. Logs `failureFormat` (one "%s")
    // at error level and returns false when the write fails or is blocked,
    // with the cause in `error` when given.
    // Safe to call from a worker thread as long as calls do not overlap.
    bool write(const QByteArray &bytes, const char *failureFormat, QString *error = nullptr) const;
    // The same for content made piece by piece (see AtomicFile::write).
    bool write(const std::function<bool(const AtomicFile::Append &)> &produce, const char *failureFormat,
               QString *error = nullptr) const;

    // "<base>.corrupt-<seconds>.json" in the file's folder, with "-<n>" after
    // the seconds for the n-th name taken in the same second.
    static QString setAsideName(const QString &path, qint64 unixSeconds, int attempt);

private:
    bool setAside(QString *error);

    QString path_;
    const Clock &clock_;
    bool writeBlocked_ = false;
};

} // namespace glimora
