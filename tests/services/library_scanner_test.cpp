#include "services/library_scanner.h"
#include "services/thumbnail_cache_key.h"

#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "platform/work_priority.h"
#include "services/file_digest.h"

#include "support/counting_capture_file_reader.h"
#include "support/embedded_metadata_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/log_capture.h"
#include "support/pdf_fixture.h"
#include "support/png_fixture.h"
#include "support/raw_file_names.h"
#include "support/xattr_fixture.h"

#include <QDataStream>
#include <cmath>
#include <cstring>
#include <functional>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <fcntl.h>
#include <limits>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace glimora;
using namespace glimora::test;

namespace {

const QByteArray metadataKeyword = "glimora.metadata";

// The future's result once it has finished; rethrows its error.
std::string joined(QStringList list)
{
    list.sort();
    return list.join(QLatin1Char('\n')).toStdString();
}

template <typename T>
T finished(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}


class LibraryScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = QDir(dir_.path()).filePath(QStringLiteral("Glimora"));
        QDir().mkpath(root_);
        reader_ = std::make_shared<CountingCaptureFileReader>();
        scanner_ = std::make_unique<LibraryScanner>(reader_, clock_, QString(), pdfHeaderLimit);
    }

    QString at(const QString &relative) const { return QDir(root_).filePath(relative); }
    QString png(const QString &relative, int width = 4, int height = 3) const
    {
        const QString file = at(relative);
        EXPECT_TRUE(PngFixture(width, height).write(file));
        return file;
    }
    // The settled listing: a PDF's header arrives after the scan that
    // listed it, and the scan after that shows it.
    ScanResult scan(const QString &folder)
    {
        ScanResult result = finished(scanner_->scan(QUrl::fromLocalFile(folder)));
        scanner_->pdfHeadersRead().waitForFinished();
        const bool pdfWithoutHeader = std::any_of(result.captures.cbegin(), result.captures.cend(), [](const Capture &c) {
            return c.format == CaptureFormat::pdf && !c.pageCount;
        });
        return pdfWithoutHeader ? finished(scanner_->scan(QUrl::fromLocalFile(folder))) : result;
    }
    ScanResult scan() { return scan(root_); }
    // Sorted and joined, so that failures print readably.
    static std::string ids(const ScanResult &result)
    {
        QStringList list;
        for (const Capture &capture : result.captures)
            list.append(capture.id);
        return joined(list);
    }
    static qint64 sizeOf(const QString &file) { return QFileInfo(file).size(); }
    // What the folder size counts: the bytes allocated on disk.
    static qint64 allocatedSizeOf(const QString &file)
    {
        struct stat status {};
        ::lstat(QFile::encodeName(file).constData(), &status);
        return qint64(status.st_blocks) * 512;
    }

    // Healthy PDFs here must be read even on a machine that is very busy.
    static constexpr std::chrono::seconds pdfHeaderLimit{30};

    QTemporaryDir dir_;
    QString root_;
    ManualClock clock_{Date::fromUnixSeconds(1714558953)};
    std::shared_ptr<CountingCaptureFileReader> reader_;
    std::unique_ptr<LibraryScanner> scanner_;
};

ScanError scanErrorOf(QFuture<ScanResult> future)
{
    try {
        future.waitForFinished();
    } catch (const ScanError &error) {
        return error;
    }
    ADD_FAILURE() << "the scan did not fail";
    return ScanError::folderMissing({});
}

// Sets a file's modification time to an exact earlier value (nanoseconds kept).
void setModificationTime(const QString &file, const struct timespec &time)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

// A valid PNG `width` wide of exactly the size of `file`, of any height but
// `notHeight` (one that compresses to that size).
QByteArray sameSizedPng(const QString &file, int width, int notHeight)
{
    const qint64 size = QFileInfo(file).size();
    for (int height = 1; height < 400; ++height) {
        if (height == notHeight)
            continue;
        const QByteArray bytes = PngFixture(width, height).bytes();
        if (bytes.size() == size)
            return bytes;
    }
    ADD_FAILURE() << "no PNG " << width << " wide of " << size << " bytes";
    return {};
}

struct timespec modificationTime(const QString &file)
{
    struct stat status {};
    ::stat(QFile::encodeName(file).constData(), &status);
    return status.st_mtim;
}

} // namespace

