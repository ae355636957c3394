/*
 * Scans a real folder in a temporary directory and checks which files DesktopScreenshotScanner
 * lists, what the listed captures report, and how much is read to get there. PNG and PDF fixtures
 * are written first, scan() then blocks until the scan's future ends, and find() and names() pick
 * the result apart. The counting reader is handed to the scanner in SetUp, so a test can count
 * header and attribute reads or hold a read halfway. One scanner lives as long as the test, so a
 * second scan in the same test meets the cache left by the first.
 */
#include "services/desktop_screenshot_scanner.h"

#include "support/counting_capture_file_reader.h"
#include "support/embedded_metadata_fixture.h"
#include "support/log_capture.h"
#include "support/pdf_fixture.h"
#include "support/png_fixture.h"
#include "support/raw_file_names.h"
#include "support/xattr_fixture.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/xattr.h>

using namespace glimora;
using namespace glimora::test;

namespace {

// Blocks until the future ends and takes its single result. An exception held by the future is
// rethrown from waitForFinished(). A cancelled future has no result to take, which is why the
// cancellation test works on the future directly.
template <typename T>
T finished(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

class DesktopScreenshotScannerTest : public ::testing::Test {
protected:
    // Runs before each test. The ASSERT on the directory returns from here when it fails, and
    // gtest then skips the test body, so no test works on an invalid path.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        desktop_ = QDir(dir_.path()).filePath(QStringLiteral("Desktop"));
        QDir().mkpath(desktop_);
        // The fixture keeps its own pointer to the reader it shares with the scanner: counts and
        // the beforeRead hook are reached through it after the scanner is built.
        reader_ = std::make_shared<CountingCaptureFileReader>();
        scanner_ = std::make_unique<DesktopScreenshotScanner>(reader_, clock_);
    }

    QString at(const QString &name) const { return QDir(desktop_).filePath(name); }
    // Writes an image at a path relative to the Desktop folder and returns its full path. The
    // default size of 390 × 844 is one that the size rule calls mobile, so a test expecting
    // another kind must pass a size or give other evidence. A failed write is reported but does
    // not stop the test.
    QString png(const QString &name, int width = 390, int height = 844) const
    {
        const QString file = at(name);
        EXPECT_TRUE(PngFixture(width, height).write(file));
        return file;
    }
    DesktopScanResult scan() { return finished(scanner_->scanDesktop(QUrl::fromLocalFile(desktop_))); }
    // Returns a pointer into `result`, or null when no capture has that file name. The pointer is
    // good only while `result` lives, so callers keep the result in a local variable first.
    static const Capture *find(const DesktopScanResult &result, const QString &name)
    {
        for (const Capture &capture : result.screenshots) {
            if (capture.filename == name)
                return &capture;
        }
        return nullptr;
    }
    // Sorted and joined into one string, so a comparison does not depend on the order of the scan,
    // and a mismatch prints the whole list.
    static std::string names(const DesktopScanResult &result)
    {
        QStringList list;
        for (const Capture &capture : result.screenshots)
            list.append(capture.filename);
        list.sort();
        return list.join(QLatin1Char('|')).toStdString();
    }

    QTemporaryDir dir_;
    QString desktop_;
    // Stands at 2024-05-01 10:22:33 UTC, so scannedAt can be compared exactly. The clock and the
    // reader are declared before scanner_ because members are destroyed in reverse order: both
    // must outlive the scanner that uses them.
    ManualClock clock_{Date::fromUnixSeconds(1714558953)};
    std::shared_ptr<CountingCaptureFileReader> reader_;
    std::unique_ptr<DesktopScreenshotScanner> scanner_;
};

} // namespace

