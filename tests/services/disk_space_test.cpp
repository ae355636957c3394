/*
 * Compares DiskSpace::current() with statvfs() for a temporary folder and expects an empty value
 * for a missing or empty path.
 */
#include "services/disk_space.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/statvfs.h>

using namespace glimora;

TEST(DiskSpaceTest, ReportsTheVolumeOfAFolderAndNothingForAMissingPath)
{
    QTemporaryDir temp;
    const DiskSpace space = DiskSpace::current(temp.path());
    ASSERT_TRUE(space.availableBytes.has_value());
    ASSERT_TRUE(space.totalBytes.has_value());
    EXPECT_GT(*space.totalBytes, 0);
    EXPECT_GE(*space.availableBytes, 0);
    EXPECT_LE(*space.availableBytes, *space.totalBytes);

    struct statvfs info {};
    ASSERT_EQ(statvfs(QFile::encodeName(temp.path()).constData(), &info), 0);
    // f_blocks counts units of f_frsize. Only the total is compared exactly, since free space may
    // change between the two calls.
    EXPECT_EQ(*space.totalBytes, qint64(info.f_blocks) * qint64(info.f_frsize));

    EXPECT_EQ(DiskSpace::current(temp.filePath("missing/folder")), DiskSpace{});
    EXPECT_EQ(DiskSpace::current(QString()), DiskSpace{});
}
