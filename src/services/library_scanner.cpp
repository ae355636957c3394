#include "services/library_scanner.h"

#include "foundation/log.h"
#include "foundation/name_collator.h"
#include "services/directory_listing.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <sys/stat.h>
#include <vector>

namespace glimora {

namespace {

// Stops the scan where it stands; caught at the top of the task.
struct ScanCancelled {};


QString fileExtension(const QString &filename)
{
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : filename.mid(dot + 1);
}

} // namespace

LibraryScanner::LibraryScanner(std::shared_ptr<const CaptureFileReader> reader, const Clock &clock)
    : reader_(std::move(reader)), clock_(clock)
{
}

LibraryScanner::~LibraryScanner() = default;

QFuture<ScanResult> LibraryScanner::scan(const QUrl &root)
{
    return executor_.submit<ScanResult>([this, root](QPromise<ScanResult> &promise) {
        try {
            promise.addResult(scanOnExecutor(promise, root));
        } catch (const ScanCancelled &) {
            // The future is already cancelled; it carries no result.
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

QFuture<QStringList> LibraryScanner::cachedPaths()
{
    return executor_.submit<QStringList>([this](QPromise<QStringList> &promise) {
        promise.addResult(QStringList(headerCache.keyBegin(), headerCache.keyEnd()));
    });
}

ScanResult LibraryScanner::scanOnExecutor(QPromise<ScanResult> &promise, const QUrl &root)
{
    // The cache belongs to one folder; a new folder empties it before
    // anything else, even if its scan then fails.
    if (!cachedRoot || *cachedRoot != root) {
        headerCache.clear();
        cachedRoot = root;
    }

    // Folder checks. The chosen root itself may be a link to a folder.
    const QString rootPath = Capture::standardizedPath(root.toLocalFile());
    struct stat rootStatus {};
    if (root.toLocalFile().isEmpty() || ::stat(QFile::encodeName(rootPath).constData(), &rootStatus) != 0)
        throw ScanError::folderMissing(root);
    if (!S_ISDIR(rootStatus.st_mode))
        throw ScanError::notAFolder(root);
    QString listingError;
    qsizetype leftOutNames = 0;
    const auto children = listDirectory(rootPath, true, &listingError, &leftOutNames);
    if (!children)
        throw ScanError::unreadable(root, listingError);

    const auto checkCancelled = [&promise] {
        if (promise.isCanceled())
            throw ScanCancelled{};
    };

    ScanResult result;
    result.rootURL = root;
    result.captures.reserve(headerCache.size());
    ++scanNumber_;

    // Every regular file counts, capture or not: its allocated size where
    // the file system reports one, else its length.
    const auto sizeOf = [](const DirectoryEntry &entry) { return entry.identity->allocatedSize.value_or(entry.identity->size); };
    const auto addCapture = [&](std::optional<Capture> &&capture) {
        if (!capture)
            return false;
        result.captures.append(std::move(*capture));
        return true;
    };

    // Top level, in listing order. Properties came with the listing; an
    // entry without them vanished or cannot be examined and is left out.
    for (const DirectoryEntry &child : *children) {
        checkCancelled();
        if (!child.identity)
            continue;
        const FileIdentity &values = *child.identity;
        const QString path = childPath(rootPath, child.name);
        if (!values.isDirectory || isPackageName(child.name)) {
            if (values.isRegularFile) {
                result.folderSizeBytes += sizeOf(child);
                addCapture(makeCapture(path, child.name, values, std::nullopt));
            }
            continue;
        }

        // A project folder, walked depth first; links are neither followed
        // nor listed, hidden entries are skipped and packages not entered.
        Project project;
        project.name = child.name;
        project.url = QUrl::fromLocalFile(path);
        project.createdAt = values.createdAt;
        project.modifiedAt = values.modifiedAt;

        struct Level {
            QString path;
            std::vector<DirectoryEntry> entries;
            std::size_t next = 0;
        };
        std::vector<Level> stack;
        const auto enter = [&stack, &leftOutNames](const QString &folder) {
            QString error;
            if (auto entries = listDirectory(folder, false, &error, &leftOutNames)) {
                stack.push_back({folder, std::move(*entries), 0});
            } else {
                qCCritical(Log::library).noquote() << QStringLiteral("Skipping %1: %2").arg(folder, error);
            }
        };
        enter(path);
        while (!stack.empty()) {
            Level &level = stack.back();
            if (level.next >= level.entries.size()) {
                stack.pop_back();
                continue;
            }
            const DirectoryEntry item = std::move(level.entries[level.next++]);
            checkCancelled();
            if (!item.identity)
                continue;
            const QString itemPath = childPath(level.path, item.name);
            if (item.identity->isDirectory) {
                if (!isPackageName(item.name))
                    enter(itemPath); // invalidates `level`
                continue;
            }
            if (!item.identity->isRegularFile)
                continue;
            result.folderSizeBytes += sizeOf(item);
            if (addCapture(makeCapture(itemPath, item.name, *item.identity, project.name)))
                ++project.captureCount;
        }
        result.projects.append(std::move(project));
    }

    logLeftOutNames(leftOutNames, rootPath);

    // Keep only what produced a capture in this scan, sort the projects.
    headerCache.removeIf([this](const auto &entry) { return entry.value().lastScan != scanNumber_; });
    const QCollator collator = fileManagerNameCollator(QLocale());
    std::stable_sort(result.projects.begin(), result.projects.end(), [&collator](const Project &a, const Project &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    result.scannedAt = clock_.now();
    return result;
}

std::optional<Capture> LibraryScanner::makeCapture(const QString &path, const QString &filename,
                                                   const FileIdentity &values,
                                                   const std::optional<QString> &projectName)
{
    const auto format = captureFormatFromFileExtension(fileExtension(filename));
    if (!format)
        return std::nullopt;

    // `path` joins a standardized root with plain names, so it is already
    // the standardized path: the capture's id and the cache key.
    const Date modifiedAt = values.modifiedAt;
    const qint64 fileSize = values.size;
    auto cached = headerCache.find(path);
    if (cached == headerCache.end() || !(cached->info.modifiedAt == modifiedAt) || cached->info.fileSize != fileSize)
        cached = headerCache.insert(path, {readHeader(path, *format, modifiedAt, fileSize), QUrl::fromLocalFile(path), 0});
    cached->lastScan = scanNumber_;
    const HeaderInfo &header = cached->info;

    std::optional<CaptureKind> kind;
    if (header.embedded)
        kind = header.embedded->inferredKind();
    if (!kind)
        kind = inferCaptureKind(header.pixelWidth, header.pixelHeight);

    Capture capture;
    capture.id = path;
    capture.url = cached->url;
    capture.filename = filename;
    capture.format = *format;
    capture.fileSize = fileSize;
    capture.createdAt = values.createdAt;
    capture.modifiedAt = modifiedAt;
    capture.projectName = projectName;
    capture.pixelWidth = header.pixelWidth;
    capture.pixelHeight = header.pixelHeight;
    capture.pageCount = header.pageCount;
    capture.downloadedFrom = header.downloadedFrom;
    capture.inferredKind = kind;
    capture.fileID = values.inode;
    capture.source = CaptureSource::glimoraFolder;
    capture.embedded = header.embedded;
    return capture;
}

LibraryScanner::HeaderInfo LibraryScanner::readHeader(const QString &path, CaptureFormat format, Date modifiedAt,
                                                      qint64 fileSize) const
{
    const HeaderTriple triple = format == CaptureFormat::pdf ? reader_->pdfHeader(path) : reader_->imageHeader(path);
    HeaderInfo info;
    info.modifiedAt = modifiedAt;
    info.fileSize = fileSize;
    info.pixelWidth = triple.width;
    info.pixelHeight = triple.height;
    info.pageCount = triple.pageCount;
    info.downloadedFrom = reader_->readWhereFrom(path);
    info.embedded = reader_->embeddedMetadataIfSupported(path, format);
    return info;
}

} // namespace glimora
