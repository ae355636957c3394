/*
 * Exercises FileHashStore, which keeps a digest per path and reuses it while the capture's size
 * and modification time stay the same. Digests collect in memory and mark the store dirty until
 * save() writes them as JSON, from which a later store starts. The calls return futures, and the
 * tests wait for one before making the next. Stores made by makeStore() count in reads_ how often
 * a file was really hashed, which tells a cached answer from a fresh one.
 */
#include "services/file_hash_store.h"

#include "foundation/json.h"
#include "model/capture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Gives empty bytes for a file that cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT needs a function returning void, and a failure leaves just this helper: the calling test
// goes on.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class FileHashStoreTest : public ::testing::Test {
protected:
    // The "Glimora Pro" folder does not exist at first. A store has to create it when it saves; a
    // test that writes the cache file itself must create it beforehand.
    QString cachePath() const { return dir_.filePath("Glimora Pro/hash-cache.json"); }

    // A capture for a file written with `content`, dated `unixSeconds`.
    Capture capture(const QString &name, const QByteArray &content, double unixSeconds = 1'714'550'553.25)
    {
        const QString path = dir_.filePath(name);
        writeAll(path, content);
        Capture capture;
        capture.id = path;
        capture.filename = name;
        capture.fileSize = content.size();
        capture.modifiedAt = Date::fromUnixSeconds(unixSeconds);
        capture.createdAt = capture.modifiedAt;
        return capture;
    }

    // A store whose digests are counted.
    std::unique_ptr<FileHashStore> makeStore(std::optional<QString> path)
    {
        return std::make_unique<FileHashStore>(std::move(path), [this](const QString &file) {
            ++reads_;
            return hashFile(file);
        });
    }

    QTemporaryDir dir_;
    std::atomic<int> reads_ = 0;
};

