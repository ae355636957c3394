#include "foundation/user_defaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace glimora;

// A hand-edited preferences file may hold numbers no 64-bit integer can
// take; they read as no integer rather than as a wrapped value.
TEST(UserDefaultsTest, NumbersBeyondTheIntegerRangeReadAsZero)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"big":9223372036854775808.0,"huge":1e300,"unsigned":18446744073709551615,)"
               R"("negative":-9223372036854777856.0,"fraction":-2.75,"edge":9223372036854774784.0})");
    file.close();

    const UserDefaults defaults(path);
    EXPECT_EQ(defaults.integer(QStringLiteral("big")), 0);
    EXPECT_EQ(defaults.integer(QStringLiteral("huge")), 0);
    EXPECT_EQ(defaults.integer(QStringLiteral("unsigned")), 0);
    EXPECT_EQ(defaults.integer(QStringLiteral("negative")), 0);
    EXPECT_EQ(defaults.integer(QStringLiteral("fraction")), -2);
    EXPECT_EQ(defaults.integer(QStringLiteral("edge")), 9223372036854774784LL);
}

// Changes are written behind the caller's back, many at a time: what the
// file holds afterwards is every change, the last one last, and another
// reader in the process sees them without waiting by hand.
TEST(UserDefaultsTest, RapidChangesAllReachTheFileInTheOrderMade)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    {
        UserDefaults defaults(path);
        for (int i = 0; i < 200; ++i) {
            defaults.setInteger(QStringLiteral("counter"), i);
            defaults.setString(QStringLiteral("key %1").arg(i % 7), QStringLiteral("value %1").arg(i));
        }
        defaults.remove(QStringLiteral("key 0"));
        const UserDefaults reader(path);
        EXPECT_EQ(reader.integer(QStringLiteral("counter")), 199);
        EXPECT_EQ(reader.string(QStringLiteral("key 3")), QStringLiteral("value 199"));
        EXPECT_FALSE(reader.contains(QStringLiteral("key 0")));
    }
    UserDefaults::flush();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\"counter\": 199")) << text.constData();
    EXPECT_FALSE(text.contains("\"key 0\""));
}
