/*
 * Checks how a CaptureMetadata record is read from JSON, written back and compared. Most
 * expectations are built by with, which changes a default record, while decode turns literal text
 * into a record through fromJson. Reading treats keys in two ways: a bad kind falls back to the
 * default, while a bad value under the strict keys throws a DecodingError that carries the path.
 * The last tests pin down equality, which rests on canonically equal text and not on identical
 * code units.
 */
#include "model/capture_metadata.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Designated initialisers would trip -Wmissing-field-initializers.
template <typename Change>
CaptureMetadata with(Change change)
{
    // Starting from the default record means that a field the change leaves alone keeps the value
    // that decoding {} must give.
    CaptureMetadata record;
    change(record);
    return record;
}

CaptureMetadata decode(const char *text)
{
    return CaptureMetadata::fromJson(json::parse(QByteArray(text)));
}

} // namespace

TEST(CaptureMetadataTest, DecodesAbsorbingAndDefaultedKeys)
{
    struct Case {
        const char *json;
        CaptureMetadata expected;
    };
    // An unknown name, a number and null under kind all give the default record. Null under tags,
    // notes, isFavorite or lastViewedAt counts as a missing key, not as a wrong type. The date's
    // .125 is exact in binary, so it can be compared without a tolerance.
    const Case cases[] = {
        {"{}", {}},
        {R"({"kind":"tablet"})", {}},
        {R"({"kind":42})", {}},
        {R"({"kind":null})", {}},
        {R"({"kind":"selectedArea"})", with([](auto &m) { m.kind = CaptureKind::selectedArea; })},
        {R"({"tags":null,"notes":null,"isFavorite":null,"lastViewedAt":null})", {}},
        {R"({"unknown":[1,2],"isFavorite":true})", with([](auto &m) { m.isFavorite = true; })},
        {R"({"lastViewedAt":757382400.125})", with([](auto &m) { m.lastViewedAt = Date::fromReferenceSeconds(757382400.125); })},
        {R"({"tags":["a","b"],"appliedRuleIDs":["X"],"viewport":"Phone · 390 × 844"})",
         with([](auto &m) {
             m.tags = QStringList{"a", "b"};
             m.viewport = QStringLiteral("Phone · 390 × 844");
             // Rule IDs are kept as plain text here: "X" is no UUID and is still accepted.
             m.appliedRuleIDs = QStringList{"X"};
         })},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decode(c.json), c.expected) << c.json;
}

TEST(CaptureMetadataTest, StrictKeysFailTheRecordNamingTheFirstBadKey)
{
    struct Case {
        const char *json;
        // The path the error must report. A bad array element adds its index, as in tags[1]; an
        // empty path means the record itself is not an object.
        const char *failingKey;
    };
    const Case cases[] = {
        {R"({"isFavorite":"yes"})", "isFavorite"},
        {R"({"tags":"solo"})", "tags"},
        {R"({"tags":["a",1]})", "tags[1]"},
        {R"({"lastViewedAt":"2024-01-01T00:00:00Z"})", "lastViewedAt"},
        {R"({"appliedRuleIDs":{}})", "appliedRuleIDs"},
        // Field order decides which of several bad keys is reported.
        {R"({"viewport":1,"notes":2,"kind":3})", "notes"},
        {"[]", ""},
    };
    for (const auto &c : cases) {
        try {
            decode(c.json);
            // Reached only when decode did not throw. ADD_FAILURE records the failure without
            // leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "decoded " << c.json;
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.codingPath(), QString::fromUtf8(c.failingKey)) << c.json;
        }
    }
}