TEST_F(DesktopScreenshotScannerTest, ScreenshotNamesOfMacOSGnomeAndKdeAreEvidence)
{
    struct Case {
        const char *name;
        bool evidence;
    };
    // The names carry no extension. A match needs both a date and a time with seconds: a date
    // alone, a time alone or "10-22" fails. The digits must also stand alone, so a fifth year
    // digit in front ("12024"), a third seconds digit ("333") or a ninth date digit ("202405011")
    // spoils it. The compact form counts after "Screenshot_", with or without a "-1" suffix, but
    // not after "IMG_".
    const Case cases[] = {
        {"Screenshot 2024-05-01 at 10.22.33", true},
        {"Screen Shot 2020-01-01 at 9.05.07 PM", true},
        {"Bildschirmfoto 2024-05-01 um 10.22.33", true},
        {"Screenshot from 2024-05-01 10-22-33", true},
        {"Bildschirmfoto vom 2024-05-01 10-22-33", true},
        {"Screenshot_20240501_102233", true},
        {"Screenshot_20240501_102233-1", true},
        {"12024-05-01 10.22.33", false},
        {"2024-05-01 10.22.333", false},
        {"2024-05-01", false},
        {"10.22.33", false},
        {"2024-05-01 10-22", false},
        {"IMG_20240501_102233", false},
        {"Screenshot_202405011_102233", false},
        {"holiday", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hasScreenshotNamePattern(QString::fromUtf8(c.name)), c.evidence) << c.name;
}

// Two names that differ only in bytes that are not valid UTF-8 would read as
// one path; such files stay out, with one log line per scan.
TEST_F(DesktopScreenshotScannerTest, NamesThatAreNotUtf8AreLeftOutAndLoggedOncePerScan)
{
    const QByteArray image = PngFixture(390, 844).bytes();
    // In UTF-8 the bytes E9 and E8 each start a three-byte sequence, but here a "." follows, so
    // both names are invalid. The rest of each name has the screenshot pattern, so nothing but
    // those bytes keeps the files out.
    ASSERT_TRUE(writeFileNamedBytes(desktop_, "Screenshot 2024-05-01 at 10.22.33 \xe9.png", image));
    ASSERT_TRUE(writeFileNamedBytes(desktop_, "Screenshot 2024-05-01 at 10.22.33 \xe8.png", image));
    png("Screenshot 2024-05-01 at 10.22.34.png");

    LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Library"));
    const DesktopScanResult result = scan();
    EXPECT_EQ(names(result), "Screenshot 2024-05-01 at 10.22.34.png");
    // An ASSERT, because the next line indexes the first message. One message has to account for
    // both files.
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages()[0].startsWith(QStringLiteral("Leaving out 2 items in "))) << log.messages()[0].toStdString();
}

