// Every test gets HOME and XDG folders of its own: a store file one test
// writes is never found by the next, even when one process runs them all.
#include "foundation/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace glimora {
namespace {

QString firstTestHome;

QString leftOverFile()
{
    return AppPaths::applicationSupportFolder() + QStringLiteral("/left-over.json");
}

TEST(TestIsolation, AFirstTestWritesIntoItsDataFolder)
{
    firstTestHome = qEnvironmentVariable("HOME");
    ASSERT_TRUE(QDir().mkpath(AppPaths::applicationSupportFolder()));
    QFile file(leftOverFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
}

TEST(TestIsolation, TheNextTestStartsWithEmptyFolders)
{
    EXPECT_FALSE(QFileInfo::exists(leftOverFile()));
    if (!firstTestHome.isEmpty()) {
        EXPECT_NE(qEnvironmentVariable("HOME"), firstTestHome);
    }
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        EXPECT_TRUE(qEnvironmentVariable(variable).startsWith(QFileInfo(qEnvironmentVariable("HOME")).path()))
            << variable;
}

// The home folder is $HOME, as every XDG application takes it; the user
// database answers only when the variable is unset or empty.
TEST(HomeFolder, IsHomeVariableElseTheUserDatabase)
{
    const QByteArray saved = qgetenv("HOME");
    const passwd *account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const QString accountHome = QDir::cleanPath(QString::fromLocal8Bit(account->pw_dir));

    qputenv("HOME", "/tmp/elsewhere//home/");
    EXPECT_EQ(AppPaths::currentHomeFolder(), QStringLiteral("/tmp/elsewhere/home"));
    qputenv("HOME", "");
    EXPECT_EQ(AppPaths::currentHomeFolder(), accountHome);
    qunsetenv("HOME");
    EXPECT_EQ(AppPaths::currentHomeFolder(), accountHome);
    qputenv("HOME", saved);
}

} // namespace
} // namespace glimora
