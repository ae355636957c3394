#include "foundation/app_paths.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"

#include <QTextBoundaryFinder>
#include <QTimeZone>
#include <climits>
#include <ctime>
#include <gtest/gtest.h>

// Readable failure output for Qt text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace glimora;

namespace {

struct ByteCase {
    const char *locale;
    qint64 count;
    const char *expected;
};

void PrintTo(const ByteCase &c, std::ostream *out)
{
    *out << c.locale << ' ' << c.count;
}

class FormatByteCount : public testing::TestWithParam<ByteCase> {};

// A size as read: without the word joiners that hold it on one line.
QString asRead(QString size)
{
    return size.remove(QChar(0x2060));
}

TEST_P(FormatByteCount, UsesTheFileStyle)
{
    const ByteCase &c = GetParam();
    EXPECT_EQ(asRead(formatByteCount(c.count, QLocale(c.locale))), QString::fromUtf8(c.expected)) << c.locale << " " << c.count;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatByteCount,
    testing::Values(
        // Zero is spelled out, in the locale's language.
        ByteCase { "en", 0, "Zero\u00A0kB" }, ByteCase { "de", 0, "Null\u00A0kB" }, ByteCase { "fr", 0, "Zéro\u202Fko" },
        ByteCase { "ja", 0, "ゼロ\u00A0KB" },
        // Decimal multiples, one decimal for megabytes, in the locale's notation.
        ByteCase { "en", 1'500'000, "1.5\u00A0MB" }, ByteCase { "de", 1'500'000, "1,5\u00A0MB" },
        ByteCase { "fr", 1'500'000, "1,5\u202FMo" }, ByteCase { "en", 1, "1\u00A0byte" }, ByteCase { "en", 999, "999\u00A0bytes" },
        ByteCase { "de", 999, "999\u00A0Byte" }, ByteCase { "en", 1000, "1\u00A0kB" }, ByteCase { "en", 1'499, "1\u00A0kB" },
        ByteCase { "en", 1'500, "2\u00A0kB" },
        // Rounding up into the next unit moves to it.
        ByteCase { "en", 999'999, "1\u00A0MB" }, ByteCase { "en", 1'234'567'890, "1.23\u00A0GB" },
        ByteCase { "en", 2'000'000'000'000, "2\u00A0TB" }, ByteCase { "en", -1'500'000, "-1.5\u00A0MB" },
        ByteCase { "en", LLONG_MAX, "9,223.37\u00A0PB" }, ByteCase { "en", LLONG_MIN, "-9,223.37\u00A0PB" }));

// Set in a line of any language, a size's number and unit stay together:
// no line may break inside it ("67.77" / "GB").
TEST(FormatByteCount, NeverBreaksInsideTheSize)
{
    for (const char *code : { "en", "es", "zh-Hans", "ko", "ja", "de", "fr", "pt-BR", "it" }) {
        for (const qint64 count : { qint64(0), qint64(1), qint64(999), qint64(1'500), qint64(67'770'000'000),
                                    qint64(1'234'567'890'123), qint64(-1'500'000) }) {
            const QString text = formatByteCount(count, QLocale(QString::fromLatin1(code)));
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
            for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size(); at = lines.toNextBoundary())
                ADD_FAILURE() << code << ": \"" << text.toStdString() << "\" may break at " << at;
        }
    }
}

// Starts every test in English with a fixed system language list.
class FormattersTest : public testing::Test {
protected:
    void SetUp() override
    {
        setPreferredLanguagesProvider([] { return QStringList { "en-US" }; });
        Localization::shared().applyLanguage(AppLanguage::english);
    }
    void TearDown() override
    {
        Localization::shared().applyLanguage(AppLanguage::english);
        setPreferredLanguagesProvider({});
    }
};

TEST_F(FormattersTest, ByteCountsFollowTheCurrentLanguage)
{
    EXPECT_EQ(asRead(formatByteCount(0)), "Zero\u00A0kB");
    EXPECT_EQ(asRead(formatByteCount(1'500'000)), "1.5\u00A0MB");
    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(asRead(formatByteCount(0)), "Null\u00A0kB");
    EXPECT_EQ(asRead(formatByteCount(1'500'000)), "1,5\u00A0MB");
}

TEST_F(FormattersTest, RelativeTimesSayJustNowWithinAMinuteEitherWay)
{
    const Date now = Date::fromUnixSeconds(1'700'000'000);
    EXPECT_EQ(relativeTimeText(now.addingSeconds(-59), now), "Just now");
    EXPECT_EQ(relativeTimeText(now.addingSeconds(59), now), "Just now");
    EXPECT_EQ(relativeTimeText(now.addingSeconds(-59.999), now), "Just now");
    EXPECT_EQ(relativeTimeText(now.addingSeconds(-60), now), "1 minute ago");
    EXPECT_EQ(relativeTimeText(now.addingSeconds(60), now), "in 1 minute");

    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(relativeTimeText(now.addingSeconds(-59), now), "Gerade eben");
    EXPECT_EQ(relativeTimeText(now.addingSeconds(-60), now), "vor 1 Minute");
}

TEST_F(FormattersTest, RelativeTimesUseTheLargestUnitThatDiffers)
{
    const Date now = Date::fromUnixSeconds(1'700'000'000); // mid-November 2023
    const struct {
        double offset;
        const char *english;
        const char *german;
    } cases[] = {
        { -3 * 3600 - 59 * 60, "3 hours ago", "vor 3 Stunden" },
        { 3 * 86400 + 7200, "in 3 days", "in 3 Tagen" },
        { -10 * 86400, "1 week ago", "vor 1 Woche" },
        { -400 * 86400, "1 year ago", "vor 1 Jahr" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(relativeTimeText(now.addingSeconds(c.offset), now, QLocale("en")), c.english);
        EXPECT_EQ(relativeTimeText(now.addingSeconds(c.offset), now, QLocale("de")), c.german);
    }
}

// Months and days are counted on the local wall clock, so a step across a
// change to summer time neither gains nor loses the hour.
TEST_F(FormattersTest, RelativeTimesCountOnTheLocalWallClockAcrossSummerTime)
{
    const QByteArray previousZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // 12:00 local on 10 January 2023 (CET, UTC+1).
    const Date captured = Date::fromUnixSeconds(1'673'348'400);
    // 12:30 and 11:30 local on 10 July 2023 (CEST, UTC+2).
    EXPECT_EQ(relativeTimeText(captured, Date::fromUnixSeconds(1'688'985'000), QLocale("en")), "6 months ago");
    EXPECT_EQ(relativeTimeText(captured, Date::fromUnixSeconds(1'688'981'400), QLocale("en")), "5 months ago");
    if (previousZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previousZone);
    tzset();
}

TEST_F(FormattersTest, MediumDateWithShortTime)
{
    MediumDateTimeFormatter &formatter = mediumDateTimeFormatter();
    formatter.setTimeZone(QTimeZone("UTC"));
    const Date date = Date::fromUnixSeconds(1'700'000'000); // 2023-11-14 22:13:20 UTC
    formatter.setLocale(QLocale("de"));
    EXPECT_EQ(formatter.string(date), "14.11.2023, 22:13");
    formatter.setLocale(QLocale("en"));
    EXPECT_EQ(formatter.string(date), QString::fromUtf8("Nov 14, 2023, 10:13\u202FPM"));

    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(formatMediumDateTime(date), "14.11.2023, 22:13");
    formatter.setTimeZone(QTimeZone::systemTimeZone());
}

TEST(DisplayPath, ShowsFoldersBelowHomeRelativeToIt)
{
    // The home folder of the user database, not $HOME (which the tests move).
    const QString home = AppPaths::homeFolder();
    EXPECT_EQ(displayPath(home), home);
    EXPECT_EQ(displayPath(home + "/"), home);
    EXPECT_EQ(displayPath(home + "/Downloads/Glimora"), "Downloads / Glimora");
    EXPECT_EQ(displayPath(home + "/Downloads/Glimora/"), "Downloads / Glimora");
    EXPECT_EQ(displayPath(home + "//Downloads/./Old/../Glimora"), "Downloads / Glimora");
    EXPECT_EQ(displayPath("/media/usb/Screenshots"), "/media/usb/Screenshots");
}

TEST(DisplayPath, OnlyWholeFolderNamesCountAsBelowHome)
{
    EXPECT_EQ(displayPath("/home/anakin/Pictures", "/home/ana"), "/home/anakin/Pictures");
    EXPECT_EQ(displayPath("/home/ana/Pictures", "/home/ana/"), "Pictures");
    // A home of "/" leaves every path whole.
    EXPECT_EQ(displayPath("/srv/shots", "/"), "/srv/shots");
}

} // namespace
