/*
 * Checks the verdicts of checkOpenableFile on real entries in a temporary folder. One test keeps
 * to regular files and varies name and content; the other keeps names ending in .png and varies
 * the kind of entry, so a refusal there cannot come from the extension.
 */
#include "platform/openable_file.h"

#include "support/png_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace glimora {
namespace {

class OpenableFileTest : public ::testing::Test {
protected:
    // The file is flushed and closed as it goes out of scope, so the returned path can be read at
    // once.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(OpenableFileTest, OnlyRegularCaptureFilesPass)
{
    const QByteArray png = test::PngFixture(4, 3).bytes();
    const QByteArray jpeg = QByteArray::fromHex("FFD8FFE000104A464946");
    const QByteArray launcher = "[Desktop Entry]\nType=Application\nExec=sh -c 'echo owned'\n";
    struct Case {
        const char *name;
        QByteArray bytes;
        OpenableFile expected;
    };
    // Mixed.JPEG holds PNG bytes and passes: neither the extension's case nor the exact image type
    // matters. late.pdf has its marker at offset 5 instead of 0, and shot.desktop has good bytes
    // under a refused name.
    const Case cases[] = {
        { "shot.png", png, OpenableFile::openable },
        { "shot.jpg", jpeg, OpenableFile::openable },
        { "Mixed.JPEG", png, OpenableFile::openable },
        { "doc.pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", OpenableFile::openable },
        { "launcher.png", launcher, OpenableFile::notCaptureContent },
        { "script.pdf", "#!/bin/sh\necho owned\n", OpenableFile::notCaptureContent },
        { "late.pdf", "junk %PDF-1.7", OpenableFile::notCaptureContent },
        { "shot.desktop", png, OpenableFile::notCaptureContent },
        { "empty.png", QByteArray(), OpenableFile::notCaptureContent },
    };
    for (const Case &c : cases)
        EXPECT_EQ(checkOpenableFile(write(QString::fromLatin1(c.name), c.bytes)), c.expected) << c.name;
}

TEST_F(OpenableFileTest, LinksFifosFoldersAndMissingFilesAreRefused)
{
    // The target would pass by itself, so the refusal below is of the link.
    const QString target = write(QStringLiteral("real.png"), test::PngFixture(4, 3).bytes());
    const QString link = dir.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(checkOpenableFile(link), OpenableFile::notRegularFile);

    // A plain open of a FIFO for reading blocks until a writer comes, and none does here.
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(checkOpenableFile(fifo), OpenableFile::notRegularFile);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    EXPECT_EQ(checkOpenableFile(dir.filePath(QStringLiteral("folder.png"))), OpenableFile::notRegularFile);
    EXPECT_EQ(checkOpenableFile(dir.filePath(QStringLiteral("gone.png"))), OpenableFile::notRegularFile);
}

} // namespace
} // namespace glimora
