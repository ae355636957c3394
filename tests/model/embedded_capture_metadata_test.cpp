/*
 * Checks the reading and writing of the metadata document that travels with a capture. The schema
 * and version act as a gate: if either is wrong the whole document fails with a DecodingError.
 * Past that gate, a damaged field becomes absent on its own and its neighbours survive. The
 * decoded values then feed derived answers, such as the kind of capture, the part label and the
 * viewport's display name, each with an order of preference among its sources. Encoding leaves out
 * absent fields and keeps dates to the millisecond, so most documents survive a round trip
 * unchanged.
 */
#include "model/embedded_capture_metadata.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Takes a null-terminated literal, so the text ends at its first zero byte.
EmbeddedCaptureMetadata decode(const char *text)
{
    return EmbeddedCaptureMetadata::decode(QByteArray(text));
}

// A document with every field present and well-formed.
const char *fullDocument = R"({
  "schema": "glimora-capture-metadata",
  "version": 1,
  "capturedAt": "2024-05-01T10:20:30.123Z",
  "pageUrl": "https://photos.test/albums?id=4#top",
  "hostname": "photos.test",
  "viewport": {"preset": "phone", "label": "iPhone", "width": 390, "height": 844},
  "capture": {"type": "selected-area", "part": 2, "totalParts": 3,
              "selection": {"x": 10, "y": 20, "width": 640, "height": 480}},
  "extension": {"version": "1.4.2"}
})";

} // namespace

TEST(EmbeddedCaptureMetadataTest, DecodesAFullDocument)
{
    const auto metadata = decode(fullDocument);
    EXPECT_EQ(metadata.version, 1);
    // ASSERT rather than EXPECT guards each optional that is dereferenced afterwards, so a missing
    // value ends the test instead of reading an empty optional.
    ASSERT_TRUE(metadata.capturedAt);
    EXPECT_DOUBLE_EQ(metadata.capturedAt->unixSeconds(), 1714558830.123);
    EXPECT_EQ(metadata.pageURL, WebAddress(QUrl("https://photos.test/albums?id=4#top")));
    EXPECT_EQ(metadata.hostname, "photos.test");
    ASSERT_TRUE(metadata.viewport);
    EXPECT_EQ(metadata.viewport->preset, "phone");
    EXPECT_EQ(metadata.viewport->width, 390);
    // The order matters: capture is tested before the selection inside it is reached.
    ASSERT_TRUE(metadata.capture && metadata.capture->selection);
    EXPECT_EQ(metadata.capture->selection->label(), QString::fromUtf8("640 × 480 at 10, 20"));
    EXPECT_EQ(metadata.extensionVersion, "1.4.2");
    EXPECT_EQ(metadata.partLabel(), "Part 2 of 3");
    // The phone-sized viewport alone would give the mobile kind, but the selected-area type takes
    // precedence.
    EXPECT_EQ(metadata.inferredKind(), CaptureKind::selectedArea);
    // The document's own label is "iPhone". The preset "phone" is a known one, so its title is
    // shown instead.
    EXPECT_EQ(metadata.viewport->displayLabel(), QString::fromUtf8("Phone · 390 × 844"));
}

TEST(EmbeddedCaptureMetadataTest, OnlySchemaGivesDefaults)
{
    const auto metadata = decode(R"({"schema":"glimora-capture-metadata"})");
    // A document with nothing but the schema equals a default-constructed value, whose version is
    // 1.
    EXPECT_EQ(metadata, EmbeddedCaptureMetadata{});
    EXPECT_EQ(metadata.version, 1);
    EXPECT_EQ(metadata.inferredKind(), std::nullopt);
    EXPECT_EQ(metadata.partLabel(), std::nullopt);
}

TEST(EmbeddedCaptureMetadataTest, WholeDocumentFailures)
{
    // A missing, null or unequal schema gives the same message, and the match is exact: a capital
    // or a trailing space is enough to fail. A schema of the wrong type reports a type error
    // instead. A malformed version is not absorbed like the later fields but fails the document.
    const struct {
        const char *json;
        const char *description; // empty: only that it fails
    } cases[] = {
        {R"({})", "Not Glimora metadata"},
        {R"({"schema":null})", "Not Glimora metadata"},
        {R"({"schema":"Glimora-capture-metadata"})", "Not Glimora metadata"},
        {R"({"schema":"glimora-capture-metadata "})", "Not Glimora metadata"},
        {R"({"schema":42})", "Expected to decode String but found a different value instead."},
        {R"({"schema":"glimora-capture-metadata","version":"2"})", ""},
        {R"({"schema":"glimora-capture-metadata","version":2.5})", ""},
        {R"({"schema":"glimora-capture-metadata","version":true})", ""},
        {R"(["glimora-capture-metadata"])", ""},
        {R"("glimora-capture-metadata")", ""},
        {R"({"schema":)", ""},
    };
    for (const auto &c : cases) {
        // The message has to be inspected, so the exception is caught by hand. ADD_FAILURE is
        // reached only when decode returns normally, and an exception of another type escapes the
        // handler and fails the test.
        try {
            decode(c.json);
            ADD_FAILURE() << "decoded: " << c.json;
        } catch (const DecodingError &error) {
            // An empty description has the zero terminator as its first character, which skips the
            // message check for that row.
            if (*c.description) {
                EXPECT_EQ(error.description(), c.description) << c.json;
            }
        }
    }
}