TEST_F(DesktopScreenshotScannerTest, ListsOnlyEvidencedTopLevelScreenshots)
{
    // Name evidence.
    png("Screenshot 2024-05-01 at 10.22.33.png", 1920, 1080);
    png("Screen Shot 2020-01-01 at 9.05.07 PM.png", 390, 844);
    png("Screenshot from 2024-05-01 10-22-33.png", 800, 600);
    png("Screenshot_20240501_102233.png", 1440, 900);
    // The image is 1920 × 1080 but its metadata says 390 × 844. The two sizes lead to different
    // kinds, so the kind found below shows which one was used.
    PngFixture embedded(1920, 1080);
    embedded.beforeImage = {PngChunk::tEXt("glimora.metadata", embeddedMetadataJson(390, 844))};
    ASSERT_TRUE(embedded.write(at("Screenshot 2024-05-03 at 08.00.00.png")));

    // No evidence, or not a place the Desktop scan looks.
    png("IMG_20240501_102233.png");
    png("12024-05-01 10.22.33.png");
    png("2024-05-01.png");
    // From here on the screenshot pattern is present and something else keeps the file out: a PDF
    // with no more than a name to go by, a text file, a file in a subfolder, a hidden file, a
    // folder whose own name matches, and a symbolic link to a screenshot that is itself listed.
    ASSERT_TRUE(PdfFixture::singlePage("612", "792").write(at("Screenshot 2024-05-01 at 10.22.34.pdf")));
    ASSERT_TRUE(writeFile(at("Screenshot 2024-05-01 at 10.22.35.txt"), "text"));
    png("Folder/Screenshot 2024-05-01 at 10.22.36.png");
    png(".Screenshot 2024-05-01 at 10.22.37.png");
    png("Screenshot 2024-05-01 at 10.22.38.app/Contents/a.png");
    ASSERT_TRUE(QFile::link(at("Screenshot 2024-05-01 at 10.22.33.png"), at("Screenshot 2024-05-02 at 10.22.33.png")));

    const DesktopScanResult result = scan();
    EXPECT_EQ(result.folderURL, QUrl::fromLocalFile(desktop_));
    EXPECT_EQ(result.scannedAt, clock_.now());
    EXPECT_EQ(names(result), "Screen Shot 2020-01-01 at 9.05.07 PM.png|Screenshot 2024-05-01 at 10.22.33.png|"
                             "Screenshot 2024-05-03 at 08.00.00.png|Screenshot from 2024-05-01 10-22-33.png|"
                             "Screenshot_20240501_102233.png");

    const Capture *macOS = find(result, "Screenshot 2024-05-01 at 10.22.33.png");
    ASSERT_TRUE(macOS);
    EXPECT_EQ(macOS->id, at(macOS->filename));
    EXPECT_EQ(macOS->url(), QUrl::fromLocalFile(macOS->id));
    EXPECT_EQ(macOS->source, CaptureSource::desktop);
    EXPECT_FALSE(macOS->projectName);
    EXPECT_EQ(macOS->dimensionsText(), "1920 \u00D7 1080 px");
    // With no metadata and no capture attribute the pixel size decides: 1920 × 1080 gives desktop,
    // 390 × 844 mobile and 800 × 600 selectedArea.
    EXPECT_EQ(macOS->inferredKind, CaptureKind::desktop);
    EXPECT_EQ(macOS->fileSize, QFileInfo(macOS->id).size());
    EXPECT_EQ(macOS->fileID, FileIdentity::of(macOS->id)->inode);
    EXPECT_EQ(find(result, "Screen Shot 2020-01-01 at 9.05.07 PM.png")->inferredKind, CaptureKind::mobile);
    EXPECT_EQ(find(result, "Screenshot from 2024-05-01 10-22-33.png")->inferredKind, CaptureKind::selectedArea);
    // Embedded metadata decides the kind before the size rule.
    const Capture *withMetadata = find(result, "Screenshot 2024-05-03 at 08.00.00.png");
    EXPECT_TRUE(withMetadata->embedded);
    EXPECT_EQ(withMetadata->inferredKind, CaptureKind::mobile);
}

