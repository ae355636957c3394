#include "services/library_scanner.h"

#include "foundation/localization.h"
#include "foundation/log.h"
#include "foundation/name_collator.h"
#include "platform/work_priority.h"
#include "services/directory_listing.h"

#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace glimora {

namespace {

// Stops the scan where it stands; caught at the top of the task.
struct ScanCancelled {};

constexpr unsigned statxMask = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_BTIME | STATX_BLOCKS;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

std::optional<CaptureFormat> formatOfName(const QString &filename)
{
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    return captureFormatFromFileExtension(dot < 0 ? QString() : filename.mid(dot + 1));
}

// The same conversion as FileIdentity, so dates compare equal to its own.
Date dateOf(qint64 seconds, quint32 nanoseconds)
{
    return Date::fromUnixSeconds(double(seconds) + double(nanoseconds) / 1e9);
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

struct DirectoryCloser {
    DIR *directory;
    ~DirectoryCloser() { ::closedir(directory); }
};

} // namespace

// One folder of the library as the last scan left it.
struct LibraryScanner::Folder {
    QString path; // standardized
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries;
};

// A capture whose header is still to be read, and where its capture went.
struct LibraryScanner::HeaderJob {
    Entry *entry = nullptr;
    qsizetype index = -1; // in the result's captures
    QString path;
    CaptureFormat format = CaptureFormat::png;
    HeaderInfo key; // the file's figures, which the header is read for
    std::optional<HeaderInfo> header;
};

// A capture met by a walk whose captures are listed later, in walk order:
// the capture in its entry and its header job, if one was queued; or, in
// the library folder's own walk, the place of a project walked beside it.
struct LibraryScanner::Listed {
    const Capture *capture = nullptr;
    HeaderJob *job = nullptr;
    qsizetype projectWalk = -1;
};

// One project folder walked on a thread of its own (see walkProjects).
struct LibraryScanner::ProjectWalk {
    Folder *folder = nullptr;
    Project project; // counts its captures
    int fd = -1;     // the open folder until its walk takes it over
    QString error;
    bool walked = false;
    std::vector<Listed> captures;
    qint64 folderSizeBytes = 0;
    qsizetype leftOutNames = 0;
    std::exception_ptr failure;

    ProjectWalk() = default;
    ProjectWalk(const ProjectWalk &) = delete;
    ProjectWalk &operator=(const ProjectWalk &) = delete;
    ~ProjectWalk()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The state of one scan while it walks.
struct LibraryScanner::Pass {
    QPromise<ScanResult> &promise;
    ScanResult &result;
    // A project's walk beside the library folder's: its header jobs go to
    // the scan's own queue.
    Pass *scan = nullptr;
    // Where captures are kept to be listed later, instead of at once.
    std::vector<Listed> *listed = nullptr;
    // The library folder's walk: the projects to walk beside it.
    std::deque<ProjectWalk> *projectWalks = nullptr;
    qsizetype leftOutNames = 0;
    // The sorted names of every folder being walked, one run per open
    // folder, kept in one reused buffer (offsets, as the buffer may grow).
    std::string names;
    std::vector<std::size_t> nameOffsets;
    // The previous result's captures. While every capture met is the very
    // one at the same place there, nothing is copied; the list is built
    // from the first difference on.
    const QList<Capture> *previous = nullptr;
    qsizetype matched = 0;
    bool building = false;
    // The captures a first scan expects (the header cache's count): its list
    // is made that large at once rather than grown and copied step by step.
    qsizetype expected = 0;

    void addCapture(const Capture &capture)
    {
        if (!building) {
            if (previous && matched < previous->size()
                && (*previous)[matched].id.constData() == capture.id.constData()) {
                ++matched;
                return;
            }
            building = true;
            result.captures = previous ? previous->first(matched) : QList<Capture>();
            result.captures.reserve(previous ? previous->size() + 1 : expected);
        }
        result.captures.append(capture);
    }