TEST_F(LibraryScannerTest, FixtureLibraryScansToItsCapturesProjectsSizesKindsAndDimensions)
{
    // Loose captures: PNG and JPEG with embedded metadata, a rotated PDF, a
    // plain PNG, and a download.
    PngFixture loose(1440, 900);
    loose.beforeImage = {PngChunk::tEXt(metadataKeyword, embeddedMetadataJson(390, 844))};
    ASSERT_TRUE(loose.write(at("loose.png")));
    JpegFixture photo(4032, 3024);
    photo.segments = {JpegSegment::app1Exif(embeddedMetadataJson(1440, 900), 6)};
    ASSERT_TRUE(photo.write(at("photo.JPG")));
    ASSERT_TRUE(PdfFixture::singlePage("612", "792", 90).write(at("doc.pdf")));
    png("wide.png", 1920, 1080);
    const QString download = png("download.png", 800, 600);
    const bool attributes = userAttributesSupported(root_);
    if (attributes) {
        ASSERT_TRUE(setMetadataAttribute(download, QStringLiteral("kMDItemWhereFroms"),
                                         QVariantList{QStringLiteral("https://example.com/shot.png")}));
    }

    // What is not a capture: text, hidden, links, a package.
    ASSERT_TRUE(writeFile(at("notes.txt"), "some notes"));
    ASSERT_TRUE(writeFile(at(".hidden.png"), PngFixture(2, 2).bytes()));
    ASSERT_TRUE(QFile::link(at("loose.png"), at("link.png")));
    QDir().mkpath(QDir(dir_.path()).filePath("Elsewhere"));
    PngFixture(2, 2).write(QDir(dir_.path()).filePath("Elsewhere/outside.png"));
    ASSERT_TRUE(QFile::link(QDir(dir_.path()).filePath("Elsewhere"), at("Linked Folder")));
    png("Tool.app/Contents/icon.png");

    // Projects: nested captures, hidden and package contents, an empty one.
    png("Client/2024/May/shot.png", 390, 844);
    png("Client/.cache/hidden.png");
    png("Client/Viewer.bundle/inner.png");
    ASSERT_TRUE(writeFile(at("Client/readme.txt"), "readme"));
    ASSERT_TRUE(QFile::link(at("Client/2024/May/shot.png"), at("Client/shortcut.png")));
    QDir().mkpath(at("Empty"));
    png("Alpha/a.png");

    const ScanResult result = scan();

    EXPECT_EQ(result.rootURL, QUrl::fromLocalFile(root_));
    EXPECT_EQ(result.scannedAt, clock_.now());
    EXPECT_EQ(ids(result),
              joined({at("Alpha/a.png"), at("Client/2024/May/shot.png"), at("doc.pdf"), at("download.png"),
                      at("loose.png"), at("photo.JPG"), at("wide.png")}));
    qint64 expectedSize = 0;
    for (const QString &counted : {at("loose.png"), at("photo.JPG"), at("doc.pdf"), at("wide.png"), download,
                                   at("notes.txt"), at("Client/2024/May/shot.png"), at("Client/readme.txt"),
                                   at("Alpha/a.png")})
        expectedSize += allocatedSizeOf(counted);
    EXPECT_EQ(result.folderSizeBytes, expectedSize);

    ASSERT_EQ(result.projects.size(), 3);
    EXPECT_EQ(result.projects[0].name, "Alpha");
    EXPECT_EQ(result.projects[0].captureCount, 1);
    EXPECT_EQ(result.projects[1].name, "Client");
    EXPECT_EQ(result.projects[1].captureCount, 1);
    EXPECT_EQ(result.projects[1].url, QUrl::fromLocalFile(at("Client")));
    EXPECT_EQ(result.projects[2].name, "Empty");
    EXPECT_EQ(result.projects[2].captureCount, 0);

    struct Expected {
        const char *file;
        CaptureFormat format;
        std::optional<QString> project;
        std::optional<QString> dimensions;
        std::optional<int> pageCount;
        std::optional<CaptureKind> kind;
        bool embedded;
    };
    const Expected expected[] = {
        // The embedded viewport decides the kind, not the image size.
        {"loose.png", CaptureFormat::png, std::nullopt, "1440 \u00D7 900 px", std::nullopt, CaptureKind::mobile, true},
        {"photo.JPG", CaptureFormat::jpeg, std::nullopt, "3024 \u00D7 4032 px", std::nullopt, CaptureKind::desktop, true},
        {"doc.pdf", CaptureFormat::pdf, std::nullopt, "792 \u00D7 612 pt", 1, CaptureKind::selectedArea, false},
        {"wide.png", CaptureFormat::png, std::nullopt, "1920 \u00D7 1080 px", std::nullopt, CaptureKind::desktop, false},
        {"Client/2024/May/shot.png", CaptureFormat::png, QStringLiteral("Client"), "390 \u00D7 844 px", std::nullopt,
         CaptureKind::mobile, false},
    };
    for (const Expected &e : expected) {
        const QString id = at(QString::fromUtf8(e.file));
        const auto it = std::find_if(result.captures.begin(), result.captures.end(),
                                     [&](const Capture &c) { return c.id == id; });
        ASSERT_NE(it, result.captures.end()) << e.file;
        const Capture &capture = *it;
        const auto identity = FileIdentity::of(id);
        ASSERT_TRUE(identity);
        EXPECT_EQ(capture.url(), QUrl::fromLocalFile(id)) << e.file;
        EXPECT_EQ(capture.filename, QFileInfo(id).fileName()) << e.file;
        EXPECT_EQ(capture.format, e.format) << e.file;
        EXPECT_EQ(capture.fileSize, sizeOf(id)) << e.file;
        EXPECT_EQ(capture.modifiedAt, identity->modifiedAt) << e.file;
        EXPECT_EQ(capture.createdAt, identity->createdAt) << e.file;
        EXPECT_EQ(capture.fileID, identity->inode) << e.file;
        EXPECT_EQ(capture.projectName, e.project) << e.file;
        EXPECT_EQ(capture.dimensionsText(), e.dimensions) << e.file;
        EXPECT_EQ(capture.pageCount, e.pageCount) << e.file;
        EXPECT_EQ(capture.inferredKind, e.kind) << e.file;
        EXPECT_EQ(capture.embedded.has_value(), e.embedded) << e.file;
        EXPECT_EQ(capture.source, CaptureSource::glimoraFolder) << e.file;
    }
    const auto downloaded = std::find_if(result.captures.begin(), result.captures.end(),
                                         [&](const Capture &c) { return c.id == download; });
    if (attributes) {
        EXPECT_EQ(downloaded->downloadedFrom, WebAddress(QUrl(QStringLiteral("https://example.com/shot.png"))));
    }
    EXPECT_EQ(downloaded->inferredKind, CaptureKind::selectedArea);

    // A project's captures follow each other where its folder was listed.
    const auto position = [&](const QString &id) {
        return std::find_if(result.captures.begin(), result.captures.end(), [&](const Capture &c) { return c.id == id; })
            - result.captures.begin();
    };
    EXPECT_LT(position(at("Alpha/a.png")), position(at("Client/2024/May/shot.png")));
}

TEST_F(LibraryScannerTest, EmptyFolderYieldsNothing)
{
    const ScanResult result = scan();
    EXPECT_TRUE(result.captures.isEmpty());
    EXPECT_TRUE(result.projects.isEmpty());
    EXPECT_EQ(result.folderSizeBytes, 0);
}