TEST_F(DesktopScreenshotScannerTest, ScreenCaptureAttributeIsEvidenceAndNamesTheKind)
{
    // The temporary directory may be on a file system without user attributes. The test is then
    // skipped, since it could not set up its files.
    if (!userAttributesSupported(desktop_))
        GTEST_SKIP() << "the file system refuses user extended attributes";
    const QString isCapture = QStringLiteral("kMDItemIsScreenCapture");
    const QString type = QStringLiteral("kMDItemScreenCaptureType");
    struct Case {
        const char *name;
        QVariant flag;
        std::optional<QVariant> type;
        bool listed;
        std::optional<CaptureKind> kind;
    };
    // Every image is 390 × 844, which the size rule calls mobile.
    const Case cases[] = {
        {"display.png", true, QStringLiteral("display"), true, CaptureKind::desktop},
        {"window.png", true, QStringLiteral("window"), true, CaptureKind::selectedArea},
        {"selection.jpg", true, QStringLiteral("selection"), true, CaptureKind::selectedArea},
        {"other type.png", true, QStringLiteral("Display"), true, CaptureKind::mobile},
        {"numeric type.png", true, 3, true, CaptureKind::mobile},
        {"no type.png", qint64(1), std::nullopt, true, CaptureKind::mobile},
        {"false.png", false, QStringLiteral("display"), false, std::nullopt},
        {"zero.png", qint64(0), std::nullopt, false, std::nullopt},
        {"text flag.png", QStringLiteral("true"), std::nullopt, false, std::nullopt},
    };
    for (const Case &c : cases) {
        const QString file = png(QString::fromUtf8(c.name));
        ASSERT_TRUE(setMetadataAttribute(file, isCapture, c.flag));
        if (c.type) {
            ASSERT_TRUE(setMetadataAttribute(file, type, *c.type));
        }
        // Set on all the images so that the empty downloadedFrom below means the value was not
        // taken up, not that it was missing.
        ASSERT_TRUE(setMetadataAttribute(file, QStringLiteral("kMDItemWhereFroms"),
                                         QVariantList{QStringLiteral("https://example.com/")}));
    }
    // A PDF counts through the attribute, measured in points.
    const QString pdf = at("Scan.pdf");
    ASSERT_TRUE(PdfFixture::singlePage("612", "792").write(pdf));
    ASSERT_TRUE(setMetadataAttribute(pdf, isCapture, true));

    const DesktopScanResult result = scan();
    for (const Case &c : cases) {
        const Capture *capture = find(result, QString::fromUtf8(c.name));
        EXPECT_EQ(capture != nullptr, c.listed) << c.name;
        if (capture) {
            EXPECT_EQ(capture->inferredKind, c.kind) << c.name;
            EXPECT_FALSE(capture->downloadedFrom) << c.name; // never read on the Desktop
        }
    }
    const Capture *scanned = find(result, "Scan.pdf");
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->dimensionsText(), "612 \u00D7 792 pt");
    EXPECT_EQ(scanned->pageCount, 1);
}

TEST_F(DesktopScreenshotScannerTest, UnchangedScreenshotsAreNotReadAgain)
{
    png("Screenshot 2024-05-01 at 10.22.33.png");
    png("Screenshot 2024-05-01 at 10.22.34.png");
    png("holiday.png");
    EXPECT_EQ(scan().screenshots.size(), 2);
    // Two header reads for three files: holiday.png has no evidence and its header is not read.
    // Taking the list also empties it, so the next call reports the reads made since this one.
    EXPECT_EQ(reader_->takeHeaderReads().size(), 2);
    // This counter keeps running, so the rescan is measured as a difference.
    const int attributeReads = reader_->attributeReads;

    // A rescan reads no header; only the file without evidence is examined
    // again (one attribute read).
    EXPECT_EQ(scan().screenshots.size(), 2);
    EXPECT_TRUE(reader_->takeHeaderReads().isEmpty());
    EXPECT_EQ(reader_->attributeReads - attributeReads, 1);
}

TEST_F(DesktopScreenshotScannerTest, ClearedCacheReadsEveryScreenshotAgain)
{
    png("Screenshot 2024-05-01 at 10.22.33.png");
    png("Screenshot 2024-05-01 at 10.22.34.png");
    EXPECT_EQ(scan().screenshots.size(), 2);
    EXPECT_EQ(reader_->takeHeaderReads().size(), 2);

    // Waits for the clearing to finish, so the next scan cannot start while old entries are still
    // there.
    scanner_->clearCache().waitForFinished();
    EXPECT_EQ(scan().screenshots.size(), 2);
    EXPECT_EQ(reader_->takeHeaderReads().size(), 2);
}

