/*
 * Pins down how dates and JSON values convert, mostly through tables that pair an input with its
 * expected result. Date is taken through reference seconds, Unix seconds and ISO 8601 text. The
 * json functions are checked for a stable written form and for typed reads that throw
 * DecodingError rather than bend a value. The last test joins the two: the same limit is checked
 * through decodedReferenceDate, which returns an empty optional, and through
 * json::asReferenceDate, which throws.
 */
#include "foundation/date.h"
#include "foundation/decoded_date.h"
#include "foundation/json.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace glimora;

TEST(DateTest, ReferenceAndUnixSecondsRoundTripExactly)
{
    // The comparison is exact, so a detour through Unix seconds would show: adding 978307200 to
    // 1/3 and taking it away again loses the low bits.
    const double values[] = {0.0, 1.0 / 3.0, 757382400.123456789, -978307200.0, 1e9 + 0.1};
    for (double v : values) {
        EXPECT_EQ(Date::fromReferenceSeconds(v).secondsSinceReferenceDate(), v);
    }
    // The reference date, the start of 2001 in UTC, lies 978307200 seconds after the Unix epoch,
    // so this must come out as exactly 0.
    EXPECT_EQ(Date::fromUnixSeconds(978307200.0).secondsSinceReferenceDate(), 0.0);
    EXPECT_EQ(Date::fromUnixSeconds(1741944413.0).unixSeconds(), 1741944413.0);
}

TEST(DateTest, ParsesOnlyStrictInternetDateTimes)
{
    struct Case {
        const char *text;
        bool accepted;
        double unix;
    };
    // The three accepted texts name one instant: 10:26:53 at +01:00 and 04:56:53 at -04:30 are
    // both 09:26:53 UTC. The refused ones include a space in place of the T, a missing zone and a
    // day that does not exist.
    const Case cases[] = {
        {"2025-03-14T09:26:53Z", true, 1741944413},
        {"2025-03-14T10:26:53+01:00", true, 1741944413},
        {"2025-03-14T04:56:53-04:30", true, 1741944413},
        {"2025-03-14 09:26:53Z", false, 0},
        {"2025-03-14T09:26:53", false, 0},
        {"2025-03-14", false, 0},
        {"2025-02-30T09:26:53Z", false, 0},
        {"2025-03-14T09:26:53.500Z", false, 0}, // fraction needs the other parser
        {"1741944413", false, 0},
        {"", false, 0},
    };
    for (const auto &c : cases) {
        const auto date = Date::parseISO8601(QString::fromUtf8(c.text));
        EXPECT_EQ(date.has_value(), c.accepted) << c.text;
        // Compared only when a date was expected and found; a mismatch between the two has already
        // been reported above.
        if (date && c.accepted)
            EXPECT_EQ(date->unixSeconds(), c.unix) << c.text;
    }
    const auto fractional = Date::parseISO8601WithFraction(QStringLiteral("2025-03-14T09:26:53.250Z"));
    ASSERT_TRUE(fractional);
    // A quarter second has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(fractional->unixSeconds(), 1741944413.25);
    // The fraction is mandatory for this parser, so neither parser accepts the other's form.
    EXPECT_FALSE(Date::parseISO8601WithFraction(QStringLiteral("2025-03-14T09:26:53Z")));
}

TEST(DateTest, FormatsUtcCutToWholeSeconds)
{
    // Rounding would give second 54; cutting keeps 53.
    const Date date = Date::fromUnixSeconds(1741944413.987);
    EXPECT_EQ(date.iso8601(), QStringLiteral("2025-03-14T09:26:53Z"));
    EXPECT_EQ(date.iso8601WithFraction(), QStringLiteral("2025-03-14T09:26:53.987Z"));
    EXPECT_EQ(Date::distantPast().iso8601(), QStringLiteral("0001-01-01T00:00:00Z"));
}

TEST(JsonTest, WritesSortedKeysAndEscapedSlashes)
{
    Json value = {{"b", "a/b"}, {"a", 1}, {"c", {{"z", true}, {"y", 0.1}}}};
    // Keys are sorted inside nested objects too: "z" was given before "y". The escaped slash still
    // reads back as a plain one in JSON.
    EXPECT_EQ(json::encodeCompact(value), QByteArray(R"({"a":1,"b":"a\/b","c":{"y":0.1,"z":true}})"));
    EXPECT_TRUE(json::encodePretty(value).contains("\n  \"a\": 1"));
}