// Names in an old single-byte encoding cannot become text without loss: two
// of them would read as one path. They stay out of the library, with one log
// line per scan.
TEST_F(LibraryScannerTest, NamesThatAreNotUtf8AreLeftOutAndLoggedOncePerScan)
{
    const QByteArray image = PngFixture(4, 3).bytes();
    ASSERT_TRUE(writeFileNamedBytes(root_, "caf\xe9.png", image));
    ASSERT_TRUE(writeFileNamedBytes(root_, "na\xefve.png", image));
    ASSERT_TRUE(makeFolderNamedBytes(root_, "Cli\xe9nt"));
    ASSERT_TRUE(writeFileNamedBytes(root_, "Cli\xe9nt/x.png", image));
    png("Client/caf\u00e9.png");
    ASSERT_TRUE(writeFileNamedBytes(root_, "Client/\xff.png", image));
    png("plain.png");

    LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Library"));
    const ScanResult result = scan();
    EXPECT_EQ(ids(result), joined({at(QStringLiteral("Client/caf\u00e9.png")), at(QStringLiteral("plain.png"))}));
    ASSERT_EQ(result.projects.size(), 1);
    EXPECT_EQ(result.projects[0].name, QStringLiteral("Client"));
    EXPECT_EQ(result.projects[0].captureCount, 1);
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages()[0].startsWith(QStringLiteral("Leaving out 4 items in "))) << log.messages()[0].toStdString();
    EXPECT_EQ(reader_->takeHeaderReads().size(), 2);
}

TEST_F(LibraryScannerTest, ProjectsSortLikeAFileManagerEvenUnderTheCLocale)
{
    for (const char *name : {"Project 10", "project 2", "Alpha", "item 1"})
        QDir().mkpath(at(QString::fromUtf8(name)));
    // The scanner sorts in the interface language's locale.
    Localization &localization = Localization::shared();
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        localization.setLocale({locale});
        const ScanResult result = scan();
        QStringList names;
        for (const Project &project : result.projects)
            names.append(project.name);
        EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), "Alpha|item 1|project 2|Project 10")
            << locale.name().toStdString();
    }
    localization.applyLanguage(storedAppLanguage(UserDefaults::standard()));
}

TEST_F(LibraryScannerTest, FolderErrorsNameOnlyTheFolder)
{
    const QString missing = QDir(dir_.path()).filePath(QStringLiteral("Gone/Library"));
    const ScanError gone = scanErrorOf(scanner_->scan(QUrl::fromLocalFile(missing)));
    EXPECT_EQ(gone.kind(), ScanError::Kind::folderMissing);
    EXPECT_EQ(gone.url(), QUrl::fromLocalFile(missing));
    EXPECT_EQ(gone.description(),
              QStringLiteral("The folder \u201CLibrary\u201D can\u2019t be found. It may have been moved, renamed or "
                             "deleted."));

    // A trailing separator and characters that URLs escape.
    const QString odd = QDir(dir_.path()).filePath(QStringLiteral("Gone/My 100% Shots")) + QLatin1Char('/');
    EXPECT_EQ(scanErrorOf(scanner_->scan(QUrl::fromLocalFile(odd))).description(),
              QStringLiteral("The folder \u201CMy 100% Shots\u201D can\u2019t be found. It may have been moved, "
                             "renamed or deleted."));

    const QString file = png("file.png");
    const ScanError notFolder = scanErrorOf(scanner_->scan(QUrl::fromLocalFile(file)));
    EXPECT_EQ(notFolder.kind(), ScanError::Kind::notAFolder);
    EXPECT_EQ(notFolder.description(), QStringLiteral("\u201Cfile.png\u201D is not a folder."));
}

TEST_F(LibraryScannerTest, UnreadableFolderIsReported)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    const QString locked = QDir(dir_.path()).filePath(QStringLiteral("Locked"));
    QDir().mkpath(locked);
    ::chmod(QFile::encodeName(locked).constData(), 0);
    const ScanError unreadable = scanErrorOf(scanner_->scan(QUrl::fromLocalFile(locked)));
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_EQ(unreadable.kind(), ScanError::Kind::unreadable);
    EXPECT_FALSE(unreadable.underlying().isEmpty());
    EXPECT_EQ(unreadable.description(), QStringLiteral("Glimora Pro doesn\u2019t have permission to read \u201CLocked\u201D."));
}

TEST_F(LibraryScannerTest, UnreadableFolderInsideAProjectIsSkipped)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    png("Client/a.png");
    png("Client/Locked/b.png");
    png("Client/z.png");
    ::chmod(QFile::encodeName(at("Client/Locked")).constData(), 0);
    const ScanResult result = scan();
    ::chmod(QFile::encodeName(at("Client/Locked")).constData(), 0700);
    EXPECT_EQ(ids(result), joined({at("Client/a.png"), at("Client/z.png")}));
    ASSERT_EQ(result.projects.size(), 1);
    EXPECT_EQ(result.projects[0].captureCount, 2);
}

