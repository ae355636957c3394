/*
 * Checks the capture record and the enums it is built from, then the project record. The enum
 * tests cover file extensions, stored names and the guess of a kind from pixel size. The record
 * tests start from sampleCapture and change a copy, so each comparison turns on the field that was
 * touched. Equality and hashing look at contents, while the id stays the same through such
 * changes.
 */
#include "model/capture.h"
#include "model/project.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using namespace glimora;

TEST(CaptureFormatTest, FromFileExtensionAcceptsOnlyTheFourExtensions)
{
    // Letter case is ignored but nothing is trimmed: a leading space or a trailing dot is enough
    // for a refusal. Both jpg and jpeg give the one jpeg format, while jpe gives none.
    const struct {
        const char *extension;
        std::optional<CaptureFormat> expected;
    } cases[] = {
        {"png", CaptureFormat::png},   {"PNG", CaptureFormat::png},   {"Png", CaptureFormat::png},
        {"jpg", CaptureFormat::jpeg},  {"JPG", CaptureFormat::jpeg},  {"jpeg", CaptureFormat::jpeg},
        {"JPEG", CaptureFormat::jpeg}, {"pdf", CaptureFormat::pdf},   {"PdF", CaptureFormat::pdf},
        {"jpe", std::nullopt},         {"gif", std::nullopt},         {"heic", std::nullopt},
        {"tiff", std::nullopt},        {"", std::nullopt},            {" png", std::nullopt},
        {"png.", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(captureFormatFromFileExtension(QString::fromUtf8(c.extension)), c.expected) << c.extension;
}

TEST(CaptureEnumsTest, RawValuesAreExactAndCaseSensitive)
{
    EXPECT_EQ(fromRaw<CaptureSource>("glimoraFolder"), CaptureSource::glimoraFolder);
    EXPECT_EQ(fromRaw<CaptureSource>("desktop"), CaptureSource::desktop);
    EXPECT_EQ(fromRaw<CaptureSource>("GlimoraFolder"), std::nullopt);
    EXPECT_EQ(fromRaw<CaptureFormat>("jpeg"), CaptureFormat::jpeg);
    EXPECT_EQ(fromRaw<CaptureFormat>("jpg"), std::nullopt); // the extension is not the raw value
    EXPECT_EQ(fromRaw<CaptureKind>("selectedArea"), CaptureKind::selectedArea);
    EXPECT_EQ(fromRaw<CaptureKind>("selected-area"), std::nullopt);
    EXPECT_EQ(fromRaw<CaptureKind>(" mobile"), std::nullopt);

    // The range is copied into a vector so that order is compared too. begin and end come from
    // separate calls, which works only because both view the same storage.
    const std::vector<CaptureFormat> formats(allCases<CaptureFormat>().begin(), allCases<CaptureFormat>().end());
    EXPECT_EQ(formats, (std::vector{CaptureFormat::png, CaptureFormat::jpeg, CaptureFormat::pdf}));
    const std::vector<CaptureKind> kinds(allCases<CaptureKind>().begin(), allCases<CaptureKind>().end());
    EXPECT_EQ(kinds, (std::vector{CaptureKind::desktop, CaptureKind::mobile, CaptureKind::selectedArea}));
    // Each kind must survive the trip to its stored name and back.
    for (CaptureKind kind : allCases<CaptureKind>())
        EXPECT_EQ(fromRaw<CaptureKind>(rawValue(kind)), kind);
}

TEST(CaptureEnumsTest, DecodingAnUnknownRawValueIsCorruptedData)
{
    EXPECT_EQ(decodeTextEnum<CaptureKind>(Json("mobile")), CaptureKind::mobile);
    EXPECT_EQ(toJson(CaptureKind::selectedArea), Json("selectedArea"));
    try {
        decodeTextEnum<CaptureKind>(Json("tablet"), "kind");
        // FAIL returns from the test function without throwing, so the catch block and the check
        // after it are skipped.
        FAIL() << "expected a decoding error";
    } catch (const DecodingError &error) {
        // The message names both the enum type and the refused text, while the path comes from the
        // second argument.
        EXPECT_EQ(error.description(), "Cannot initialize CaptureKind from invalid String value tablet");
        EXPECT_EQ(error.codingPath(), "kind");
    }
    // A value of the wrong JSON type raises the same exception type as an unknown name.
    EXPECT_THROW(decodeTextEnum<CaptureSource>(Json(3)), DecodingError);
}

TEST(CaptureKindTest, TitlesUseTheirLookupKeys)
{
    EXPECT_EQ(title(CaptureKind::desktop), "Desktop");
    EXPECT_EQ(title(CaptureKind::mobile), "Mobile");
    // The title is for display and differs from the stored name, selectedArea.
    EXPECT_EQ(title(CaptureKind::selectedArea), "Selected Area");
}

TEST(CaptureKindTest, InferFollowsTheThresholdsInOrder)
{
    const auto none = std::optional<CaptureKind>();
    // Rows sit on both sides of each limit: 500 and 501 wide, 1430 and 1429 high at a width of
    // 1100, 540 and 539 high at a width of 1200. At 1199 by 2000 the height is about 1.67 times
    // the width, yet the result is not mobile, so the 1.3 ratio counts only up to some smaller
    // width. A zero, negative or missing side gives no kind.
    const struct {
        std::optional<qint64> width;
        std::optional<qint64> height;
        std::optional<CaptureKind> expected;
    } cases[] = {
        {390, 844, CaptureKind::mobile},
        {500, 500, CaptureKind::mobile},
        {501, 501, CaptureKind::selectedArea},
        {1100, 1430, CaptureKind::mobile}, // 1.3 * 1100 == 1430.0 in double precision
        {1100, 1429, CaptureKind::selectedArea},
        {1200, 540, CaptureKind::desktop},
        {1200, 539, CaptureKind::selectedArea},
        {1920, 1080, CaptureKind::desktop},
        {1199, 2000, CaptureKind::selectedArea},
        {800, 600, CaptureKind::selectedArea},
        {0, 100, none},
        {100, 0, none},
        {-5, 100, none},
        {std::nullopt, 100, none},
        {100, std::nullopt, none},
    };
    for (const auto &c : cases) {
        // A missing side is printed as -1 in the failure message.
        EXPECT_EQ(inferCaptureKind(c.width, c.height), c.expected)
            << c.width.value_or(-1) << " x " << c.height.value_or(-1);
    }
}

namespace {

// Returns a fresh record on each call, so two calls give equal captures that were built apart.
// pageCount, downloadedFrom and embedded are left unset for the equality test to fill in.
Capture sampleCapture()
{
    Capture capture;
    capture.id = Capture::standardizedPath("/library/Alpha/shot.png");
    capture.filename = "shot.png";
    capture.format = CaptureFormat::png;
    capture.fileSize = 1234;
    capture.createdAt = Date::fromUnixSeconds(1714557600);
    capture.modifiedAt = Date::fromUnixSeconds(1714557601.5);
    capture.projectName = "Alpha";
    capture.pixelWidth = 1440;
    capture.pixelHeight = 900;
    capture.inferredKind = CaptureKind::desktop;
    // The largest unsigned 64-bit value, which a signed or narrower field could not hold.
    capture.fileID = 18446744073709551615ull;
    return capture;
}

} // namespace

TEST(CaptureTest, StandardizedPathResolvesDotSegmentsButNotLinks)
{
    EXPECT_EQ(Capture::standardizedPath("/library/./Alpha/../Alpha//shot.png"), "/library/Alpha/shot.png");
    // Paths that look clean at a glance, and one that is.
    for (const QString path : {"/library/Alpha/", "/library/Alpha/..", "/library/.", "//library", "/library/..shot",
                               "/library/.hidden/shot.png", "/"}) {
        SCOPED_TRACE(path.toStdString());
        // Qt's own cleaning works on the text alone and does not follow links, which makes it the
        // reference. A trailing /.. must go, giving /library for the second path, whereas ..shot
        // and .hidden merely begin with dots and must stay.
        EXPECT_EQ(Capture::standardizedPath(path), QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    }
    EXPECT_EQ(Capture::standardizedURL("/library/a b/shot.png").toLocalFile(), "/library/a b/shot.png");
    // A relative path is resolved against the working directory, which varies between runs, so
    // only the leading slash is checked.
    EXPECT_TRUE(Capture::standardizedPath("relative.png").startsWith('/'));
}

TEST(CaptureTest, DimensionsTextNeedsBothSizesAndNamesItsUnit)
{
    Capture capture = sampleCapture();
    EXPECT_EQ(capture.dimensionsText(), QString::fromUtf8("1440 × 900 px"));
    capture.format = CaptureFormat::jpeg;
    capture.pixelWidth = 12000;
    // Digits are not grouped, so 12000 carries no separator. JPEG sizes are in pixels like PNG
    // ones, and only the PDF below switches to points.
    EXPECT_EQ(capture.dimensionsText(), QString::fromUtf8("12000 × 900 px"));
    capture.format = CaptureFormat::pdf;
    capture.pixelWidth = 612;
    capture.pixelHeight = 792;
    EXPECT_EQ(capture.dimensionsText(), QString::fromUtf8("612 × 792 pt"));
    capture.pixelWidth = 3000000000; // sizes are 64-bit
    EXPECT_EQ(capture.dimensionsText(), QString::fromUtf8("3000000000 × 792 pt"));
    // With one side gone there is no text at all, not a partial one.
    capture.pixelHeight.reset();
    EXPECT_EQ(capture.dimensionsText(), std::nullopt);
}

TEST(CaptureTest, EqualityCoversEveryFieldWhileTheIdStays)
{
    const Capture original = sampleCapture();
    EXPECT_EQ(original, sampleCapture());
    // Equal captures must hash alike, or the QSet below could keep both.
    EXPECT_EQ(qHash(original, 0), qHash(sampleCapture(), 0));

    // Each entry alters one field and leaves the id alone, so a comparison by id would fail every
    // row. The last one shows that an empty embedded record is not the same as having none.
    std::vector<std::function<void(Capture &)>> changes = {
        [](Capture &c) { c.modifiedAt = c.modifiedAt.addingSeconds(1); },
        [](Capture &c) { c.fileSize += 1; },
        [](Capture &c) { c.projectName.reset(); },
        [](Capture &c) { c.pageCount = 1; },
        [](Capture &c) { c.downloadedFrom = WebAddress(QUrl("https://example.test/a.png")); },
        [](Capture &c) { c.inferredKind = CaptureKind::mobile; },
        [](Capture &c) { c.fileID = 7; },
        [](Capture &c) { c.source = CaptureSource::desktop; },
        [](Capture &c) { c.embedded = EmbeddedCaptureMetadata{}; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy for each row keeps the changes from adding up, so a failure points to a
        // single field.
        Capture changed = original;
        changes[i](changed);
        EXPECT_NE(changed, original) << "change " << i;
        EXPECT_EQ(changed.id, original.id);
    }

    Capture withEmbedded = original;
    withEmbedded.embedded = EmbeddedCaptureMetadata{};
    Capture otherEmbedded = withEmbedded;
    // If the edit reached the shared record, both captures would gain the hostname and still
    // compare equal.
    otherEmbedded.embedded.edit().hostname = "example.test";
    EXPECT_NE(withEmbedded, otherEmbedded);
    // Copies share the embedded record until one is edited; the edit
    // leaves the copy it came from as it was, and equal records compare
    // equal whether shared or not.
    EXPECT_FALSE(withEmbedded.embedded->hostname);
    // This embedded record is created separately, so equality and hash have to come from its
    // contents and not from a shared pointer.
    Capture sameEmbedded = original;
    sameEmbedded.embedded = EmbeddedCaptureMetadata{};
    EXPECT_EQ(withEmbedded, sameEmbedded);
    EXPECT_EQ(qHash(withEmbedded), qHash(sameEmbedded));

    // The first two are equal and collapse into one. withEmbedded has the same id but other
    // contents, so it stays as a second element.
    QSet<Capture> set{original, sampleCapture(), withEmbedded};
    EXPECT_EQ(set.size(), 2);
}

TEST(ProjectTest, NameIsIdentityButEqualityCoversAllFields)
{
    Project first{"Alpha", QUrl::fromLocalFile("/library/Alpha/"), 3, Date::fromUnixSeconds(1), Date::fromUnixSeconds(2)};
    Project later = first;
    later.captureCount = 4;
    // A changed count makes the records unequal, so code that follows a project across rescans has
    // to compare names.
    EXPECT_NE(first, later);
    EXPECT_EQ(first.name, later.name);
    EXPECT_EQ(first, (Project{"Alpha", QUrl::fromLocalFile("/library/Alpha/"), 3, Date::fromUnixSeconds(1),
                              Date::fromUnixSeconds(2)}));
    // A default project is dated to the distant past, not to the moment it was made.
    EXPECT_EQ(Project{}.createdAt, Date::distantPast());
    EXPECT_EQ(std::hash<Project>{}(first), std::hash<Project>{}(Project(first)));
}
