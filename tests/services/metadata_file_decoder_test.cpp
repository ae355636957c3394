/*
 * Checks that two routes from bytes to metadata contents agree. The reference route parses the
 * text into a json document and passes it to decodeDocument; the other gives the raw bytes to
 * decode. Both are wrapped so that an exception becomes text in an Outcome, which lets
 * expectSameOutcome treat successes and failures alike. Two tables of inputs feed that comparison,
 * split by whether decodeQuickly is required to take them. The remaining tests pin down results
 * that agreement alone would not prove: which dates are refused, and what happens to the names of
 * journal pages.
 */
#include "services/metadata_file_decoder.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

// The outcome of the reference decoding: the contents or the error text.
struct Outcome {
    // Empty when decoding threw, in which case error holds the exception's text; after a success
    // error is the empty one.
    std::optional<MetadataFileContents> contents;
    QString error;
};

// Parsing and decoding both sit inside the try, so a syntax error from the first and a type error
// from the second come out in the same form.
Outcome referenceOutcome(const QByteArray &bytes)
{
    try {
        return {MetadataFileDecoder::decodeDocument(json::parse(bytes)), {}};
    } catch (const std::exception &error) {
        return {std::nullopt, QString::fromUtf8(error.what())};
    }
}

Outcome decodedOutcome(const QByteArray &bytes)
{
    try {
        return {MetadataFileDecoder::decode(bytes), {}};
    } catch (const std::exception &error) {
        return {std::nullopt, QString::fromUtf8(error.what())};
    }
}

// The check on has_value has to be the stopping kind: the lines after the early return dereference
// decoded.contents knowing only that reference.contents is set. It ends this function alone, so a
// caller's loop goes on to its next input. The bytes are printed as a C string, so an input with a
// zero byte inside shows only up to that byte.
void expectSameOutcome(const QByteArray &bytes)
{
    const Outcome reference = referenceOutcome(bytes);
    const Outcome decoded = decodedOutcome(bytes);
    ASSERT_EQ(decoded.contents.has_value(), reference.contents.has_value()) << bytes.constData();
    // Stands before the early return so that two failures must also agree in their wording.
    EXPECT_EQ(decoded.error, reference.error) << bytes.constData();
    if (!reference.contents)
        return;
    EXPECT_EQ(decoded.contents->entries, reference.contents->entries) << bytes.constData();
    EXPECT_EQ(decoded.contents->projectAppearances, reference.contents->projectAppearances) << bytes.constData();
    EXPECT_EQ(decoded.contents->includedJournalPages, reference.contents->includedJournalPages) << bytes.constData();
    // Equality compares dates by value; the sign of a zero must match too.
    for (auto it = reference.contents->entries.cbegin(); it != reference.contents->entries.cend(); ++it) {
        const auto found = decoded.contents->entries.constFind(it.key());
        ASSERT_NE(found, decoded.contents->entries.cend());
        // For -0.0 against 0.0 the comparison of entries above passes, since the two doubles are
        // equal; signbit gives true for one and false for the other.
        if (it->lastViewedAt)
            EXPECT_EQ(std::signbit(found->lastViewedAt->secondsSinceReferenceDate()),
                      std::signbit(it->lastViewedAt->secondsSinceReferenceDate()))
                << bytes.constData();
    }
}

} // namespace

// The comparison would pass whichever way decode reached its result, so decodeQuickly is asked
// separately whether it takes the input.
TEST(MetadataFileDecoderTest, UsualFilesTakeTheFastPathWithTheReferenceResult)
{
    // Raw literals leave backslashes alone, so the decoder itself meets \/, \n and \" as JSON
    // escapes, and the line breaks in the first text reach it as white space between tokens. An
    // unknown kind, a null field, an unknown nested key and a number as icon still count as usual
    // here.
    const QByteArray files[] = {
        R"({"version":2,"captures":{"\/lib\/a.png":{"isFavorite":true,"tags":["x","Ünïcode ✓"],"notes":"a\nb \"q\"",
            "sourceURL":"https:\/\/e.example\/p?q=1","viewport":"Phone · 390 × 844","kind":"tablet",
            "lastViewedAt":757382400.25,"appliedRuleIDs":["A-1"]},
            "\/lib\/b.png":{"kind":"no such kind","lastViewedAt":12,"isFavorite":null,"tags":null,"unknown":{"n":[1,{"m":null}]}}},
            "projects":{"\/lib\/P":{"icon":"rocket","color":"pink"},"\/lib\/Q":{"icon":7}}})",
        R"({})",
        R"({"captures":null,"projects":null,"version":null,"other":[true,false,"s",-1.5e3]})",
        R"({"captures":{"\/lib\/a.png":{"isFavorite":true}},"includedJournalPages":["0a-1.json","0b-2.json"],"version":2})",
        R"({"includedJournalPages":[]})",
    };
    for (const QByteArray &bytes : files) {
        EXPECT_TRUE(MetadataFileDecoder::decodeQuickly(bytes)) << bytes.constData();
        expectSameOutcome(bytes);
    }
}