TEST_F(LibraryScannerTest, HeadersAreReadOnlyForNewOrChangedFiles)
{
    const QString a = png("a.png");
    const QString b = png("Client/b.png");
    const QString c = png("c.png", 10, 10);
    scan();
    EXPECT_EQ(reader_->takeHeaderReads().size(), 3);

    // Nothing changed: no file is opened.
    const int otherReads = reader_->otherReads;
    const ScanResult unchanged = scan();
    EXPECT_TRUE(reader_->takeHeaderReads().isEmpty());
    EXPECT_EQ(reader_->otherReads, otherReads);
    EXPECT_EQ(unchanged.captures.size(), 3);

    // A new modification date, or a new size, reads that file again.
    setModificationTime(a, {1700000000, 5});
    ASSERT_TRUE(writeFile(b, PngFixture(6, 6).bytes() + "more"));
    scan();
    EXPECT_EQ(joined(reader_->takeHeaderReads()), joined({a, b}));

    // Rewritten in place with the same size and the old modification date
    // set back (as `cp -p` or `touch -r` do): the change time gives it away,
    // to the header and to the thumbnail's key alike.
    const auto before = std::find_if(unchanged.captures.begin(), unchanged.captures.end(),
                                     [&](const Capture &capture) { return capture.id == c; });
    ASSERT_NE(before, unchanged.captures.end());
    ASSERT_TRUE(before->changedAt.has_value());
    const QString keyBefore = thumbnailCacheKey(*before, ThumbnailSize::grid);
    const auto stamp = modificationTime(c);
    ASSERT_TRUE(writeFile(c, sameSizedPng(c, 10, 10)));
    setModificationTime(c, stamp);
    const ScanResult rewritten = scan();
    EXPECT_EQ(joined(reader_->takeHeaderReads()), joined({c}));
    const auto reread = std::find_if(rewritten.captures.begin(), rewritten.captures.end(),
                                     [&](const Capture &capture) { return capture.id == c; });
    ASSERT_NE(reread, rewritten.captures.end());
    EXPECT_EQ(reread->pixelWidth, 10);
    EXPECT_NE(reread->pixelHeight, 10);
    EXPECT_EQ(reread->modifiedAt, before->modifiedAt);
    EXPECT_NE(thumbnailCacheKey(*reread, ThumbnailSize::grid), keyBefore);

    // A renamed file is a new capture; the old entry goes with the scan.
    const QString renamed = at("renamed.png");
    ASSERT_TRUE(QFile::rename(c, renamed));
    scan();
    EXPECT_EQ(joined(reader_->takeHeaderReads()), joined({renamed}));
    EXPECT_EQ(joined(finished(scanner_->cachedPaths())), joined({a, b, renamed}));
}

// Two files of the same size and modification date that trade names each
// get their own header: the reuse checks the inode too.
TEST_F(LibraryScannerTest, FilesOfEqualSizeAndDateThatSwapNamesAreReadAgain)
{
    const QString wide = png("wide.png", 8, 2);
    const QString tall = at("tall.png");
    ASSERT_TRUE(writeFile(tall, sameSizedPng(wide, 2, 0)));
    ASSERT_EQ(sizeOf(wide), sizeOf(tall));
    const struct timespec when = {1700000000, 0};
    setModificationTime(wide, when);
    setModificationTime(tall, when);
    scan();
    reader_->takeHeaderReads();

    const QString swap = at("swap.tmp");
    ASSERT_TRUE(QFile::rename(wide, swap) && QFile::rename(tall, wide) && QFile::rename(swap, tall));
    const ScanResult swapped = scan();
    EXPECT_EQ(joined(reader_->takeHeaderReads()), joined({wide, tall}));
    for (const Capture &capture : swapped.captures) {
        SCOPED_TRACE(capture.filename.toStdString());
        EXPECT_EQ(capture.pixelWidth, capture.id == wide ? 2 : 8) << "the header of the file now at that name";
    }
}

TEST_F(LibraryScannerTest, AnotherFolderEmptiesTheCacheEvenWhenItsScanFails)
{
    png("a.png");
    scan();
    EXPECT_EQ(finished(scanner_->cachedPaths()).size(), 1);
    scanErrorOf(scanner_->scan(QUrl::fromLocalFile(QDir(dir_.path()).filePath("missing"))));
    EXPECT_TRUE(finished(scanner_->cachedPaths()).isEmpty());
    reader_->takeHeaderReads();
    scan();
    EXPECT_EQ(reader_->headerReadCount(), 1);
}

TEST_F(LibraryScannerTest, CancelledScanYieldsNoResultAndKeepsWhatItCached)
{
    for (int i = 0; i < 6; ++i)
        png(QStringLiteral("Client/shot-%1.png").arg(i));
    QSemaphore reachedThird;
    QSemaphore release;
    std::atomic<int> reads{0};
    reader_->beforeRead = [&](const QString &) {
        if (++reads == 3) {
            reachedThird.release();
            release.acquire();
        }
    };
    QFuture<ScanResult> future = scanner_->scan(QUrl::fromLocalFile(root_));
    reachedThird.acquire();
    future.cancel();
    release.release();
    future.waitForFinished();
    EXPECT_TRUE(future.isCanceled());
    EXPECT_EQ(future.resultCount(), 0);
    EXPECT_EQ(reader_->takeHeaderReads().size(), 3);

    // The next scan reuses the three headers read before the cancellation.
    reader_->beforeRead = nullptr;
    const ScanResult result = scan();
    EXPECT_EQ(result.captures.size(), 6);
    EXPECT_EQ(reader_->headerReadCount(), 3);
}

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The header cache kept on disk between runs: a library of a few kinds of
// capture, scanned by one scanner that writes the cache file as it goes.
class PersistedHeaderCacheTest : public LibraryScannerTest {
protected:
    void SetUp() override
    {
        LibraryScannerTest::SetUp();
        cacheFile_ = QDir(dir_.path()).filePath(QStringLiteral("cache/LibraryHeaders.cache"));
        PngFixture tagged(1440, 900);
        tagged.beforeImage = {PngChunk::tEXt(metadataKeyword, embeddedMetadataJson(390, 844))};
        ASSERT_TRUE(tagged.write(at("tagged.png")));
        JpegFixture photo(64, 48);
        photo.segments = {JpegSegment::app1Exif(embeddedMetadataJson(1440, 900), 6)};
        ASSERT_TRUE(photo.write(at("Client/photo.jpg")));
        ASSERT_TRUE(PdfFixture::singlePage("612", "792", 90).write(at("Client/Deep/doc.pdf")));
        plain_ = png("plain.png", 30, 20);
        if (userAttributesSupported(root_)) {
            ASSERT_TRUE(setMetadataAttribute(plain_, QStringLiteral("kMDItemWhereFroms"),
                                             QVariantList{QStringLiteral("https://example.com/shot.png")}));
        }
        first_ = scanInNewRun();
        ASSERT_EQ(reader_->takeHeaderReads().size(), 4);
        ASSERT_TRUE(QFile::exists(cacheFile_));
    }

    // A scan by a new scanner, as after a relaunch; the scanner is gone (and
    // its cache written) when this returns.
    ScanResult scanInNewRun()
    {
        scanner_.reset();
        scanner_ = std::make_unique<LibraryScanner>(reader_, clock_, cacheFile_, pdfHeaderLimit);
        ScanResult result = scan();
        scanner_.reset();
        return result;
    }