    // Lists a capture met by the walk, with its header job, if any.
    void list(const Capture &capture, HeaderJob *job)
    {
        if (listed) {
            listed->push_back({&capture, job, -1});
            return;
        }
        addCapture(capture);
        // A capture built just now is never the previous result's own, so
        // it was appended: its header fills that place later.
        if (job)
            job->index = building ? result.captures.size() - 1 : -1;
    }

    void finishCaptures()
    {
        if (!building && previous)
            result.captures = matched == previous->size() ? *previous : previous->first(matched);
    }

    void checkCancelled() const
    {
        if (promise.isCanceled())
            throw ScanCancelled{};
    }

    // Captures whose headers are to be read: by the header threads while
    // the walk goes on once there are many, else in order after the walk.
    // Jobs are appended by the walk only; a deque keeps taken jobs in place.
    std::deque<HeaderJob> jobs;
    std::optional<HeaderJob> newJob; // built by captureFor, queued with its place
    std::mutex jobsMutex;
    std::condition_variable jobsReady;
    std::size_t nextJob = 0; // the first job no thread has taken (under the mutex)
    bool walkDone = false;
    bool threadsStarted = false; // under the mutex while project walks run
};

namespace {

// Fewer new files than this are read in order on the scanner's thread: for
// a handful, handing work to other threads costs more than it saves.
constexpr std::size_t parallelHeaderReads = 32;
constexpr int headerThreads = 4;
// Project folders are walked on this many threads, the scanner's own among them.
constexpr std::size_t walkThreads = 4;
// Header threads wake for this many queued files and take half at a time.
constexpr std::size_t headerBatch = 16;

// A header with only the figures of the file it is read for.
CaptureHeaderInfo headerKeyOf(qint64 fileSize, Date modifiedAt, quint64 inode, qint64 changedSeconds,
                              quint32 changedNanoseconds)
{
    CaptureHeaderInfo key;
    key.modifiedAt = modifiedAt;
    key.fileSize = fileSize;
    key.inode = inode;
    key.changedSeconds = changedSeconds;
    key.changedNanoseconds = changedNanoseconds;
    return key;
}

// Whether a header read earlier still belongs to the file now: the very same
// inode, size, modification date and status-change time.
bool headerFits(const CaptureHeaderInfo &header, const CaptureHeaderInfo &key)
{
    return header.key() == key.key();
}

// The header a capture was built with (see applyHeader), read for the file
// figures of `key`.
CaptureHeaderInfo headerOf(const Capture &capture, const CaptureHeaderKey &key)
{
    CaptureHeaderInfo header;
    static_cast<CaptureHeaderKey &>(header) = key;
    header.pixelWidth = capture.pixelWidth;
    header.pixelHeight = capture.pixelHeight;
    header.pageCount = capture.pageCount;
    header.downloadedFrom = capture.downloadedFrom;
    header.embedded = capture.embedded;
    return header;
}

// The header's details in a capture built without them.
void applyHeader(Capture &capture, const CaptureHeaderInfo &header)
{
    std::optional<CaptureKind> kind;
    if (header.embedded)
        kind = header.embedded->inferredKind();
    if (!kind)
        kind = inferCaptureKind(header.pixelWidth, header.pixelHeight);
    capture.pixelWidth = header.pixelWidth;
    capture.pixelHeight = header.pixelHeight;
    capture.pageCount = header.pageCount;
    capture.downloadedFrom = header.downloadedFrom;
    capture.inferredKind = kind;
    capture.embedded = header.embedded;
}

} // namespace

LibraryScanner::LibraryScanner(std::shared_ptr<const CaptureFileReader> reader, const Clock &clock,
                               QString headerCacheFile, std::chrono::milliseconds pdfHeaderLimit)
    : reader_(std::move(reader))
    , clock_(clock)
    , headerCacheFile_(std::move(headerCacheFile))
    , pdfHeaders_(
          [this](const PdfHeaderQueue::Request &request, PdfHelperClient &helper) {
              return readHeader(HeaderJob{nullptr, -1, request.path, CaptureFormat::pdf,
                                          headerKeyOf(request.fileSize, request.modifiedAt, request.inode,
                                                      request.changedSeconds, request.changedNanoseconds),
                                          std::nullopt},
                                helper);
          },
          pdfHeaderLimit)
{
    headerPool_.setObjectName(QStringLiteral("LibraryScanner.headers"));
    headerPool_.setMaxThreadCount(headerThreads - 1); // the scanner's own thread is the last
    walkPool_.setObjectName(QStringLiteral("LibraryScanner.walks"));
    walkPool_.setMaxThreadCount(int(walkThreads) - 1);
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

void LibraryScanner::setPdfHeaderArrived(std::function<void()> handler)
{
    pdfHeaders_.setOnRead(std::move(handler));
}

QFuture<void> LibraryScanner::pdfHeadersRead()
{
    return pdfHeaders_.idle();
}

QFuture<QStringList> LibraryScanner::cachedPaths()
{
    return executor_.submit<QStringList>([this](QPromise<QStringList> &promise) {
        QStringList paths;
        std::vector<const Folder *> folders;
        if (tree_)
            folders.push_back(tree_.get());
        while (!folders.empty()) {
            const Folder *folder = folders.back();
            folders.pop_back();
            for (const auto &[name, entry] : folder->entries) {
                if (entry.capture)
                    paths.append(entry.capture->id);
                if (entry.folder)
                    folders.push_back(entry.folder.get());
            }
        }
        promise.addResult(paths);
    });
}

ScanResult LibraryScanner::scanOnExecutor(QPromise<ScanResult> &promise, const QUrl &root)
{
    runCurrentThreadAt(WorkPriority::userInitiated);
    const QString rootPath = Capture::standardizedPath(root.toLocalFile());

    // The cache belongs to one folder; a new folder empties it before
    // anything else, even if its scan then fails.
    if (!cachedRoot || *cachedRoot != root) {
        tree_.reset();
        lastResult_.reset();
        changedSinceResult_ = true;
        headersChangedSinceSave_ = false;
        cachedRoot = root;
        pdfHeaders_.clear();
    }
    // Until a scan of this folder succeeds, each scan reads the cache file
    // afresh and lets it go when it ends, however it ends: the file may have
    // been changed or replaced while a failed scan waited for the folder.
    if (!lastResult_ && !headerCacheFile_.isEmpty() && !root.toLocalFile().isEmpty()) {
        stored_ = StoredHeaders::load(headerCacheFile_, rootPath);
        // Entries read from an older form are written again in the current one.
        if (!stored_.isEmpty() && !stored_.isCurrentForm())
            headersChangedSinceSave_ = true;
    }
    const auto releaseStored = qScopeGuard([this] { stored_ = StoredHeaders(); });

    // Folder checks. The chosen root itself may be a link to a folder.
    struct stat rootStatus {};
    if (root.toLocalFile().isEmpty() || ::stat(QFile::encodeName(rootPath).constData(), &rootStatus) != 0)
        throw ScanError::folderMissing(root);
    if (!S_ISDIR(rootStatus.st_mode))
        throw ScanError::notAFolder(root);
    const int rootFd = ::open(QFile::encodeName(rootPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        throw ScanError::unreadable(root, systemError(errno));

    if (!tree_) {
        tree_ = std::make_unique<Folder>();
        tree_->path = rootPath;
    }

    ScanResult result;
    result.rootURL = root;
    ++scanNumber_;

    Pass pass{promise, result};
    if (lastResult_)
        pass.previous = &lastResult_->captures;
    else
        pass.expected = stored_.size();
    std::vector<Listed> listedAtTop;
    std::deque<ProjectWalk> projectWalks;
    pass.listed = &listedAtTop;
    pass.projectWalks = &projectWalks;
    QString listingError;
    bool listed = false;
    try {
        listed = walkFolder(pass, *tree_, rootFd, 0, nullptr, &listingError);
        if (listed)
            walkProjects(pass);
    } catch (...) {
        finishHeaders(pass, /*readTheRest=*/false);
        throw;
    }
    finishHeaders(pass, /*readTheRest=*/true);
    if (!listed)
        throw ScanError::unreadable(root, listingError);
    pass.checkCancelled();
    pass.finishCaptures();
    logLeftOutNames(pass.leftOutNames, rootPath);

    // Projects are in the order of the current language (which a switch at
    // run time changes: the order is then made afresh).
    const QLocale locale = Localization::shared().locale();
    if (!changedSinceResult_ && lastResult_ && projectsLocale_ == locale) {
        // The very lists handed out last time: the receiver can tell that
        // nothing changed without comparing them.
        result.projects = lastResult_->projects;
    } else {
        sortByName(result.projects, locale);
        // Something changed, but perhaps not the projects (a file that is no
        // capture was rewritten): the previous list then goes out again.
        if (lastResult_ && result.projects == lastResult_->projects)
            result.projects = lastResult_->projects;
        lastResult_ = result;
        projectsLocale_ = locale;
        changedSinceResult_ = false;
    }
    result.scannedAt = clock_.now();

    if (headersChangedSinceSave_ && !headerCacheFile_.isEmpty()) {
        // Written after this scan's result is out, as the next job.
        executor_.submit<bool>([this](QPromise<bool> &) { saveHeaderCache(); });
    }
    return result;
}

bool LibraryScanner::walkFolder(Pass &pass, Folder &folder, int folderFd, int depth, Project *project,
                                QString *error)
{
    DIR *directory = ::fdopendir(folderFd);
    if (!directory) {
        *error = systemError(errno);
        ::close(folderFd);
        return false;
    }
    const DirectoryCloser closer{directory};

    // Names first, sorted by their bytes so scans report files in a stable
    // order; "." and ".." and every hidden name are never part of a library.
    const std::size_t firstName = pass.nameOffsets.size();
    const std::size_t namesStart = pass.names.size();
    const auto forgetNames = [&] {
        pass.nameOffsets.resize(firstName);
        pass.names.resize(namesStart);
    };
    errno = 0;
    while (const dirent *item = ::readdir(directory)) {
        if (item->d_name[0] != '.') {
            pass.nameOffsets.push_back(pass.names.size());
            pass.names.append(item->d_name, std::strlen(item->d_name) + 1);
        }
        errno = 0;
    }
    if (const int code = errno; code != 0) {
        *error = systemError(code);
        forgetNames();
        return false;
    }
    const char *buffer = pass.names.data();
    std::sort(pass.nameOffsets.begin() + std::ptrdiff_t(firstName), pass.nameOffsets.end(),
              [buffer](std::size_t a, std::size_t b) { return std::strcmp(buffer + a, buffer + b) < 0; });

    const int fd = ::dirfd(directory);
    const std::size_t count = pass.nameOffsets.size() - firstName;
    std::size_t seen = 0;
    for (std::size_t index = 0; index < count; ++index) {
        pass.checkCancelled();
        // A view into the buffer, valid until a subfolder adds its names.
        const std::string_view name(pass.names.data() + pass.nameOffsets[firstName + index]);

        // Text cannot carry a name that is not valid UTF-8 losslessly: such
        // names are left out and counted (a known name passed the check).
        auto found = folder.entries.find(name);
        if (found == folder.entries.end() && !isValidUtf8Name(name.data())) {
            ++pass.leftOutNames;
            continue;
        }
        // An entry that vanished or cannot be examined is left out.
        struct statx status {};
        if (::statx(fd, name.data(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, statxMask, &status) != 0)
            continue;
        Stamp stamp;
        stamp.inode = status.stx_ino;
        stamp.size = qint64(status.stx_size);
        stamp.modifiedSeconds = status.stx_mtime.tv_sec;
        stamp.modifiedNanoseconds = status.stx_mtime.tv_nsec;
        stamp.changedSeconds = status.stx_ctime.tv_sec;
        stamp.changedNanoseconds = status.stx_ctime.tv_nsec;
        stamp.bornSeconds = status.stx_btime.tv_sec;
        stamp.bornNanoseconds = status.stx_btime.tv_nsec;
        stamp.blocks = status.stx_blocks;
        stamp.mask = status.stx_mask & (STATX_BTIME | STATX_BLOCKS);
        stamp.mode = status.stx_mode & S_IFMT;

        bool stale = false;
        if (found == folder.entries.end()) {
            found = folder.entries.emplace(std::string(name), Entry{}).first;
            stale = true;
        } else if (!(found->second.stamp == stamp)) {
            stale = true;
        }
        Entry &entry = found->second;
        const bool isDirectory = S_ISDIR(status.stx_mode);
        if (stale) {
            entry.stamp = stamp;
            changedSinceResult_ = true;
            // What the entry was before a change of type no longer applies.
            if (isDirectory) {
                entry.headerKey.reset();
                entry.capture.reset();
                entry.headerToFollow = false;
            } else {
                entry.project.reset();
                entry.folder.reset();
            }
        }
        entry.lastScan = scanNumber_;
        ++seen;

        if (isDirectory && !isPackageName(QFile::decodeName(QByteArray::fromRawData(name.data(), qsizetype(name.size()))))) {
            if (!entry.folder) {
                entry.folder = std::make_unique<Folder>();
                entry.folder->path = childPath(folder.path, QFile::decodeName(QByteArray(name.data(), qsizetype(name.size()))));
            }
            Project started;
            Project *owner = project;
            if (depth == 0) {
                // A project folder: its name and dates come from the folder.
                if (stale || !entry.project) {
                    Project made;
                    made.name = QFile::decodeName(QByteArray(name.data(), qsizetype(name.size())));
                    made.url = QUrl::fromLocalFile(entry.folder->path);
                    made.createdAt = (stamp.mask & STATX_BTIME) ? dateOf(stamp.bornSeconds, stamp.bornNanoseconds)
                                                                : dateOf(stamp.modifiedSeconds, stamp.modifiedNanoseconds);
                    made.modifiedAt = dateOf(stamp.modifiedSeconds, stamp.modifiedNanoseconds);
                    entry.project = std::make_unique<Project>(std::move(made));
                }
                started = *entry.project;
                started.captureCount = 0;
                owner = &started;
            }
            // Links are neither followed nor listed; packages not entered.
            QString folderError;
            const int childFd = ::openat(fd, name.data(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
            if (childFd < 0)
                folderError = systemError(errno);
            if (depth == 0 && pass.projectWalks) {
                ProjectWalk &walk = pass.projectWalks->emplace_back();
                walk.folder = entry.folder.get();
                walk.project = std::move(started);
                walk.fd = childFd;
                walk.error = folderError;
                pass.listed->push_back({nullptr, nullptr, qsizetype(pass.projectWalks->size()) - 1});
                continue;
            }
            if (childFd < 0 || !walkFolder(pass, *entry.folder, childFd, depth + 1, owner, &folderError))
                skipFolder(*entry.folder, folderError);
            if (depth == 0)
                pass.result.projects.append(std::move(started));
            continue;
        }
        if (!S_ISREG(status.stx_mode))
            continue;

        // Every regular file counts, capture or not: its allocated size
        // where the file system reports one, else its length.
        pass.result.folderSizeBytes += (stamp.mask & STATX_BLOCKS) ? qint64(stamp.blocks) * 512 : stamp.size;
        if (const Capture *capture = captureFor(pass, folder, entry, name, stale, project)) {
            HeaderJob *job = pass.newJob ? queueHeader(pass, std::move(*pass.newJob)) : nullptr;
            pass.newJob.reset();
            pass.list(*capture, job);
            if (project)
                ++project->captureCount;
        }
    }
    forgetNames();

    // Entries that were not seen this time are gone.
    if (seen != folder.entries.size()) {
        std::erase_if(folder.entries, [this](const auto &item) { return item.second.lastScan != scanNumber_; });
        changedSinceResult_ = true;
        headersChangedSinceSave_ = true;
    }
    return true;
}

void LibraryScanner::walkProjects(Pass &pass)
{
    std::deque<ProjectWalk> &walks = *pass.projectWalks;
    // The project folders are walked on several threads at once: a large
    // library's files are looked at, and its captures built, on several
    // cores. Each walk keeps its captures in order; they are listed here,
    // in the order of the library folder's names, as one walk would.
    std::atomic<std::size_t> next = 0;
    const auto walkSome = [&] {
        runCurrentThreadAt(WorkPriority::userInitiated);
        for (std::size_t index = next++; index < walks.size(); index = next++) {
            ProjectWalk &walk = walks[index];
            try {
                ScanResult partial;
                Pass projectPass{pass.promise, partial};
                projectPass.scan = &pass;
                projectPass.listed = &walk.captures;
                if (walk.fd >= 0)
                    walk.walked = walkFolder(projectPass, *walk.folder, std::exchange(walk.fd, -1), 1, &walk.project,
                                             &walk.error);
                walk.folderSizeBytes = partial.folderSizeBytes;
                walk.leftOutNames = projectPass.leftOutNames;
            } catch (...) {
                walk.failure = std::current_exception();
            }
        }
    };
    const int helpers = int(std::min<std::size_t>(walks.size(), walkThreads)) - 1;
    for (int thread = 0; thread < helpers; ++thread)
        walkPool_.start(walkSome);
    walkSome();
    walkPool_.waitForDone();
    for (const ProjectWalk &walk : walks) {
        if (walk.failure)
            std::rethrow_exception(walk.failure);
    }

    const std::vector<Listed> &atTop = *std::exchange(pass.listed, nullptr);
    for (const Listed &item : atTop) {
        if (item.projectWalk < 0) {
            pass.list(*item.capture, item.job);
            continue;
        }
        ProjectWalk &walk = walks[std::size_t(item.projectWalk)];
        if (!walk.walked)
            skipFolder(*walk.folder, walk.error);
        for (const Listed &listed : walk.captures)
            pass.list(*listed.capture, listed.job);
        pass.result.folderSizeBytes += walk.folderSizeBytes;
        pass.leftOutNames += walk.leftOutNames;
        pass.result.projects.append(std::move(walk.project));
    }
}

void LibraryScanner::skipFolder(Folder &folder, const QString &error)
{
    qCCritical(Log::library).noquote() << QStringLiteral("Skipping %1: %2").arg(folder.path, error);
    if (!folder.entries.empty()) {
        folder.entries.clear();
        changedSinceResult_ = true;
        headersChangedSinceSave_ = true;
    }
}

const Capture *LibraryScanner::captureFor(Pass &pass, Folder &folder, Entry &entry, std::string_view name,
                                          bool stale, const Project *project)
{
    if (!stale && !entry.headerToFollow)
        return entry.capture ? &*entry.capture : nullptr;

    const QString filename = QFile::decodeName(QByteArray(name.data(), qsizetype(name.size())));
    const auto format = formatOfName(filename);
    if (!format) {
        entry.headerKey.reset();
        entry.capture.reset();
        entry.headerToFollow = false;
        return nullptr;
    }

    // `path` joins a standardized root with plain names, so it is already
    // the standardized path: the capture's id.
    const QString path = childPath(folder.path, filename);
    const Stamp &stamp = entry.stamp;
    const Date modifiedAt = dateOf(stamp.modifiedSeconds, stamp.modifiedNanoseconds);
    const qint64 fileSize = stamp.size;
    const HeaderInfo key = headerKeyOf(fileSize, modifiedAt, stamp.inode, stamp.changedSeconds, stamp.changedNanoseconds);
    // The header to build the capture with: one that has come for an
    // unchanged PDF listed without it, else the one the entry's capture was
    // built with while it still fits the file.
    std::optional<HeaderInfo> header;
    if (!stale) {
        header = pdfHeaders_.take(path, modifiedAt, fileSize);
        if (!header)
            return entry.capture ? &*entry.capture : nullptr;
        changedSinceResult_ = true;
        headersChangedSinceSave_ = true;
    } else if (entry.headerKey && entry.capture && *entry.headerKey == key.key()) {
        header = headerOf(*entry.capture, *entry.headerKey);
    }
    bool pending = false;
    if (!header || !headerFits(*header, key)) {
        header = stored_.isEmpty() ? std::nullopt : stored_.find(QFile::encodeName(path));
        if (header && headerFits(*header, key)) {
            // Taken from the disk cache as it is.
        } else if (*format == CaptureFormat::pdf) {
            // Read beside the scan, which lists the PDF without waiting.
            header = pdfHeaders_.take(path, modifiedAt, fileSize);
            if (header) {
                headersChangedSinceSave_ = true;
            } else {
                pending = true;
                pdfHeaders_.request({path, modifiedAt, fileSize, stamp.inode, stamp.changedSeconds, stamp.changedNanoseconds});
            }
        } else {
            header.reset();
            pending = true;
            pass.newJob = HeaderJob{&entry, -1, path, *format, key, std::nullopt};
        }
    }

    Capture capture;
    capture.id = path;
    capture.filename = filename;
    capture.format = *format;
    capture.fileSize = fileSize;
    capture.createdAt = (stamp.mask & STATX_BTIME) ? dateOf(stamp.bornSeconds, stamp.bornNanoseconds) : modifiedAt;
    capture.modifiedAt = modifiedAt;
    if (project)
        capture.projectName = project->name;
    capture.fileID = stamp.inode;
    capture.changedAt = dateOf(stamp.changedSeconds, stamp.changedNanoseconds);
    capture.source = CaptureSource::glimoraFolder;
    if (!pending)
        applyHeader(capture, *header);
    entry.headerKey = pending ? std::nullopt : std::optional(header->key());
    entry.capture = std::move(capture);
    entry.headerToFollow = pending && *format == CaptureFormat::pdf;
    return &*entry.capture;
}

void LibraryScanner::forgetUnread(Entry &entry)
{
    // The next scan reads the file again, as it would a new one.
    entry.stamp = Stamp{};
    entry.headerKey.reset();
    entry.capture.reset();
    entry.headerToFollow = false;
}

LibraryScanner::HeaderJob *LibraryScanner::queueHeader(Pass &walk, HeaderJob job)
{
    Pass &pass = walk.scan ? *walk.scan : walk;
    HeaderJob *queuedJob = nullptr;
    std::size_t queued = 0;
    bool startThreads = false;
    {
        std::lock_guard lock(pass.jobsMutex);
        queuedJob = &pass.jobs.emplace_back(std::move(job));
        queued = pass.jobs.size() - pass.nextJob;
        startThreads = !pass.threadsStarted && pass.jobs.size() >= parallelHeaderReads;
        if (startThreads)
            pass.threadsStarted = true;
    }
    // Threads are woken for a batch at a time, not for every file.
    if (queued % headerBatch == 0)
        pass.jobsReady.notify_one();
    if (startThreads) {
        for (int thread = 1; thread < headerThreads; ++thread)
            headerPool_.start([this, &pass] { readQueuedHeaders(pass); });
    }
    return queuedJob;
}

void LibraryScanner::readQueuedHeaders(Pass &pass)
{
    runCurrentThreadAt(WorkPriority::userInitiated);
    // Queued jobs are images only (PDF headers go to their own queue), so
    // the helper handed to the reader is never started here.
    PdfHelperClient &pdfHelper = PdfHelperClient::shared();
    for (;;) {
        // The taken jobs are found under the lock: the walk appends to the
        // deque meanwhile, which may reallocate the deque's own index (its
        // elements stay where they are, so the pointers stay good).
        std::array<HeaderJob *, headerBatch / 2> taken{};
        std::size_t count = 0;
        {
            std::unique_lock lock(pass.jobsMutex);
            pass.jobsReady.wait(lock, [&pass] {
                return pass.jobs.size() - pass.nextJob >= headerBatch || pass.walkDone;
            });
            if (pass.promise.isCanceled() || pass.nextJob >= pass.jobs.size())
                return;
            const std::size_t end = std::min(pass.jobs.size(), pass.nextJob + taken.size());
            for (; pass.nextJob < end; ++pass.nextJob)
                taken[count++] = &pass.jobs[pass.nextJob];
        }
        for (std::size_t index = 0; index < count && !pass.promise.isCanceled(); ++index)
            taken[index]->header = readHeader(*taken[index], pdfHelper);
    }
}

void LibraryScanner::finishHeaders(Pass &pass, bool readTheRest)
{
    {
        std::lock_guard lock(pass.jobsMutex);
        pass.walkDone = true;
        if (!readTheRest)
            pass.nextJob = pass.jobs.size();
    }
    pass.jobsReady.notify_all();
    if (pass.threadsStarted) {
        readQueuedHeaders(pass);
        headerPool_.waitForDone();
    } else {
        // A handful, in order on this thread.
        for (; pass.nextJob < pass.jobs.size() && !pass.promise.isCanceled(); ++pass.nextJob)
            pass.jobs[pass.nextJob].header = readHeader(pass.jobs[pass.nextJob], PdfHelperClient::shared());
    }

    for (HeaderJob &job : pass.jobs) {
        Entry &entry = *job.entry;
        if (!job.header) {
            forgetUnread(entry);
            continue;
        }
        applyHeader(*entry.capture, *job.header);
        if (job.index >= 0)
            applyHeader(pass.result.captures[job.index], *job.header);
        entry.headerKey = job.header->key();
        headersChangedSinceSave_ = true;
    }
    pass.jobs.clear();
}

LibraryScanner::HeaderInfo LibraryScanner::readHeader(const HeaderJob &job, PdfHelperClient &pdfHelper) const
{
    const CaptureFileHeader read = reader_->captureHeader(job.path, job.format, pdfHelper);
    HeaderInfo info = job.key;
    info.pixelWidth = read.triple.width;
    info.pixelHeight = read.triple.height;
    info.pageCount = read.triple.pageCount;
    info.downloadedFrom = read.downloadedFrom;
    info.embedded = read.embedded;
    return info;
}

void LibraryScanner::saveHeaderCache()
{
    if (!tree_ || !cachedRoot)
        return;
    HeaderCacheFile::Entries entries;
    std::vector<const Folder *> folders{tree_.get()};
    while (!folders.empty()) {
        const Folder *folder = folders.back();
        folders.pop_back();
        for (const auto &[name, entry] : folder->entries) {
            if (entry.capture && entry.headerKey)
                entries.insert(QFile::encodeName(entry.capture->id), {headerOf(*entry.capture, *entry.headerKey)});
            if (entry.folder)
                folders.push_back(entry.folder.get());
        }
    }
    QString error;
    if (HeaderCacheFile::save(headerCacheFile_, tree_->path, entries, &error))
        headersChangedSinceSave_ = false;
    else
        qCCritical(Log::library).noquote() << QStringLiteral("Could not save the header cache: %1").arg(error);
}

} // namespace glimora