TEST(MetadataFileDecoderTest, EveryOtherFileGetsTheReferenceResultAndErrorText)
{
    // Ordinary literals, because some inputs need bytes that C++ escapes spell out, such as \x01
    // and \xff inside a string or a UTF-8 byte order mark in front. The explicit length of 24 is
    // 15 bytes of JSON, one zero byte and the 8 letters of "trailing"; without it the array would
    // end at the zero.
    const QByteArray files[] = {
        // Unreadable: syntax, types, trailing content.
        "",
        "  ",
        "[1]",
        "{\"captures\":{\"a\":{\"tags\":\"solo\"}}}",
        "{\"captures\":[]}",
        "{\"version\":\"2\"}",
        "{\"version\":1.5}",
        "{\"version\":18446744073709551615}",
        "{\"captures\":{\"a\":{\"notes\":\"x\x01y\"}}}",
        "{\"captures\":{\"a\":{\"notes\":\"\\ud800\"}}}",
        "{\"captures\":{\"a\":{\"notes\":\"\xff\"}}}",
        "{\"captures\":{\"a\":{\"isFavorite\":tru}}}",
        "{\"captures\":{\"a\":{}},}",
        "{\"captures\":{\"a\":{}}} x",
        "{\"captures\":{\"a\":{\"lastViewedAt\":1e400}}}",
        "{\"other\":[1,,2],\"captures\":{}}",
        // Readable, but beyond what the fast path takes.
        "{\"version\":2.0}",
        "{\"version\":-0}",
        QByteArray("{\"captures\":{}}\0trailing", 24),
        "\xEF\xBB\xBF{\"captures\":{\"a\":{\"isFavorite\":true}}}",
        "{\"captures\":{\"a\":{\"isFavorite\":false,\"isFavorite\":true}}}",
        "{\"captures\":{\"a\":{\"kind\":\"tablet\",\"kind\":5}}}",
        "{\"captures\":{\"a\":{\"tags\":7},\"a\":{\"isFavorite\":true}}}",
        "{\"captures\":{\"a\":{\"isFavorite\":true}},\"captures\":null}",
        "{\"captures\":{\"a\":{\"lastViewedAt\":-0}}}",
        "{\"captures\":{\"a\":{\"lastViewedAt\":-0.0}}}",
        "{\"captures\":{\"a\":{\"lastViewedAt\":123456789012345678901234567890}}}",
        "{\"captures\":{\"a\":{\"lastViewedAt\":18446744073709551615}}}",
        "{\"captures\":{\"a\":{\"lastViewedAt\":1e300}}}",
        "{\"captures\":{\"a\":{\"lastViewedAt\":-400000000000}}}",
        "{\"other\":123456789012345678901234567890,\"captures\":{\"a\":{\"isFavorite\":true}}}",
        "{\"projects\":[1],\"captures\":{\"a\":{\"isFavorite\":true}}}",
        "{\"projects\":{\"P\":{\"icon\":\"rocket\"},\"Q\":\"blue\"}}",
        "{\"projects\":{\"P\":{\"icon\":\"rocket\",\"icon\":\"book\"}}}",
        "{\"includedJournalPages\":null,\"captures\":{\"a\":{\"isFavorite\":true}}}",
        "{\"includedJournalPages\":\"p.json\",\"captures\":{\"a\":{\"isFavorite\":true}}}",
        "{\"includedJournalPages\":[\"p.json\",7],\"captures\":{\"a\":{\"isFavorite\":true}}}",
        "{\"includedJournalPages\":[\"p.json\"],\"includedJournalPages\":[\"q.json\"]}",
    };
    // Where a key is repeated, as in isFavorite false and then true, the outcome depends on which
    // value wins; the reference settles that without the table having to say it.
    for (const QByteArray &bytes : files)
        expectSameOutcome(bytes);
}

// A date more than 10,000 years from 2001 is damage: the file is refused,
// by the fast path and the reference alike.
TEST(MetadataFileDecoderTest, DatesOutOfRangeAreRefused)
{
    // A year has about 31.56 million seconds, so 400000000000 is roughly 12,700 years and is
    // refused, while the 300000000000 after the loop is roughly 9,500 and is accepted.
    for (const char *seconds : {"1e300", "-1e300", "18446744073709551615", "400000000000"}) {
        SCOPED_TRACE(seconds);
        const QByteArray bytes = QByteArray("{\"captures\":{\"a\":{\"lastViewedAt\":") + seconds + "}}}";
        EXPECT_FALSE(decodedOutcome(bytes).contents);
    }
    EXPECT_TRUE(decodedOutcome("{\"captures\":{\"a\":{\"lastViewedAt\":300000000000}}}").contents);
}

// The move journal's pages the records hold are read by name; a value that
// is not a list costs only the names (the pages are then replayed, as an
// earlier version's file without the list has them replayed), never the
// records.
TEST(MetadataFileDecoderTest, TheJournalPagesTheRecordsHoldAreReadAndABadListCostsOnlyThem)
{
    const MetadataFileContents named = MetadataFileDecoder::decode(
        R"({"captures":{"a":{"isFavorite":true}},"includedJournalPages":["0a-1.json","0b-2.json"]})");
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(named.includedJournalPages.names(),
              (QStringList{QStringLiteral("0a-1.json"), QStringLiteral("0b-2.json")}));
    // An object in place of the list, and no list at all: both must come out as no names.
    const QByteArray unnamed[] = {
        R"({"captures":{"a":{"isFavorite":true}},"includedJournalPages":{"0a-1.json":1}})",
        R"({"captures":{"a":{"isFavorite":true}}})",
    };
    for (const QByteArray &bytes : unnamed) {
        const MetadataFileContents contents = MetadataFileDecoder::decode(bytes);
        EXPECT_TRUE(contents.includedJournalPages.isEmpty()) << bytes.constData();
        EXPECT_TRUE(contents.entries.value(QStringLiteral("a")).isFavorite) << bytes.constData();
    }
}