    QString cacheFile_;
    QString plain_;
    ScanResult first_;
};

TEST_F(PersistedHeaderCacheTest, NextRunReadsOnlyFilesWhoseInodeSizeOrDateChanged)
{
    // Unchanged: the same result without opening any capture.
    EXPECT_EQ(scanInNewRun(), first_);
    EXPECT_EQ(reader_->headerReadCount(), 0);

    // A new date, a new size, and a different file of the same size and
    // date in a capture's place each read that file again.
    setModificationTime(at("tagged.png"), {1700000000, 5});
    ASSERT_TRUE(writeFile(at("Client/photo.jpg"), readFile(at("Client/photo.jpg")) + "tail"));
    const auto stamp = modificationTime(plain_);
    const QString replacement = at("replacement.tmp");
    ASSERT_TRUE(PngFixture(31, 20).write(replacement));
    ASSERT_EQ(sizeOf(replacement), sizeOf(plain_));
    ASSERT_TRUE(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(plain_).constData()) == 0);
    setModificationTime(plain_, stamp);

    const ScanResult changed = scanInNewRun();
    EXPECT_EQ(joined(reader_->takeHeaderReads()), joined({at("tagged.png"), at("Client/photo.jpg"), plain_}));
    const auto replaced = std::find_if(changed.captures.begin(), changed.captures.end(),
                                       [&](const Capture &capture) { return capture.id == plain_; });
    ASSERT_NE(replaced, changed.captures.end());
    EXPECT_EQ(replaced->pixelWidth, 31);

    // The cache now holds the new headers.
    EXPECT_EQ(scanInNewRun(), changed);
    EXPECT_EQ(reader_->headerReadCount(), 0);

    // Rewritten in place with the same size and the old date set back: the
    // change time moved, so the next run reads it again.
    const auto plainStamp = modificationTime(plain_);
    ASSERT_TRUE(writeFile(plain_, sameSizedPng(plain_, 31, 20)));
    setModificationTime(plain_, plainStamp);
    const ScanResult rewritten = scanInNewRun();
    EXPECT_EQ(joined(reader_->takeHeaderReads()), joined({plain_}));
    const auto reread = std::find_if(rewritten.captures.begin(), rewritten.captures.end(),
                                     [&](const Capture &capture) { return capture.id == plain_; });
    ASSERT_NE(reread, rewritten.captures.end());
    EXPECT_EQ(reread->pixelWidth, 31);
    EXPECT_NE(reread->pixelHeight, 20);
}

TEST_F(PersistedHeaderCacheTest, DamagedOrForeignCacheIsIgnoredAndRebuilt)
{
    const QByteArray good = readFile(cacheFile_);
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    const struct {
        const char *what;
        QByteArray contents;
    } cases[] = {
        {"truncated", good.left(good.size() - 7)},
        {"one byte changed", flipped},
        {"not a cache", "{\"captures\": []}"},
        {"empty", QByteArray()},
        {"another folder's", HeaderCacheFile::encode(QDir(dir_.path()).filePath("Other"), {})},
    };
    for (const auto &damage : cases) {
        SCOPED_TRACE(damage.what);
        ASSERT_TRUE(writeFile(cacheFile_, damage.contents));
        EXPECT_EQ(scanInNewRun(), first_);
        EXPECT_EQ(reader_->takeHeaderReads().size(), 4);
        // Rebuilt: the run after that reads nothing.
        EXPECT_EQ(scanInNewRun(), first_);
        EXPECT_EQ(reader_->takeHeaderReads().size(), 0);
    }

    // A deleted cache only costs the reads.
    ASSERT_TRUE(QFile::remove(cacheFile_));
    EXPECT_EQ(scanInNewRun(), first_);
    EXPECT_EQ(reader_->takeHeaderReads().size(), 4);
}

// A cache whose checksum holds but whose contents no scanner writes: a date
// that is not finite or lies beyond 10,000 years, or more entries than its
// bytes could hold, reads as no cache at all.
TEST(HeaderCacheFileTest, ImpossibleDatesAndEntryCountsAreRefused)
{
    const QString root = QStringLiteral("/library");
    const auto withDate = [&](double seconds, bool inEmbedded) {
        HeaderCacheFile::Entry entry;
        entry.header.modifiedAt = Date::fromReferenceSeconds(inEmbedded ? 0.0 : seconds);
        if (inEmbedded) {
            EmbeddedCaptureMetadata embedded;
            embedded.capturedAt = Date::fromReferenceSeconds(seconds);
            entry.header.embedded = embedded;
        }
        return HeaderCacheFile::encode(root, {{"/library/a.png", entry}});
    };
    EXPECT_TRUE(HeaderCacheFile::decode(withDate(757382400.5, false), root));
    EXPECT_TRUE(HeaderCacheFile::decode(withDate(757382400.5, true), root));
    for (const double seconds : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), 1e300, -1e13}) {
        SCOPED_TRACE(seconds);
        EXPECT_FALSE(HeaderCacheFile::decode(withDate(seconds, false), root));
        EXPECT_FALSE(HeaderCacheFile::decode(withDate(seconds, true), root));
    }

    // A count of entries the payload's bytes cannot hold.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << root << quint64(4096);
        out.writeRawData(QByteArray(4096, '\0').constData(), 4096);
    }
    const QByteArray good = HeaderCacheFile::encodeStreamForm(root, {});
    const QByteArray forged = good.left(8) + sha256(payload) + payload;
    EXPECT_FALSE(HeaderCacheFile::decode(forged, root));
}