// A screenshot is examined again only when its file changed: its inode,
// size, modification date or change time. Removing its attribute keeps the
// size and date but moves the change time, so it is examined again (and,
// with no evidence left, leaves the list).
TEST_F(DesktopScreenshotScannerTest, ScreenshotIsExaminedAgainOnlyWhenItsFileChanged)
{
    if (!userAttributesSupported(desktop_))
        GTEST_SKIP() << "the file system refuses user extended attributes";
    const QString file = png("capture.png");
    ASSERT_TRUE(setMetadataAttribute(file, QStringLiteral("kMDItemIsScreenCapture"), true));
    EXPECT_EQ(scan().screenshots.size(), 1);
    // Drops the reads of the first scan, so the check after the second scan sees its reads alone.
    reader_->takeHeaderReads();
    EXPECT_EQ(scan().screenshots.size(), 1);
    EXPECT_TRUE(reader_->takeHeaderReads().isEmpty());
    // Linux keeps user attributes in the "user." namespace, so the raw call needs the full name.
    // The file's content is not touched.
    ASSERT_EQ(::removexattr(QFile::encodeName(file).constData(), "user.com.apple.metadata:kMDItemIsScreenCapture"), 0);
    EXPECT_TRUE(scan().screenshots.isEmpty());
    // A file that left the list has to come back once its evidence does, so the earlier rejection
    // must not stick.
    ASSERT_TRUE(setMetadataAttribute(file, QStringLiteral("kMDItemIsScreenCapture"), true));
    EXPECT_EQ(scan().screenshots.size(), 1);

    // Another folder starts afresh: the same file elsewhere has no evidence.
    const QString other = QDir(dir_.path()).filePath(QStringLiteral("Other"));
    QDir().mkpath(other);
    // The copy takes the content but not the extended attributes, and the name "capture.png" has
    // no pattern.
    ASSERT_TRUE(QFile::copy(file, QDir(other).filePath(QStringLiteral("capture.png"))));
    EXPECT_TRUE(finished(scanner_->scanDesktop(QUrl::fromLocalFile(other))).screenshots.isEmpty());
}

TEST_F(DesktopScreenshotScannerTest, MissingFolderOrFileInItsPlaceIsMissing)
{
    const QString missing = QDir(dir_.path()).filePath(QStringLiteral("Nowhere"));
    const QString file = png("Screenshot 2024-05-01 at 10.22.33.png");
    for (const QString &path : {missing, file}) {
        try {
            // The try block covers the call and the wait, as waitForFinished() rethrows an
            // exception held by the future. ADD_FAILURE is reached when neither throws. A regular
            // file is refused like a missing folder, even one named like a screenshot.
            scanner_->scanDesktop(QUrl::fromLocalFile(path)).waitForFinished();
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const ScanError &error) {
            EXPECT_EQ(error.kind(), ScanError::Kind::folderMissing);
            EXPECT_EQ(error.url(), QUrl::fromLocalFile(path));
        }
    }
}

TEST_F(DesktopScreenshotScannerTest, CancelledScanYieldsNoResult)
{
    for (int i = 0; i < 4; ++i)
        png(QStringLiteral("Screenshot 2024-05-01 at 10.22.3%1.png").arg(i));
    QSemaphore reachedSecond;
    QSemaphore release;
    std::atomic<int> reads{0};
    // Holds the scan inside its second read. The hook has to run on another thread than the test,
    // which would otherwise block itself here; the counter is atomic for that reason.
    reader_->beforeRead = [&](const QString &) {
        if (++reads == 2) {
            reachedSecond.release();
            release.acquire();
        }
    };
    QFuture<DesktopScanResult> future = scanner_->scanDesktop(QUrl::fromLocalFile(desktop_));
    reachedSecond.acquire();
    // The order matters: cancelling comes after the second read has begun and before it may go on.
    // Released first, the scan could run through all four files.
    future.cancel();
    release.release();
    // cancel() merely marks the future. This wait lets the scan end before the reads are counted
    // and before the semaphores used by the hook go out of scope.
    future.waitForFinished();
    EXPECT_TRUE(future.isCanceled());
    EXPECT_EQ(future.resultCount(), 0);
    // The second read was under way and finishes; the third and fourth do not start.
    EXPECT_EQ(reader_->headerReadCount(), 2);
}