TEST(CaptureMetadataTest, EncodesPlainKeysAlwaysAndOptionalsOnlyWhenPresent)
{
    const Json empty = CaptureMetadata().toJson();
    std::vector<std::string> keys;
    for (const auto &item : empty.items())
        keys.push_back(item.key());
    // The comparison covers order as well as presence. The unset kind and lastViewedAt must be
    // left out, not written as null.
    EXPECT_EQ(keys, (std::vector<std::string>{"appliedRuleIDs", "isFavorite", "notes", "sourceURL", "tags", "viewport"}));

    const CaptureMetadata viewed = with([](auto &m) {
        m.kind = CaptureKind::mobile;
        // A third has no finite binary or decimal form, so a writer that dropped digits would give
        // back a different double and break the equality below.
        m.lastViewedAt = Date::fromReferenceSeconds(1.0 / 3.0);
    });
    const Json encoded = viewed.toJson();
    EXPECT_TRUE(encoded.at("lastViewedAt").is_number());
    EXPECT_EQ(encoded.at("kind"), "mobile");
    // Through the text form too: the stored double must come back bit for bit.
    EXPECT_EQ(CaptureMetadata::fromJson(json::parse(json::encodePretty(encoded))), viewed);
    EXPECT_FALSE(viewed.isDefault());
}

// Long texts are compared by where they differ, widened to where
// normalisation treats the text apart: accents that reorder or compose with
// a letter on the other side of the difference still count.
TEST(CaptureMetadataTest, CanonicalEqualityOfLongTextsHoldsAcrossTheirDifference)
{
    // Twelve UTF-16 units repeated 2000 times give 24,000 on each side. The pattern holds
    // decomposed accents and jamo, begins with a plain letter and ends with a space, so it does
    // not combine with the text put next to it.
    const QString around = QStringLiteral("re\u0301sume\u0301 \u1100\u1161 ").repeated(2000);
    const struct {
        const char *what;
        QString a;
        QString b;
        bool equal;
    } cases[] = {
        {"one letter composed", QStringLiteral("e\u0301"), QStringLiteral("\u00E9"), true},
        {"another accent", QStringLiteral("e\u0301"), QStringLiteral("e\u0300"), false},
        {"accents in either order", QStringLiteral("a\u0323\u0301"), QStringLiteral("a\u0301\u0323"), true},
        {"Hangul jamo and syllable", QStringLiteral("\u1100\u1161\u11A8"), QStringLiteral("\uAC01"), true},
        {"a syllable and a final", QStringLiteral("\uAC00\u11A8"), QStringLiteral("\uAC01"), true},
        {"an accent into the shared end", QStringLiteral("\u00E9\u0323"), QStringLiteral("e\u0323\u0301"), true},
        {"a letter more", QStringLiteral("e\u0301x"), QStringLiteral("\u00E9"), false},
    };
    for (const auto &c : cases) {
        // The difference sits in the middle, then at the very start, then at the very end, where
        // there is no shared text left to widen into.
        EXPECT_EQ(canonicallyEqual(around + c.a + around, around + c.b + around), c.equal) << c.what;
        EXPECT_EQ(canonicallyEqual(c.a + around, c.b + around), c.equal) << c.what;
        EXPECT_EQ(canonicallyEqual(around + c.a, around + c.b), c.equal) << c.what;
    }
    // A shared end that starts with an accent: it reorders with each side.
    const QString accentThenAround = QStringLiteral("\u0323") + around;
    EXPECT_TRUE(canonicallyEqual(around + QStringLiteral("e\u0301") + accentThenAround,
                                 around + QStringLiteral("\u00E9") + accentThenAround));
    // The shared U+0323 sorts ahead of both accents, which still leaves an acute on one side and a
    // grave on the other.
    EXPECT_FALSE(canonicallyEqual(around + QStringLiteral("e\u0301") + accentThenAround,
                                  around + QStringLiteral("\u00E8") + accentThenAround));
}

TEST(CaptureMetadataTest, EqualityKeepsOrderAndCaseButNotNormalisationForm)
{
    const QString precomposed = QStringLiteral("caf\u00e9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    // Capturing list by reference works because with runs the change before it returns.
    const auto tags = [](QStringList list) { return with([&](auto &m) { m.tags = list; }); };
    EXPECT_EQ(tags({precomposed}), tags({decomposed}));
    EXPECT_EQ(with([&](auto &m) { m.notes = precomposed; }), with([&](auto &m) { m.notes = decomposed; }));
    EXPECT_NE(tags({"a", "b"}), tags({"b", "a"}));
    EXPECT_NE(tags({"Work"}), tags({"work"}));
    EXPECT_NE(with([](auto &m) { m.lastViewedAt = Date::fromReferenceSeconds(1); }), CaptureMetadata());
}