namespace {

// A header with every optional present, and its texts in several scripts.
HeaderCacheFile::Entry fullEntry()
{
    HeaderCacheFile::Entry entry;
    CaptureHeaderInfo &header = entry.header;
    header.modifiedAt = Date::fromReferenceSeconds(757382400.25);
    header.fileSize = 123456789;
    header.inode = 0xfedcba9876543210ULL;
    header.changedSeconds = -5;
    header.changedNanoseconds = 999999999;
    header.pixelWidth = 2880;
    header.pixelHeight = 1800;
    header.pageCount = 3;
    header.downloadedFrom = WebAddress(QUrl(QStringLiteral("https://example.com/a b/ü?q=1#x")));
    EmbeddedCaptureMetadata metadata;
    metadata.version = 7;
    metadata.capturedAt = Date::fromReferenceSeconds(757382400.5);
    metadata.pageURL = WebAddress(QUrl(QStringLiteral("https://例え.jp/ページ")));
    metadata.hostname = QStringLiteral("例え.jp");
    metadata.viewport = EmbeddedCaptureMetadata::Viewport{QStringLiteral("desktop"), QString(), 1440, 900};
    metadata.capture = EmbeddedCaptureMetadata::CaptureDetails{QStringLiteral("selected-area"), 2, 3,
                                                               EmbeddedCaptureMetadata::Selection{-1, 2, 300, 400}};
    metadata.extensionVersion = QStringLiteral("1.4.0");
    header.embedded = metadata;
    return entry;
}

// The same payload under a checksum that holds, in the current form.
QByteArray reframed(const QByteArray &file, const QByteArray &payload)
{
    return file.left(8) + sha256(payload) + payload;
}

} // namespace

// Entries come back exactly as stored, from the current form and from the
// older stream form, which is still read and told apart.
TEST(HeaderCacheFileTest, EntriesRoundTripInTheFlatFormAndTheOlderFormStillReads)
{
    const QString root = QStringLiteral("/library/Glimora ü");
    HeaderCacheFile::Entry partial;
    partial.header.modifiedAt = Date::fromReferenceSeconds(1.0);
    partial.header.embedded = EmbeddedCaptureMetadata{};
    partial.header.embedded->capture = EmbeddedCaptureMetadata::CaptureDetails{};
    partial.header.embedded->capture->totalParts = 4;
    HeaderCacheFile::Entry bare;
    bare.header.modifiedAt = Date::fromReferenceSeconds(-100.0);
    HeaderCacheFile::Entries entries{
        {"/library/Glimora ü/full.png", fullEntry()},
        {"/library/Glimora ü/Project/partial.jpg", partial},
        {"/library/Glimora ü/bare.pdf", bare},
        {QByteArray("/library/Glimora ü/\xff raw"), bare},
    };
    for (int i = 0; i < 9000; ++i) // several slices, read on several threads
        entries.insert("/library/Glimora ü/many/" + QByteArray::number(i) + ".png", i % 2 ? fullEntry() : bare);

    bool current = false;
    EXPECT_EQ(HeaderCacheFile::decode(HeaderCacheFile::encode(root, entries), root, &current), entries);
    EXPECT_TRUE(current);
    EXPECT_EQ(HeaderCacheFile::decode(HeaderCacheFile::encodeStreamForm(root, entries), root, &current), entries);
    EXPECT_FALSE(current);
    EXPECT_EQ(HeaderCacheFile::decode(HeaderCacheFile::encode(root, {}), root), HeaderCacheFile::Entries());
    EXPECT_FALSE(HeaderCacheFile::decode(HeaderCacheFile::encode(root, entries), QStringLiteral("/library/Other")));
}

// A flat table whose checksum holds but whose records point outside it, set
// flags no writer sets or claim more records than it holds reads as no cache.
TEST(HeaderCacheFileTest, FlatRecordsOutOfPlaceAreRefused)
{
    const QString root = QStringLiteral("/library");
    const QByteArray file = HeaderCacheFile::encode(root, {{"/library/a.png", fullEntry()}});
    const QByteArray payload = file.mid(8 + 32);
    // The table: the folder text (8 bytes) and the count (8), then the record:
    // sixteen 8-byte numbers, four 4-byte ones (the flags third, then a
    // reserved word), then the texts, the path first.
    constexpr int record = 16;
    constexpr int flags = record + 16 * 8 + 2 * 4;
    constexpr int reserved = flags + 4;
    constexpr int pathText = reserved + 4;
    const auto patched = [&](int at, quint32 value) {
        QByteArray bytes = payload;
        std::memcpy(bytes.data() + at, &value, sizeof(value));
        return reframed(file, bytes);
    };
    ASSERT_TRUE(HeaderCacheFile::decode(reframed(file, payload), root));
    const struct {
        const char *what;
        QByteArray contents;
    } cases[] = {
        {"a path beyond the texts", patched(pathText, 1u << 30)},
        {"a path longer than the texts", patched(pathText + 4, 1u << 30)},
        {"a path marked absent", patched(pathText + 4, 0xffffffffu)},
        {"an unknown flag", patched(flags, 1u << 20)},
        {"a reserved word set", patched(reserved, 1)},
        {"more records than bytes", patched(8, 1000)},
        {"a folder text beyond the texts", patched(0, 1u << 30)},
        {"cut inside the record", reframed(file, payload.left(record + 40))},
    };
    for (const auto &damage : cases) {
        SCOPED_TRACE(damage.what);
        EXPECT_FALSE(HeaderCacheFile::decode(damage.contents, root));
    }
}

// A cache in the older form is used as it is, and the scan writes it again
// in the current form.
TEST_F(PersistedHeaderCacheTest, OlderFormIsReadOnceAndWrittenAgainInTheCurrentForm)
{
    const QString rootPath = Capture::standardizedPath(root_);
    const auto entries = HeaderCacheFile::decode(readFile(cacheFile_), rootPath);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 4);
    ASSERT_TRUE(writeFile(cacheFile_, HeaderCacheFile::encodeStreamForm(rootPath, *entries)));

    EXPECT_EQ(scanInNewRun(), first_);
    EXPECT_EQ(reader_->takeHeaderReads().size(), 0);
    bool current = false;
    EXPECT_EQ(HeaderCacheFile::decode(readFile(cacheFile_), rootPath, &current), entries);
    EXPECT_TRUE(current);
}