TEST(EmbeddedCaptureMetadataTest, VersionReadsAnyInteger)
{
    // An integer need not be a known version: 2 and -7 are both kept. Null counts as missing and
    // gives 1, and 3.0 is accepted because it has no fractional part, unlike the 2.5 refused
    // above.
    EXPECT_EQ(decode(R"({"schema":"glimora-capture-metadata","version":2})").version, 2);
    EXPECT_EQ(decode(R"({"schema":"glimora-capture-metadata","version":null})").version, 1);
    EXPECT_EQ(decode(R"({"schema":"glimora-capture-metadata","version":-7})").version, -7);
    EXPECT_EQ(decode(R"({"schema":"glimora-capture-metadata","version":3.0})").version, 3);
}

TEST(EmbeddedCaptureMetadataTest, DamagedFieldsBecomeAbsentAlone)
{
    // Each document breaks one field; the hostname beside it must survive.
    const struct {
        // Holds the broken key and value, without a trailing comma, ready to be spliced into the
        // document. Nested objects drop as a unit: a viewport with a wrongly typed preset loses
        // its good width and height as well, and a selection without a height takes the whole
        // capture with it. The javascript row uses the raw string delimiter x because its text
        // contains a parenthesis followed by a quote, which would otherwise end the literal early.
        const char *fields;
        // Selects the member to test in the loop. It must match a name in the chain there, because
        // an unmatched name is checked as extensionVersion.
        const char *absentField;
    } cases[] = {
        {R"("capturedAt":"2024-05-01T10:20:30")", "capturedAt"},
        {R"("capturedAt":"2024-05-01")", "capturedAt"},
        {R"("capturedAt":1714558830)", "capturedAt"},
        {R"("capturedAt":"2024-05-01 10:20:30Z")", "capturedAt"},
        {R"("pageUrl":"ftp://photos.test/a")", "pageURL"},
        {R"("pageUrl":"file:///etc/passwd")", "pageURL"},
        {R"("pageUrl":"chrome://settings")", "pageURL"},
        {R"("pageUrl":"HTTPS://photos.test/")", "pageURL"},
        {R"("pageUrl":"Http://photos.test/")", "pageURL"},
        {R"("pageUrl":"photos.test")", "pageURL"},
        {R"x("pageUrl":"javascript:alert(1)")x", "pageURL"},
        {R"("pageUrl":42)", "pageURL"},
        {R"("viewport":{"width":390})", "viewport"},
        {R"("viewport":{"preset":5,"width":390,"height":844})", "viewport"},
        {R"("viewport":{"width":390,"height":"844"})", "viewport"},
        {R"("viewport":"phone")", "viewport"},
        {R"("capture":{"type":"selected-area","selection":{"x":1,"y":2,"width":3}})", "capture"},
        {R"("capture":{"part":"2"})", "capture"},
        {R"("capture":[])", "capture"},
        {R"("extension":{"version":3})", "extensionVersion"},
        {R"("extension":{})", "extensionVersion"},
        {R"("extension":"1.0")", "extensionVersion"},
    };
    for (const auto &c : cases) {
        const QByteArray text = QByteArray(R"({"schema":"glimora-capture-metadata","hostname":"keep.test",)")
            + c.fields + "}";
        const auto metadata = EmbeddedCaptureMetadata::decode(text);
        // The hostname stands before the damaged field in the same document, so finding it intact
        // shows that decoding neither threw nor cleared what it had read.
        EXPECT_EQ(metadata.hostname, "keep.test") << text.constData();
        const QString field = QString::fromUtf8(c.absentField);
        const bool present = field == "capturedAt"  ? metadata.capturedAt.has_value()
            : field == "pageURL"                    ? metadata.pageURL.has_value()
            : field == "viewport"                   ? metadata.viewport.has_value()
            : field == "capture"                    ? metadata.capture.has_value()
                                                    : metadata.extensionVersion.has_value();
        EXPECT_FALSE(present) << text.constData();
    }
    // A hostname of the wrong type is absent, while an empty string is a valid value and stays
    // distinct from absent.
    EXPECT_FALSE(decode(R"({"schema":"glimora-capture-metadata","hostname":7})").hostname);
    EXPECT_EQ(decode(R"({"schema":"glimora-capture-metadata","hostname":""})").hostname, "");
    EXPECT_EQ(decode(R"({"schema":"glimora-capture-metadata","extra":{"x":1}})"), EmbeddedCaptureMetadata{});
}

TEST(EmbeddedCaptureMetadataTest, ParsesDatesWithAndWithoutFraction)
{
    // The offset form 12:20:30+02:00 is 10:20:30Z, so it must equal the whole-second value. A time
    // zone is required: the same text without Z or an offset is refused, as are a bare date and a
    // plain number of seconds.
    const auto withMillis = EmbeddedCaptureMetadata::parseDate("2024-05-01T10:20:30.123Z");
    const auto whole = EmbeddedCaptureMetadata::parseDate("2024-05-01T10:20:30Z");
    const auto offset = EmbeddedCaptureMetadata::parseDate("2024-05-01T12:20:30+02:00");
    ASSERT_TRUE(withMillis && whole && offset);
    // Compared with a tolerance because 0.123 is the difference of two large floating-point times
    // and is not exact.
    EXPECT_NEAR(withMillis->secondsSince(*whole), 0.123, 1e-6);
    EXPECT_EQ(*offset, *whole);
    EXPECT_FALSE(EmbeddedCaptureMetadata::parseDate("2024-05-01T10:20:30"));
    EXPECT_FALSE(EmbeddedCaptureMetadata::parseDate("2024-05-01"));
    EXPECT_FALSE(EmbeddedCaptureMetadata::parseDate("1714558830"));
}

TEST(EmbeddedCaptureMetadataTest, WebURLAcceptsOnlyExactHttpSchemesWithAHost)
{
    EXPECT_EQ(EmbeddedCaptureMetadata::webURL("https://photos.test/a"), QUrl("https://photos.test/a"));
    EXPECT_EQ(EmbeddedCaptureMetadata::webURL("http://photos.test"), QUrl("http://photos.test"));
    for (const char *text : {"HTTPS://photos.test", "hTTp://photos.test", "ftp://photos.test", "photos.test",
                             "file:///tmp/x", "", "https", "https:javascript:alert(1)",
                             "https:///etc/passwd", "http:photos.test", "https://:443/a"})
        EXPECT_FALSE(EmbeddedCaptureMetadata::webURL(text)) << text;
}

TEST(EmbeddedCaptureMetadataTest, InferredKindPrefersTheSelectedAreaType)
{
    // The fragment is appended after the schema, so it must start with a comma or be empty. The
    // temporary byte array lives until the end of the full expression, which keeps its constData
    // pointer valid while decode copies the text.
    const auto kindOf = [](const char *fields) {
        return decode((QByteArray(R"({"schema":"glimora-capture-metadata")") + fields + "}").constData()).inferredKind();
    };
    // The type decides first, so a 1920 × 1080 viewport does not turn this into a desktop capture.
    // With another type, or none, the kind comes from the viewport size.
    EXPECT_EQ(kindOf(R"(,"capture":{"type":"selected-area"},"viewport":{"width":1920,"height":1080})"),
              CaptureKind::selectedArea);
    EXPECT_EQ(kindOf(R"(,"capture":{"type":"visible"},"viewport":{"width":390,"height":844})"), CaptureKind::mobile);
    EXPECT_EQ(kindOf(R"(,"viewport":{"width":1440,"height":900})"), CaptureKind::desktop);
    // A size that fits neither mobile nor desktop counts as a selected area even though no capture
    // object says so. A width of 0, by contrast, gives no kind at all.
    EXPECT_EQ(kindOf(R"(,"viewport":{"width":1000,"height":700})"), CaptureKind::selectedArea);
    EXPECT_EQ(kindOf(R"(,"viewport":{"width":0,"height":844})"), std::nullopt);
    EXPECT_EQ(kindOf(""), std::nullopt);
    // A damaged selection drops the whole capture object, type included.
    EXPECT_EQ(kindOf(R"(,"capture":{"type":"selected-area","selection":{"x":0,"y":0,"width":5}},)"
                     R"("viewport":{"width":390,"height":844})"),
              CaptureKind::mobile);
}

TEST(EmbeddedCaptureMetadataTest, PartLabelAndDisplayNames)
{
    EmbeddedCaptureMetadata metadata;
    // The details must exist before the lambda below runs, because it writes through the optional.
    metadata.capture = EmbeddedCaptureMetadata::CaptureDetails{};
    // Sets both numbers on the shared metadata on each call, so no value lingers from the previous
    // check.
    const auto label = [&](std::optional<qint64> part, std::optional<qint64> total) {
        metadata.capture->part = part;
        metadata.capture->totalParts = total;
        return metadata.partLabel();
    };
    // A single part needs no label. Otherwise the numbers are shown as stored, without clamping or
    // ordering, so 3 of 2 and 0 of 4 come out literally, but both must be present.
    EXPECT_EQ(label(1, 1), std::nullopt);
    EXPECT_EQ(label(3, 2), "Part 3 of 2");
    EXPECT_EQ(label(0, 4), "Part 0 of 4");
    EXPECT_EQ(label(std::nullopt, 4), std::nullopt);
    EXPECT_EQ(label(2, std::nullopt), std::nullopt);

    using Viewport = EmbeddedCaptureMetadata::Viewport;
    // A known preset's title wins over the stored label, so "Big screen" is ignored. For an
    // unknown preset the label comes next, then the raw preset text, so "watch" appears only when
    // there is no label. With neither, displayLabel uses "Custom".
    EXPECT_EQ((Viewport{QString("desktop1920"), QString("Big screen"), 1920, 1080}.displayName()), "Desktop");
    EXPECT_EQ((Viewport{QString("tablet"), std::nullopt, 820, 1180}.displayName()), "Tablet");
    EXPECT_EQ((Viewport{QString("watch"), QString("Watch 45"), 198, 242}.displayName()), "Watch 45");
    EXPECT_EQ((Viewport{QString("watch"), std::nullopt, 198, 242}.displayName()), "watch");
    EXPECT_EQ((Viewport{std::nullopt, QString("Laptop"), 1280, 800}.displayName()), "Laptop");
    EXPECT_EQ((Viewport{std::nullopt, std::nullopt, 1280, 800}.displayLabel()), QString::fromUtf8("Custom · 1280 × 800"));
}

TEST(EmbeddedCaptureMetadataTest, EncodingRoundTripsToMilliseconds)
{
    const auto original = decode(fullDocument);
    const Json encoded = original.toJson();
    EXPECT_EQ(encoded["schema"], "glimora-capture-metadata");
    EXPECT_EQ(encoded["capturedAt"], "2024-05-01T10:20:30.123Z");
    EXPECT_EQ(encoded["extension"], Json({{"version", "1.4.2"}}));
    // Reads the encoded object itself rather than text, so this covers the field mapping apart
    // from the JSON parser.
    EXPECT_EQ(EmbeddedCaptureMetadata::fromJson(encoded), original);

    // Absent optionals are omitted, never null.
    const Json minimal = EmbeddedCaptureMetadata{}.toJson();
    // The schema and version are written even for a default value, since decoding refuses a
    // document without the schema.
    EXPECT_EQ(minimal, Json({{"schema", "glimora-capture-metadata"}, {"version", 1}}));

    // Sub-millisecond precision is all that a round trip loses.
    EmbeddedCaptureMetadata precise;
    // The seconds end in .1234567, and writing them with three decimals leaves .123.
    precise.capturedAt = Date::fromUnixSeconds(1714558830.1234567);
    const auto reread = EmbeddedCaptureMetadata::fromJson(precise.toJson());
    ASSERT_TRUE(reread.capturedAt);
    // Neighbouring doubles near 1.7 billion are about 2.4e-7 apart, so a tolerance of 1e-6 allows
    // for rounding but would still expose the lost 0.0004567.
    EXPECT_NEAR(reread.capturedAt->unixSeconds(), 1714558830.123, 1e-6);
    // Equality compares dates at full precision, so the reread value differs from the one that was
    // written.
    EXPECT_NE(reread, precise);
}

TEST(EmbeddedCaptureMetadataTest, HashAgreesWithEquality)
{
    const auto a = decode(fullDocument);
    auto b = decode(fullDocument);
    // The two values are decoded separately and hashed with the same seed, so agreement has to
    // come from their contents.
    EXPECT_EQ(qHash(a, 1), qHash(b, 1));
    // Changes x from 10 to 11, deep inside the optional objects, to show that equality reaches
    // that far. The hashes are not compared afterwards, because unequal values may share one.
    b.capture->selection->x += 1;
    EXPECT_NE(a, b);
}