TEST_F(FileHashStoreTest, SavedCacheIsCompactSortedAndReadsBackExactly)
{
    FileHashStore::Entries entries;
    // Times that only survive with shortest round-trip digits.
    entries.insert("/b/second.png", {QString(64, 'b'), 1000, 0.1 + 0.2});
    // The size is 2^53 + 1, the first whole number a double cannot hold. It survives only if sizes
    // are written and read as integers.
    entries.insert("/a/first.png", {QString(64, 'a'), 9'007'199'254'740'993LL, 1'714'550'553.123456789});
    const QByteArray data = FileHashStore::encode(entries);

    // "/b" was inserted first, so "/a" at the front shows that the paths are sorted. Slashes are
    // written escaped.
    EXPECT_TRUE(data.startsWith(R"({"entries":{"\/a\/first.png":{"fileSize":9007199254740993,"hash":"aaaa)")) << data.toStdString();
    EXPECT_TRUE(data.endsWith(R"(},"version":1})")) << data.toStdString();
    EXPECT_FALSE(data.contains(' '));
    EXPECT_EQ(FileHashStore::decode(data), entries);
}

TEST_F(FileHashStoreTest, RecheckReadsNothingAndAChangedFileAloneIsReadAgain)
{
    const Capture a = capture("a.png", "same bytes");
    const Capture b = capture("b.png", "other bytes");
    {
        // The block ends this store's life before the next one is made, as a restart would.
        // Whatever the second store knows must come from the saved file.
        auto store = makeStore(cachePath());
        EXPECT_EQ(store->hashFor(a).result().digest, sha256Hex("same bytes"));
        EXPECT_EQ(store->hashFor(b).result().digest, sha256Hex("other bytes"));
        EXPECT_EQ(reads_, 2);
        EXPECT_TRUE(store->isDirty().result());
        store->save().waitForFinished();
        EXPECT_FALSE(store->isDirty().result());
    }

    // A later launch reads the cache file instead of the captures.
    auto store = makeStore(cachePath());
    EXPECT_EQ(store->hashFor(a).result().digest, sha256Hex("same bytes"));
    EXPECT_EQ(store->hashFor(b).result().digest, sha256Hex("other bytes"));
    EXPECT_EQ(reads_, 2);
    EXPECT_FALSE(store->isDirty().result());

    // A touched file (a new modification time, however small) is read again.
    Capture touched = b;
    // Near 1.7e9 a double moves in steps of about 2.4e-7, so an added microsecond is not lost and
    // the times differ.
    touched.modifiedAt = b.modifiedAt.addingSeconds(1e-6);
    EXPECT_EQ(store->hashFor(touched).result().digest, sha256Hex("other bytes"));
    // Just the size in the capture changes, while the file and its time stay as they were. Size
    // alone is enough to make the entry stale.
    Capture resized = a;
    resized.fileSize += 1;
    store->hashFor(resized).waitForFinished();
    // Two reads by the first store, then one for the new time and one for the new size.
    EXPECT_EQ(reads_, 4);
    // The entry takes the time from the capture that was passed in, so asking with that capture
    // again would match.
    EXPECT_EQ(store->entries().result().value(touched.id).modifiedAt, touched.modifiedAt.unixSeconds());
}

TEST_F(FileHashStoreTest, UnreadableFileLeavesTheCacheUnchanged)
{
    Capture gone = capture("gone.png", "bytes");
    // The capture stays as it was listed; only the file is gone by the time it is hashed.
    QFile::remove(gone.id);
    auto store = makeStore(cachePath());
    const FileDigestResult result = store->hashFor(gone).result();
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(store->entries().result().isEmpty());
    EXPECT_FALSE(store->isDirty().result());
}

TEST_F(FileHashStoreTest, CacheFileMissingAnyKeyStartsAfresh)
{
    // The complete form that most cases below break in a single place. It is decoded at the end,
    // to show that the cases fail for what they lack and not for the shape they share.
    const QString good = QStringLiteral(R"({"entries":{"/x.png":{"fileSize":1,"hash":"h","modifiedAt":2.5}},"version":1})");
    const struct {
        const char *name;
        QString content;
    } cases[] = {
        {"no version", R"({"entries":{"/x.png":{"fileSize":1,"hash":"h","modifiedAt":2.5}}})"},
        {"no entries", R"({"version":1})"},
        {"entry without hash", R"({"entries":{"/x.png":{"fileSize":1,"modifiedAt":2.5}},"version":1})"},
        {"entry without fileSize", R"({"entries":{"/x.png":{"hash":"h","modifiedAt":2.5}},"version":1})"},
        {"entry without modifiedAt", R"({"entries":{"/x.png":{"fileSize":1,"hash":"h"}},"version":1})"},
        {"mistyped fileSize", R"({"entries":{"/x.png":{"fileSize":"1","hash":"h","modifiedAt":2.5}},"version":1})"},
        {"null version", R"({"entries":{},"version":null})"},
        {"not JSON", "{\"entries\":"},
        {"not an object", "[]"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears away the file saved by the round before, so each round starts from its own
        // content.
        QFile::remove(cachePath());
        QDir().mkpath(QFileInfo(cachePath()).path());
        writeAll(cachePath(), testCase.content.toUtf8());

        auto store = makeStore(cachePath());
        store->loadIfNeeded().waitForFinished();
        EXPECT_TRUE(store->entries().result().isEmpty());
        EXPECT_FALSE(store->isDirty().result());
        // Nothing to write: the file stays as it was, never moved aside.
        store->save().waitForFinished();
        EXPECT_EQ(readAll(cachePath()), testCase.content.toUtf8());
        // A single file in the folder: no renamed copy of the unusable cache and no temporary file
        // is left next to it.
        EXPECT_EQ(QDir(QFileInfo(cachePath()).path()).entryList(QDir::Files).size(), 1);

        // The check still works, and the next save replaces the file.
        const Capture a = capture("a.png", "bytes");
        EXPECT_TRUE(store->hashFor(a).result().ok());
        store->save().waitForFinished();
        // One entry, the new one. Even a case whose content held an entry for /x.png passes
        // nothing on, since one bad entry discards the whole file.
        EXPECT_EQ(FileHashStore::decode(readAll(cachePath())).size(), 1);
    }

    // Unknown keys are ignored and the version's value is not examined.
    writeAll(cachePath(), R"({"entries":{"/x.png":{"extra":true,"fileSize":1,"hash":"h","modifiedAt":2.5}},"other":[],"version":7})");
    EXPECT_EQ(FileHashStore::decode(readAll(cachePath())).value("/x.png"), (FileHashStore::Entry{"h", 1, 2.5}));
    EXPECT_EQ(FileHashStore::decode(good.toUtf8()).size(), 1);
}

TEST_F(FileHashStoreTest, PruneMarksDirtyOnlyWhenSomethingWasDropped)
{
    const Capture a = capture("a.png", "a");
    const Capture b = capture("b.png", "b");
    auto store = makeStore(cachePath());
    store->hashFor(a).waitForFinished();
    store->hashFor(b).waitForFinished();
    store->save().waitForFinished();

    // A capture the store has no entry for. Naming it in the list to keep must neither add an
    // entry nor count as a change.
    Capture notCached;
    notCached.id = QStringLiteral("/not/cached.png");
    store->prune({a, b, notCached}).waitForFinished();
    EXPECT_FALSE(store->isDirty().result());

    // The list names what stays, so leaving out b drops its entry.
    store->prune({a}).waitForFinished();
    EXPECT_TRUE(store->isDirty().result());
    EXPECT_EQ(store->entries().result().keys(), QList<QString>{a.id});
    store->save().waitForFinished();
    EXPECT_EQ(FileHashStore::decode(readAll(cachePath())).keys(), QList<QString>{a.id});
}

TEST_F(FileHashStoreTest, SaveWritesOnlyWhenDirtyAndKeepsTheChangesOnFailure)
{
    auto clean = makeStore(cachePath());
    clean->loadIfNeeded().waitForFinished();
    // Loading a missing file gives an empty store with no changes, so this save must not create a
    // file.
    clean->save().waitForFinished();
    EXPECT_FALSE(QFile::exists(cachePath()));

    // The cache's folder cannot be created under a regular file.
    writeAll(dir_.filePath("blocker"), "x");
    auto failing = makeStore(dir_.filePath("blocker/hash-cache.json"));
    // The cache path is used only when loading and saving, so hashing still works although its
    // folder can never exist.
    failing->hashFor(capture("a.png", "a")).waitForFinished();
    failing->save().waitForFinished();
    // The digest and the dirty mark both outlive the failed save, so a later save still has
    // something to write.
    EXPECT_TRUE(failing->isDirty().result());
    EXPECT_EQ(failing->entries().result().size(), 1);

    // Without a location nothing is read or written.
    auto memoryOnly = makeStore(std::nullopt);
    EXPECT_TRUE(memoryOnly->hashFor(capture("b.png", "b")).result().ok());
    memoryOnly->save().waitForFinished();
    // Saving without a location succeeds in nothing, so the changes go on counting as unsaved.
    EXPECT_TRUE(memoryOnly->isDirty().result());
}

} // namespace
} // namespace glimora