// Whatever stands in the cache file's place, the scan neither blocks nor
// reads more than a cache of its declared size can take: a FIFO, a folder
// and a file far larger than its entries need are refused (and logged), a
// large file that is no cache is dropped after its first bytes, and the
// scan reads the headers itself.
TEST_F(PersistedHeaderCacheTest, ACacheThatIsNoRegularFileOrTooLargeIsRefusedAndTheScanGoesOn)
{
    const QByteArray good = readFile(cacheFile_);
    constexpr qint64 sparseSize = qint64(3) << 30;
    const auto sparse = [&](const QByteArray &head) {
        return writeFile(cacheFile_, head) && QFile(cacheFile_).resize(sparseSize);
    };
    const struct {
        const char *what;
        std::function<bool()> place;
        const char *logged; // nullptr: dropped quietly, as a damaged cache is
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(cacheFile_).constData(), 0600) == 0; },
         "not a regular file"},
        {"a folder", [&] { return QDir().mkpath(cacheFile_); }, "not a regular file"},
        {"a cache grown far past its entries", [&] { return sparse(good); }, "more than the 4 entries"},
        {"a large file that is no cache", [&] { return sparse(QByteArray("not a cache")); }, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::remove(cacheFile_) || QDir(cacheFile_).removeRecursively());
        ASSERT_TRUE(c.place());
        const LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Library"));
        EXPECT_EQ(scanInNewRun(), first_);
        EXPECT_EQ(reader_->takeHeaderReads().size(), 4);
        const QStringList messages = log.messages().filter(QStringLiteral("header cache"));
        if (c.logged) {
            EXPECT_EQ(messages.filter(QLatin1String(c.logged)).size(), 1) << messages.join('\n').toStdString();
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        }
    }
    // The scan's cache took the large file's place again.
    EXPECT_EQ(QFileInfo(cacheFile_).size(), good.size());
    EXPECT_EQ(scanInNewRun(), first_);
    EXPECT_EQ(reader_->takeHeaderReads().size(), 0);
}

// The cache file changed in place (as a copy over it or a truncation does)
// while a scanner waits for its folder: the scan that finds the folder again
// reads the file as it is now, never what it held before, and writes it anew.
TEST_F(PersistedHeaderCacheTest, ACacheChangedInPlaceWhileTheFolderWasMissingIsReadAgainAndRebuilt)
{
    const QByteArray good = readFile(cacheFile_);
    const QByteArray payload = good.mid(8 + 32);
    // The records follow the folder text (8 bytes) and the count (8); in
    // each, the date is the second number and the texts follow sixteen
    // 8-byte and four 4-byte numbers, the path first, then the download source.
    constexpr int records = 16;
    constexpr int recordSize = 208;
    constexpr int date = 8;
    constexpr int downloadText = 16 * 8 + 4 * 4 + 8;
    const auto everyRecord = [&](int at, const QByteArray &value) {
        QByteArray bytes = payload;
        for (int record = records; record + recordSize <= bytes.size() && record < records + 4 * recordSize;
             record += recordSize)
            bytes.replace(record + at, value.size(), value);
        return reframed(good, bytes);
    };
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const quint32 farText[2] = {1u << 30, 16};
    const struct {
        const char *what;
        std::function<bool(QFile &)> change;
    } cases[] = {
        {"truncated", [](QFile &file) { return file.resize(40); }},
        {"emptied", [](QFile &file) { return file.resize(0); }},
        {"text offsets beyond the file",
         [&](QFile &file) {
             return file.write(everyRecord(downloadText, QByteArray(reinterpret_cast<const char *>(farText), 8)))
                 == good.size();
         }},
        {"dates not a number",
         [&](QFile &file) {
             return file.write(everyRecord(date, QByteArray(reinterpret_cast<const char *>(&notANumber), 8)))
                 == good.size();
         }},
    };
    const QString away = root_ + QStringLiteral(" away");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeFile(cacheFile_, good));
        scanner_ = std::make_unique<LibraryScanner>(reader_, clock_, cacheFile_, pdfHeaderLimit);
        ASSERT_TRUE(QDir().rename(root_, away));
        scanErrorOf(scanner_->scan(QUrl::fromLocalFile(root_)));
        ASSERT_TRUE(QDir().rename(away, root_));

        QFile file(cacheFile_);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)); // in place: the same file, not a new one
        ASSERT_TRUE(c.change(file));
        file.close();

        const ScanResult result = scan();
        EXPECT_EQ(result, first_);
        for (const Capture &capture : result.captures)
            EXPECT_FALSE(std::isnan(capture.modifiedAt.secondsSinceReferenceDate())) << capture.id.toStdString();
        EXPECT_EQ(reader_->takeHeaderReads().size(), 4);
        // Written anew: the next run reads nothing.
        EXPECT_EQ(scanInNewRun(), first_);
        EXPECT_EQ(reader_->takeHeaderReads().size(), 0);
    }
}

TEST_F(LibraryScannerTest, UnchangedRescanSharesThePreviousListsAndAChangeDoesNot)
{
    png("a.png");
    png("Client/b.png");
    const ScanResult first = scan();
    const ScanResult second = scan();
    EXPECT_TRUE(second.sharesListsWith(first.captures, first.projects));

    // A file that is no capture, rewritten where it is, changes no list; one
    // added to a project changes that project's dates, not the captures.
    ASSERT_TRUE(writeFile(at("Client/notes.txt"), "first"));
    const ScanResult withNotes = scan();
    EXPECT_TRUE(withNotes.sharesCapturesWith(second.captures));
    setModificationTime(at("Client/notes.txt"), {1700000000, 0});
    const ScanResult rewritten = scan();
    EXPECT_TRUE(rewritten.sharesListsWith(withNotes.captures, withNotes.projects));

    // A file's new date alone is a change, as is a file gone.
    setModificationTime(at("Client/b.png"), {1700000000, 0});
    const ScanResult third = scan();
    EXPECT_FALSE(third.sharesCapturesWith(second.captures));
    EXPECT_EQ(third.captures.size(), 2);
    ASSERT_TRUE(QFile::remove(at("a.png")));
    const ScanResult fourth = scan();
    EXPECT_FALSE(fourth.sharesCapturesWith(third.captures));
    EXPECT_EQ(ids(fourth), joined({at("Client/b.png")}));
}

