/*
 * Reads a store's file whole, hands the content to a decoder and replaces the file on write.
 * load() only adds JSON parsing to loadBytes(), where failures to open, read or decode meet in one
 * path: log, then move the file aside. If that move fails, writeBlocked_ makes later writes fail
 * before they touch the disk. Load before the first write, or an unreadable file is replaced
 * instead of set aside.
 */
#include "services/json_store_file.h"

#include "foundation/atomic_file.h"
#include "foundation/log.h"

#include "platform/no_replace_move.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <algorithm>
#include <cmath>
#include <limits>

namespace glimora {

namespace {

// How many "-<n>" suffixes to try before giving up on setting a file aside.
constexpr int maxSetAsideAttempts = 1000;

// Fast parsers read up to this many bytes past the end of their input.
constexpr qsizetype readAheadPadding = 64;

// The whole file, in a buffer with unused room after the bytes, so that a
// large store can be parsed where it was read instead of copied first.
QByteArray readWithPadding(QFile &file)
{
    QByteArray data;
    const qint64 expected = file.size();
    // The upper bound keeps the sum with the padding from overflowing; a size of 0 is left to
    // readAll() below.
    if (expected > 0 && expected < qint64(std::numeric_limits<qsizetype>::max() / 2)) {
        data.reserve(qsizetype(expected) + readAheadPadding);
        data.resize(qsizetype(expected));
        const qint64 read = file.read(data.data(), expected);
        // A short read cuts the buffer to the bytes that arrived, and -1 becomes 0, so unfilled
        // bytes are not taken for content.
        data.resize(qsizetype(std::max<qint64>(read, 0)));
        if (read < 0)
            return data;
    }
    // Whatever the file gained since its size was taken.
    const QByteArray rest = file.readAll();
    if (!rest.isEmpty())
        data.append(rest);
    return data;
}

} // namespace

// The clock is held by reference and must outlive this object.
JsonStoreFile::JsonStoreFile(QString path, const Clock &clock)
    : path_(std::move(path))
    , clock_(clock)
{
}

QString JsonStoreFile::setAsideName(const QString &path, qint64 unixSeconds, int attempt)
{
    const QFileInfo info(path);
    QString base = info.fileName();
    if (base.endsWith(QLatin1String(".json")))
        base.chop(5);
    // "/d/rules.json" at second 1000 gives "/d/rules.corrupt-1000.json" for attempt 0 and
    // "/d/rules.corrupt-1000-2.json" for attempt 2.
    QString name = base + QStringLiteral(".corrupt-") + QString::number(unixSeconds);
    if (attempt > 0)
        name += QLatin1Char('-') + QString::number(attempt);
    return info.path() + QLatin1Char('/') + name + QStringLiteral(".json");
}

bool JsonStoreFile::load(const std::function<void(const Json &)> &decode, const char *unreadableFormat)
{
    return loadBytes([&](const QByteArray &data) { decode(json::parse(data)); }, unreadableFormat);
}

bool JsonStoreFile::loadBytes(const std::function<void(const QByteArray &)> &decode, const char *unreadableFormat)
{
    // A missing file is no failure: nothing is logged or moved, and writes stay allowed.
    if (path_.isEmpty() || !QFileInfo::exists(path_))
        return false;

    QString failure;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = file.errorString();
    } else {
        const QByteArray data = readWithPadding(file);
        // Checked before decoding, since readWithPadding() returns what it got even when a read
        // failed partway.
        if (file.error() != QFileDevice::NoError) {
            failure = file.errorString();
        } else {
            try {
                decode(data);
                return true;
            } catch (const std::exception &error) {
                failure = QString::fromUtf8(error.what());
            }
        }
    }

    qCCritical(Log::metadata, unreadableFormat, qUtf8Printable(failure));
    QString moveError;
    if (!setAside(&moveError)) {
        writeBlocked_ = true;
        qCCritical(Log::metadata, "The unreadable file could not be set aside and will not be overwritten: %s",
                   qUtf8Printable(moveError));
    }
    return false;
}

bool JsonStoreFile::setAside(QString *error)
{
    // Taken once, so that all attempts share one second and differ only in their suffix.
    const auto seconds = qint64(std::floor(clock_.now().unixSeconds()));
    for (int attempt = 0; attempt < maxSetAsideAttempts; ++attempt) {
        const int result = NoReplaceMove::move(path_, setAsideName(path_, seconds, attempt));
        if (result == 0)
            return true;
        // Only a taken name is worth another attempt; other errors end the search at once.
        if (result != EEXIST) {
            *error = NoReplaceMove::describe(result);
            return false;
        }
    }
    *error = QStringLiteral("every set-aside name for this second is taken");
    return false;
}

bool JsonStoreFile::write(const QByteArray &bytes, const char *failureFormat, QString *error) const
{
    return write([&](const AtomicFile::Append &append) { return append(bytes.constData(), bytes.size()); },
                 failureFormat, error);
}

bool JsonStoreFile::write(const std::function<bool(const AtomicFile::Append &)> &produce,
                          const char *failureFormat, QString *error) const
{
    // Without a path, false comes back with no log line and `error` untouched.
    if (path_.isEmpty())
        return false;
    QString failure;
    // A blocked write takes the same way out as a failed one, so it is logged and reported each
    // time.
    if (writeBlocked_) {
        failure = QStringLiteral("%1 could not be set aside when it was found unreadable, "
                                 "so it is kept unchanged; changes stay in memory")
                      .arg(path_);
    } else if (AtomicFile::write(path_, produce, &failure)) {
        return true;
    }
    qCCritical(Log::metadata, failureFormat, qUtf8Printable(failure));
    if (error)
        *error = failure;
    return false;
}

} // namespace glimora
