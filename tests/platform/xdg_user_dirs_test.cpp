/*
 * Checks how XdgUserDirs finds the download and desktop folders. The first test passes the home
 * folder and the file explicitly, so parsing is tried without touching the user's settings. The
 * second uses the calls without arguments, which take both from the environment, before and after
 * a user-dirs.dirs file exists.
 */
#include "foundation/app_paths.h"
#include "platform/xdg_user_dirs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace glimora;

TEST(XdgUserDirsTest, ReadsTheUserDirsFileAsTheDesktopWritesIt)
{
    QTemporaryDir temp;
    const QString file = temp.filePath("user-dirs.dirs");
    // Results are compared as text, so this folder need not exist.
    const QString home = QStringLiteral("/home/ana");

    struct Case {
        const char *contents;
        const char *expected;
    };
    // Without a usable line the answer is the home folder plus the fallback name. $HOMEWORK must
    // not be read as $HOME followed by WORK, a final slash is dropped, and the later of two
    // assignments wins.
    const Case cases[] = {
        {"", "/home/ana/Downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n", "/home/ana/Téléchargements"},
        {"# XDG_DOWNLOAD_DIR=\"$HOME/Commented\"\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", "/home/ana/Downloads"},
        {"  XDG_DOWNLOAD_DIR = \"/srv/downloads/\"\n", "/srv/downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/My \\\"Files\\\"\"\n", "/home/ana/My \"Files\""},
        {"XDG_DOWNLOAD_DIR=\"$HOME\"\n", "/home/ana"},
        {"XDG_DOWNLOAD_DIR=\"relative/path\"\n", "/home/ana/Downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOMEWORK/x\"\n", "/home/ana/Downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/unterminated\n", "/home/ana/Downloads"},
        {"XDG_DOWNLOAD_DIRS=\"$HOME/Other\"\n", "/home/ana/Downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/First\"\nXDG_DOWNLOAD_DIR=\"$HOME/Second\"\n", "/home/ana/Second"},
    };
    for (const Case &c : cases) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.contents);
        // Closing flushes the text; without it the lookup could still see an empty file.
        out.close();
        EXPECT_EQ(XdgUserDirs::folder(QStringLiteral("XDG_DOWNLOAD_DIR"), QStringLiteral("Downloads"), home, file),
                  QString::fromUtf8(c.expected))
            << c.contents;
    }
    // A missing file gives the same fallback as an empty one.
    EXPECT_EQ(XdgUserDirs::folder(QStringLiteral("XDG_DESKTOP_DIR"), QStringLiteral("Desktop"), home,
                                  temp.filePath("missing.dirs")),
              QStringLiteral("/home/ana/Desktop"));
}

TEST(XdgUserDirsTest, UsesTheConfigFolderAndTheRealHomeFolder)
{
    // The test environment points XDG_CONFIG_HOME at a fresh folder.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    const QString home = AppPaths::homeFolder();
    // Asked before the file is written, so both give fallbacks. The same calls below must see the
    // new file, so the first answers may not be kept.
    EXPECT_EQ(XdgUserDirs::downloadFolder(), home + "/Downloads");
    EXPECT_EQ(XdgUserDirs::desktopFolder(), home + "/Desktop");

    QFile out(config + "/user-dirs.dirs");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n");
    out.close();
    EXPECT_EQ(XdgUserDirs::downloadFolder(), home + "/Descargas");
    EXPECT_EQ(XdgUserDirs::desktopFolder(), home + "/Escritorio");
    // The config folder outlives this test, so the file would change the folders found by later
    // ones in the same process.
    QFile::remove(out.fileName());
}
