/*
 * Scans one folder for screenshots on the scanner's own executor. A scan lists the folder and
 * hands each regular file to desktopCapture, which answers from the cache or reads the file;
 * afterwards it drops the cache entries that this scan did not confirm. The cache belongs to one
 * folder at a time, and since scans and clears run one after another on the executor, it needs no
 * lock.
 */
#include "services/desktop_screenshot_scanner.h"

#include "services/directory_listing.h"

#include <QFile>
#include <QSet>
#include <sys/stat.h>

namespace glimora {

namespace {

// Leaves a scan from inside its loop; scanDesktop catches it apart from real errors, so no
// exception reaches the future.
struct ScanCancelled {};

// Takes what follows the last dot, letter case kept: "a.b.PNG" gives "PNG", "shot" an empty
// string.
QString fileExtension(const QString &filename)
{
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : filename.mid(dot + 1);
}

} // namespace

DesktopScreenshotScanner::DesktopScreenshotScanner(std::shared_ptr<const CaptureFileReader> reader,
                                                   const Clock &clock)
    : reader_(std::move(reader)), clock_(clock)
{
}

DesktopScreenshotScanner::~DesktopScreenshotScanner() = default;

QFuture<DesktopScanResult> DesktopScreenshotScanner::scanDesktop(const QUrl &folder)
{
    return executor_.submit<DesktopScanResult>([this, folder](QPromise<DesktopScanResult> &promise) {
        try {
            promise.addResult(scanOnExecutor(promise, folder));
        } catch (const ScanCancelled &) {
            // Cancelled: no result.
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

QFuture<void> DesktopScreenshotScanner::clearCache()
{
    return executor_.submit<void>([this](QPromise<void> &) {
        cache.clear();
        cachedFolder.reset();
    });
}

DesktopScanResult DesktopScreenshotScanner::scanOnExecutor(QPromise<DesktopScanResult> &promise, const QUrl &folder)
{
    // Done before the folder is checked, so a scan of another folder drops the remembered captures
    // even when it then fails.
    if (!cachedFolder || *cachedFolder != folder) {
        cache.clear();
        cachedFolder = folder;
    }

    // A file in the folder's place is reported as a missing folder too.
    const QString folderPath = Capture::standardizedPath(folder.toLocalFile());
    struct stat status {};
    // stat follows links, so a link to a folder is accepted as the folder itself, unlike links
    // among its entries.
    if (folder.toLocalFile().isEmpty() || ::stat(QFile::encodeName(folderPath).constData(), &status) != 0
        || !S_ISDIR(status.st_mode))
        throw ScanError::folderMissing(folder);
    QString listingError;
    qsizetype leftOutNames = 0;
    const auto children = listDirectory(folderPath, true, &listingError, &leftOutNames);
    if (!children)
        throw ScanError::unreadable(folder, listingError);
    logLeftOutNames(leftOutNames, folderPath);

    DesktopScanResult result;
    result.folderURL = folder;
    QSet<QString> seen;
    for (const DirectoryEntry &child : *children) {
        // Asked once per entry, so a file being read is finished first. Leaving here skips the
        // pruning below, and what was cached so far serves the next scan.
        if (promise.isCanceled())
            throw ScanCancelled{};
        // Only regular files count: folders (packages included) and links
        // are passed over, as is an entry that cannot be examined.
        if (!child.identity || !child.identity->isRegularFile)
            continue;
        if (auto capture = desktopCapture(childPath(folderPath, child.name), child.name, *child.identity)) {
            seen.insert(capture->id);
            result.screenshots.append(std::move(*capture));
        }
    }

    // Keys are capture ids, that is, paths. A file that changed and lost its evidence still has
    // its old entry at this point; its path is not in `seen`, so it goes like those of deleted
    // files.
    for (auto it = cache.begin(); it != cache.end();) {
        if (seen.contains(it.key()))
            ++it;
        else
            it = cache.erase(it);
    }
    result.scannedAt = clock_.now();
    return result;
}

std::optional<Capture> DesktopScreenshotScanner::desktopCapture(const QString &path, const QString &filename,
                                                                const FileIdentity &values)
{
    const auto format = captureFormatFromFileExtension(fileExtension(filename));
    if (!format)
        return std::nullopt;
    const Date modifiedAt = values.modifiedAt;
    const qint64 fileSize = values.size;
    // Size and modification date alone can survive an edit or a replacement; the status-change
    // time and the inode tell those apart.
    if (const auto cached = cache.constFind(path);
        cached != cache.constEnd() && cached->modifiedAt == modifiedAt && cached->fileSize == fileSize
        && cached->inode == values.inode && cached->changedAt == values.changedAt)
        return cached->capture;

    const ScreenshotEvidence evidence = screenshotEvidence(*reader_, path, *format);
    if (evidence.kind == ScreenshotEvidence::Kind::none)
        return std::nullopt;

    const HeaderTriple header = *format == CaptureFormat::pdf ? reader_->pdfHeader(path) : reader_->imageHeader(path);
    const auto embedded = reader_->embeddedMetadataIfSupported(path, *format);
    std::optional<CaptureKind> kind;
    if (embedded)
        kind = embedded->inferredKind();
    // The kind from embedded metadata wins; evidence and pixel size decide only when it gives
    // none.
    if (!kind)
        kind = desktopScreenshotKind(evidence, header.width, header.height);

    Capture capture;
    capture.id = path;
    capture.filename = filename;
    capture.format = *format;
    capture.fileSize = fileSize;
    capture.createdAt = values.createdAt;
    capture.modifiedAt = modifiedAt;
    capture.pixelWidth = header.width;
    capture.pixelHeight = header.height;
    capture.pageCount = header.pageCount;
    capture.inferredKind = kind;
    capture.fileID = values.inode;
    capture.changedAt = values.changedAt;
    capture.source = CaptureSource::desktop;
    capture.embedded = embedded;
    cache.insert(path, Cached{modifiedAt, fileSize, values.inode, values.changedAt, capture});
    return capture;
}

} // namespace glimora