// A scan's threads run a step below the window: its own thread, the walk
// threads it makes and the header threads those make, each of which starts
// at its maker's value, all end at that one step.
TEST_F(LibraryScannerTest, EveryThreadOfAScanRunsOneStepBelowTheWindow)
{
    for (int i = 0; i < 150; ++i)
        png(QStringLiteral("Client %1/Sub/shot-%2.png").arg(i % 3).arg(i));
    const int step = niceValueFor(WorkPriority::userInitiated, getpriority(PRIO_PROCESS, id_t(getpid())));
    QMutex mutex;
    QMap<int, int> niceByThread;
    reader_->beforeRead = [&](const QString &) {
        const int thread = int(gettid());
        const int nice = getpriority(PRIO_PROCESS, id_t(thread));
        QMutexLocker lock(&mutex);
        niceByThread.insert(thread, nice);
    };
    ASSERT_EQ(scan().captures.size(), 150);
    ASSERT_FALSE(niceByThread.isEmpty());
    for (auto it = niceByThread.cbegin(); it != niceByThread.cend(); ++it)
        EXPECT_EQ(it.value(), step) << "thread " << it.key() << " of " << niceByThread.size();
}

// Many new files are read on several threads while the walk goes on: every
// capture gets exactly what the single-file readers give for it, in the walk's
// order, and a scan cancelled meanwhile leaves nothing half read behind.
TEST_F(LibraryScannerTest, ManyNewFilesReadOnSeveralThreadsGiveWhatEachFileReaderGives)
{
    const QByteArray metadata = embeddedMetadataJson(390, 844);
    PngFixture taggedPng(30, 20);
    taggedPng.beforeImage = {PngChunk::tEXt("glimora.metadata", metadata)};
    JpegFixture rotated(40, 30);
    rotated.segments = {JpegSegment::app1Exif(metadata, 6)};
    const QByteArray kinds[] = {PngFixture(12, 9).bytes(), taggedPng.bytes(), rotated.bytes(),
                                PdfFixture::singlePage("612", "792", 0).bytes(), QByteArray("not an image")};
    const char *const extensions[] = {"png", "png", "jpg", "pdf", "png"};
    const bool attributes = userAttributesSupported(root_);
    QStringList files;
    for (int i = 0; i < 120; ++i) {
        const QString file = at(QStringLiteral("Client %1/shot-%2.%3").arg(i % 3).arg(i).arg(extensions[i % 5]));
        ASSERT_TRUE(writeFile(file, kinds[i % 5]));
        if (attributes && i % 4 == 0)
            setMetadataAttribute(file, QStringLiteral("kMDItemWhereFroms"),
                                 QVariantList{QStringLiteral("https://example.com/%1").arg(i)});
        files.append(file);
    }
    // Loose captures whose names sort among the project folders' (the
    // projects are walked beside one another).
    for (const char *loose : {"A.png", "Client 0z.png", "Client 1b.png", "Client 2z.png"})
        ASSERT_TRUE(writeFile(at(QString::fromLatin1(loose)), kinds[0]));
    constexpr int captureCount = 124;

    // Cancelled while the threads read: the next scan reads what was not read.
    std::atomic<int> reads{0};
    QSemaphore reachedForty;
    QSemaphore release;
    reader_->beforeRead = [&](const QString &) {
        if (++reads == 40) {
            reachedForty.release();
            release.acquire();
        }
    };
    QFuture<ScanResult> cancelled = scanner_->scan(QUrl::fromLocalFile(root_));
    reachedForty.acquire();
    cancelled.cancel();
    release.release();
    cancelled.waitForFinished();
    EXPECT_TRUE(cancelled.isCanceled());
    reader_->beforeRead = nullptr;
    const int readBeforeCancel = reader_->headerReadCount();
    EXPECT_LT(readBeforeCancel, captureCount);

    const ScanResult result = scan();
    EXPECT_EQ(reader_->headerReadCount(), captureCount) << "each file read once across both scans";
    ASSERT_EQ(result.captures.size(), captureCount);
    ASSERT_EQ(result.projects.size(), 3);
    for (const Project &project : result.projects)
        EXPECT_EQ(project.captureCount, 40) << project.name.toStdString();
    QStringList walked;
    for (const Capture &capture : result.captures) {
        walked.append(capture.id);
        const CaptureFormat format = capture.format;
        const HeaderTriple triple = format == CaptureFormat::pdf ? CaptureFileInspection::pdfHeader(capture.id)
                                                                 : CaptureFileInspection::imageHeader(capture.id);
        EXPECT_EQ(capture.pixelWidth, triple.width) << capture.filename.toStdString();
        EXPECT_EQ(capture.pixelHeight, triple.height) << capture.filename.toStdString();
        EXPECT_EQ(capture.pageCount, triple.pageCount) << capture.filename.toStdString();
        EXPECT_EQ(capture.downloadedFrom, CaptureFileInspection::readWhereFrom(capture.id))
            << capture.filename.toStdString();
        EXPECT_EQ(capture.embedded, CaptureFileInspection::embeddedMetadataIfSupported(capture.id, format))
            << capture.filename.toStdString();
    }
    QStringList sorted = walked;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QFile::encodeName(a) < QFile::encodeName(b);
    });
    EXPECT_EQ(walked, sorted) << "captures come in the walk's order";
    const auto rotatedCapture = std::find_if(result.captures.begin(), result.captures.end(),
                                             [](const Capture &capture) { return capture.format == CaptureFormat::jpeg; });
    ASSERT_NE(rotatedCapture, result.captures.end());
    EXPECT_EQ(rotatedCapture->pixelWidth, 30);
    EXPECT_TRUE(rotatedCapture->embedded);
}
