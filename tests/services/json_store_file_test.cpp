/*
 * Runs JsonStoreFile against real files in temporary folders, to pin down what happens to a store
 * file that cannot be read. A load that fails on the contents moves the file to a name built from
 * the clock's seconds, so tests that check that name pass in a ManualClock. Whether the move
 * worked decides if the same object may write afterwards, which is why load comes before write.
 */
#include "services/json_store_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A failed ASSERT_TRUE returns from this helper only; the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Accepts every parsed root, so a load that fails with it failed before decoding.
const auto acceptAnything = [](const Json &) {};

} // namespace

TEST(JsonStoreFileTest, SetAsideNamesKeepTheBaseNameAndCountUpWithinOneSecond)
{
    EXPECT_EQ(JsonStoreFile::setAsideName("/d/rules.json", 1734160000, 0), "/d/rules.corrupt-1734160000.json");
    EXPECT_EQ(JsonStoreFile::setAsideName("/d/library-metadata.json", 1734160000, 2),
              "/d/library-metadata.corrupt-1734160000-2.json");
}

TEST(JsonStoreFileTest, TwoUnreadableFilesInTheSameSecondAreBothKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rules.json");
    // The fraction is dropped, not rounded: the names below end in 1734160000, not 1734160001.
    const ManualClock clock(Date::fromUnixSeconds(1734160000.75));

    writeFile(path, "first {");
    // Each load uses a new object, so the second name's "-1" cannot come from a count kept in the
    // first.
    EXPECT_FALSE(JsonStoreFile(path, clock).load(acceptAnything, "unreadable: %s"));
    writeFile(path, "second {");
    EXPECT_FALSE(JsonStoreFile(path, clock).load(acceptAnything, "unreadable: %s"));

    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(readFile(dir.filePath("rules.corrupt-1734160000.json")), "first {");
    EXPECT_EQ(readFile(dir.filePath("rules.corrupt-1734160000-1.json")), "second {");
}

TEST(JsonStoreFileTest, DecodingErrorsSetTheFileAsideAndLeaveWritingOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("collections.json");
    writeFile(path, R"({"collections":{}})");
    const ManualClock clock(Date::fromUnixSeconds(1700000000));
    JsonStoreFile file(path, clock);

    // The text is valid JSON but holds an object where an array is required, so the failure comes
    // from the callback.
    EXPECT_FALSE(file.load([](const Json &root) { json::requireArray(root.at("collections"), "collections"); },
                           "unreadable: %s"));
    EXPECT_TRUE(QFile::exists(dir.filePath("collections.corrupt-1700000000.json")));
    EXPECT_FALSE(file.isWriteBlocked());
    EXPECT_TRUE(file.write("{}", "save failed: %s"));
    EXPECT_EQ(readFile(path), "{}");
}

TEST(JsonStoreFileTest, AFileThatCannotBeSetAsideIsNeverOverwritten)
{
    // A base name so long that the set-aside name exceeds the file-name limit:
    // the move fails on every file system, for root too.
    QTemporaryDir dir;
    // 240 letters plus ".json" make 245, within the usual limit of 255; ".corrupt-" and ten digits
    // bring it to 264.
    const QString path = dir.filePath(QString(240, QLatin1Char('m')) + ".json");
    writeFile(path, "user's only copy");
    JsonStoreFile file(path);

    EXPECT_FALSE(file.load(acceptAnything, "unreadable: %s"));
    EXPECT_TRUE(file.isWriteBlocked());
    EXPECT_FALSE(file.write("{}", "save failed: %s"));
    EXPECT_EQ(readFile(path), "user's only copy");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(JsonStoreFileTest, MissingFileOrNoPathLoadsNothingAndSetsNothingAside)
{
    QTemporaryDir dir;
    bool called = false;
    const auto decode = [&](const Json &) { called = true; };
    EXPECT_FALSE(JsonStoreFile(dir.filePath("rules.json")).load(decode, "unreadable: %s"));
    EXPECT_FALSE(JsonStoreFile(QString()).load(decode, "unreadable: %s"));
    EXPECT_FALSE(JsonStoreFile(QString()).write("{}", "save failed: %s"));
    EXPECT_FALSE(called);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