TEST(JsonTest, TypedReadsAreStrict)
{
    // The value of "i" is 2^64 - 1, the largest quint64, so it reads as unsigned but must throw as
    // qint64.
    const Json object = Json::parse(R"({"s":"x","i":18446744073709551615,"n":null,"f":1.5,"whole":2.0,"b":true})");
    EXPECT_EQ(json::decode<QString>(object, "s"), QStringLiteral("x"));
    EXPECT_EQ(json::decode<quint64>(object, "i"), 18446744073709551615ULL);
    EXPECT_THROW(json::decode<qint64>(object, "i"), DecodingError);
    // A float without a fraction counts as an integer, so 2.0 gives 2 while 1.5 throws.
    EXPECT_EQ(json::decode<qint64>(object, "whole"), 2);
    EXPECT_THROW(json::decode<qint64>(object, "f"), DecodingError);
    EXPECT_THROW(json::decode<QString>(object, "b"), DecodingError);
    EXPECT_THROW(json::decode<QString>(object, "missing"), DecodingError);
    EXPECT_THROW(json::decode<QString>(object, "n"), DecodingError);
    // For an optional read, null and a missing key both mean absent, but a value of the wrong type
    // still throws.
    EXPECT_FALSE(json::decodeIfPresent<QString>(object, "n"));
    EXPECT_FALSE(json::decodeIfPresent<QString>(object, "missing"));
    EXPECT_THROW(json::decodeIfPresent<bool>(object, "s"), DecodingError);
    EXPECT_THROW(json::parse("{"), DecodingError);
}

// Whole numbers written as floats are read when they fit the integer; the
// first float past its range (2^63 for Int64, written as
// 9223372036854775808.0 by hand or by other tools) must fail instead of
// wrapping.
TEST(JsonTest, IntegersWrittenAsFloatsMustFitTheirType)
{
    struct Case {
        const char *text;
        std::optional<qint64> int64;
        std::optional<quint64> uint64;
        std::optional<int> int32;
    };
    // The rows sit on both sides of each limit. 9223372036854774784 is the largest double below
    // 2^63, and -9223372036854777856 the first one below -2^63. The lower limit itself fits, since
    // signed ranges reach one further down than up.
    const Case cases[] = {
        {"9223372036854775808.0", std::nullopt, 9223372036854775808ULL, std::nullopt},
        {"9223372036854774784.0", 9223372036854774784LL, 9223372036854774784ULL, std::nullopt},
        {"-9223372036854775808.0", std::numeric_limits<qint64>::min(), std::nullopt, std::nullopt},
        {"-9223372036854777856.0", std::nullopt, std::nullopt, std::nullopt},
        {"18446744073709551616.0", std::nullopt, std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {"2147483648.0", 2147483648LL, 2147483648ULL, std::nullopt},
        {"2147483647.0", 2147483647LL, 2147483647ULL, 2147483647},
        {"-2147483648.0", -2147483648LL, std::nullopt, std::numeric_limits<int>::min()},
        {"-1.0", -1, std::nullopt, -1},
    };
    for (const Case &c : cases) {
        const Json object = Json::parse(std::string(R"({"v":)") + c.text + "}");
        // The argument only carries the target type. A refusal becomes nullopt, so one table
        // column can hold both values and expected failures.
        const auto read = [&object](auto type) -> std::optional<decltype(type)> {
            try {
                return json::decode<decltype(type)>(object, "v");
            } catch (const DecodingError &) {
                return std::nullopt;
            }
        };
        EXPECT_EQ(read(qint64{}), c.int64) << c.text;
        EXPECT_EQ(read(quint64{}), c.uint64) << c.text;
        EXPECT_EQ(read(int{}), c.int32) << c.text;
    }
}

// Stored dates lie within 10,000 years of 2001: a larger or non-finite number
// is refused when decoding, before anything converts it to whole seconds.
TEST(JsonTest, DatesOutsideTenThousandYearsAreRefused)
{
    const double limit = maximumDecodedSeconds;
    struct Case {
        double seconds;
        bool accepted;
    };
    // The limit itself is accepted on both sides, and the very next double above it is refused.
    // The last row is the lowest finite double; doubled for the Unix check below, it becomes minus
    // infinity.
    const Case cases[] = {
        {0.0, true},
        {limit, true},
        {-limit, true},
        {std::nextafter(limit, 2 * limit), false},
        {-limit * 1.001, false},
        {1e300, false},
        {-1.7976931348623157e308, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        const Json value = c.seconds;
        EXPECT_EQ(decodedReferenceDate(c.seconds).has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(json::asReferenceDate(value, "at").secondsSinceReferenceDate(), c.seconds);
        } else {
            EXPECT_THROW(json::asReferenceDate(value, "at"), DecodingError);
            // (Unix seconds count 31 years more; twice the value is out either way.)
            EXPECT_THROW(json::asUnixDate(Json(2 * c.seconds), "at"), DecodingError);
        }
    }
    // NaN needs its own case because every ordering comparison with it is false, so a test for
    // "too large" alone would let it through.
    for (const double odd : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(decodedReferenceDate(odd));
        EXPECT_FALSE(decodedUnixDate(odd));
    }
    // The far ends still convert to dates and text without overflowing.
    EXPECT_TRUE(decodedReferenceDate(limit)->toQDateTime().isValid());
    // The same number is expected to be accepted as Unix seconds, although it then lies 978307200
    // seconds further back than it does as reference seconds.
    EXPECT_TRUE(decodedUnixDate(-limit)->toQDateTime().isValid());
}
