#include "services/folder_watcher.h"

#include "foundation/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace glimora {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t treeMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY
    | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
// On the parent only the entries that can be the watched folder itself.
constexpr uint32_t parentMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR | IN_DONT_FOLLOW;

std::string joined(const std::string &folder, const char *name)
{
    return folder == "/" ? "/" + std::string(name) : folder + "/" + name;
}

// The folder whose contents are watched: a library folder may be a link to a
// folder elsewhere (the scanner follows it), and inotify does not see through
// links. Only this one link is followed; links inside the tree are not.
std::string resolvedFolder(const std::string &path)
{
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

// Owns the inotify instance and the thread that reads it. The caller's
// thread only watches the folder itself and its parent; the worker thread
// watches the rest of the tree and then reads events until stopped.
//
// A change made while the worker is still adding watches can land in a folder
// not yet watched. Such a change leaves a status-change time (ctime) later
// than the moment `start` began, on the folder (entries made, removed or
// renamed) or on the file (contents or attributes). The worker looks at each
// folder's time right after watching it; the files' times, one system call
// each, are looked at a latency later by a thread of the lowest priority, so
// that a large library's launch does not wait for them. Either reports one change
// when a time is later. The file system stamps those times from a
// coarse clock, so `start` returns once the tree is watched or, at the latest,
// once that clock has moved past the start (a few milliseconds): every change
// after `start` returns is then either seen by a watch or stamped later.
class FolderWatcher::Worker {
public:
    using Deliver = std::function<void()>;

    static std::unique_ptr<Worker> create(const QString &root, const Timings &timings, Deliver deliver)
    {
        auto worker = std::unique_ptr<Worker>(new Worker(root, timings, std::move(deliver)));
        ::clock_gettime(CLOCK_REALTIME, &worker->startedAt_);
        if (!worker->setUp()) {
            qCCritical(Log::library).noquote() << QStringLiteral("Could not start watching %1").arg(root);
            return nullptr;
        }
        worker->thread_ = std::thread([raw = worker.get()] { raw->run(); });
        return worker;
    }

    // Blocks the caller until the worker has watched the tree or the coarse
    // clock has passed the start, whichever comes first.
    void waitUntilChangesAreStampedLater()
    {
        std::unique_lock lock(setUpMutex_);
        for (;;) {
            if (setUpDone_)
                return;
            timespec now {};
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
            if (isLater(now))
                return;
            stateChanged_.wait_for(lock, std::chrono::milliseconds(1));
        }
    }

    ~Worker()
    {
        {
            std::lock_guard lock(setUpMutex_);
            stopRequested_ = true;
        }
        stateChanged_.notify_all();
        if (thread_.joinable()) {
            const uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(stopSignal_, &one, sizeof one);
            thread_.join();
        }
        // Started by the worker thread, so joined after it.
        if (fileCheck_.joinable())
            fileCheck_.join();
        if (inotify_ >= 0)
            ::close(inotify_);
        if (stopSignal_ >= 0)
            ::close(stopSignal_);
        if (lateChange_ >= 0)
            ::close(lateChange_);
    }

private:
    Worker(const QString &root, const Timings &timings, Deliver deliver)
        : displayRoot_(root)
        , latency_(timings.latency)
        , folderWatched_(timings.folderWatched)
        , deliver_(std::move(deliver))
    {
        rootPath_ = QFile::encodeName(QDir::cleanPath(root)).toStdString();
        const auto slash = rootPath_.find_last_of('/');
        if (slash != std::string::npos && rootPath_ != "/") {
            parentPath_ = slash == 0 ? "/" : rootPath_.substr(0, slash);
            rootName_ = rootPath_.substr(slash + 1);
        }
    }

    bool setUp()
    {
        inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        stopSignal_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        lateChange_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (inotify_ < 0 || stopSignal_ < 0 || lateChange_ < 0)
            return false;
        if (!parentPath_.empty()) {
            parentWatch_ = inotify_add_watch(inotify_, parentPath_.c_str(), parentMask);
            if (parentWatch_ < 0)
                noteFailure(errno);
        }
        treeRoot_ = resolvedFolder(rootPath_);
        const int rootWatch = inotify_add_watch(inotify_, treeRoot_.c_str(), treeMask);
        if (rootWatch >= 0)
            watches_[rootWatch] = treeRoot_;
        else
            noteFailure(errno);
        return rootWatch >= 0 || parentWatch_ >= 0;
    }

    bool isLater(const timespec &time) const
    {
        return time.tv_sec > startedAt_.tv_sec
            || (time.tv_sec == startedAt_.tv_sec && time.tv_nsec > startedAt_.tv_nsec);
    }

    // Runs first on the worker thread: watches the whole tree, and tells
    // whether anything in it changed since the start.
    bool setUpTree()
    {
        std::vector<std::string> folders;
        const bool changed = addTree(treeRoot_, &folders);
        {
            std::lock_guard lock(setUpMutex_);
            setUpDone_ = true;
        }
        stateChanged_.notify_all();
        if (!changed && !stopRequested_)
            fileCheck_ = std::thread([this, folders = std::move(folders)] { checkFiles(folders); });
        return changed;
    }

    // On its own thread, at the lowest priority: signals `lateChange_` when a file
    // directly in one of `folders` changed after the start.
    void checkFiles(const std::vector<std::string> &folders)
    {
        // Reports are coalesced over a latency anyway, so the check waits
        // one before it starts: the scan that usually follows `start` (a
        // launch's) is not slowed by it. Then it takes the lowest share of
        // the processor, but never none: the check always ends.
        {
            std::unique_lock lock(setUpMutex_);
            stateChanged_.wait_for(lock, latency_, [this] { return stopRequested_.load(); });
        }
        setpriority(PRIO_PROCESS, pid_t(::gettid()), 19);
        for (const std::string &folder : folders) {
            if (stopRequested_)
                return;
            DIR *directory = ::opendir(folder.c_str());
            if (!directory)
                continue;
            bool changed = false;
            while (const dirent *entry = ::readdir(directory)) {
                struct stat info {};
                if (entry->d_type != DT_DIR
                    && ::fstatat(::dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
                    && !S_ISDIR(info.st_mode) && isLater(info.st_ctim)) {
                    changed = true;
                    break;
                }
            }
            ::closedir(directory);
            if (changed) {
                const uint64_t one = 1;
                [[maybe_unused]] const auto written = ::write(lateChange_, &one, sizeof one);
                return;
            }
        }
    }

    // Watches `top` and every folder below it (symlinks are not followed).
    // Watching a folder again only refreshes its path, which keeps the table
    // right after a folder was moved within the tree. Given `sinceStart`,
    // every folder watched is added to it, and the result tells whether one
    // of them changed after the start.
    bool addTree(const std::string &top, std::vector<std::string> *sinceStart = nullptr)
    {
        bool changed = false;
        std::vector<std::string> pending{top};
        // A stop ends the walk where it stands: switching libraries must not
        // wait for the rest of a large tree.
        while (!pending.empty() && !limitReached_ && !stopRequested_) {
            const std::string folder = std::move(pending.back());
            pending.pop_back();
            const int watch = inotify_add_watch(inotify_, folder.c_str(), treeMask);
            if (watch < 0) {
                noteFailure(errno);
                continue;
            }
            watches_[watch] = folder;
            if (folderWatched_)
                folderWatched_();
            // Listed after the watch exists, so a sub-folder made meanwhile is
            // either listed here or announced by an event.
            DIR *directory = ::opendir(folder.c_str());
            if (!directory)
                continue;
            const int folderFd = ::dirfd(directory);
            struct stat info {};
            if (sinceStart) {
                sinceStart->push_back(folder);
                if (!changed && ::fstat(folderFd, &info) == 0)
                    changed = isLater(info.st_ctim);
            }
            while (dirent *entry = ::readdir(directory)) {
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                    continue;
                bool isFolder = entry->d_type == DT_DIR;
                if (entry->d_type == DT_UNKNOWN)
                    isFolder = ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
                        && S_ISDIR(info.st_mode);
                if (isFolder)
                    pending.push_back(joined(folder, entry->d_name));
            }
            ::closedir(directory);
        }
        return changed;
    }

    // The system's table of watches is full: keep what was made and say so
    // once. Other failures (a folder gone meanwhile, no permission) only
    // leave that folder unwatched.
    void noteFailure(int error)
    {
        if (error != ENOSPC || limitReached_)
            return;
        limitReached_ = true;
        qCCritical(Log::library).noquote()
            << QStringLiteral("Could not watch every folder in %1: the system limit on watched folders was reached")
                   .arg(displayRoot_);
    }

    void run()
    {
        bool pending = setUpTree();
        Clock::time_point lastDelivery = Clock::now() - latency_;
        for (;;) {
            int timeout = -1;
            if (pending) {
                const auto due = lastDelivery + latency_;
                const auto now = Clock::now();
                timeout = due <= now ? 0
                                     : int(std::chrono::ceil<std::chrono::milliseconds>(due - now).count());
            }
            pollfd descriptors[3] = {{inotify_, POLLIN, 0}, {stopSignal_, POLLIN, 0}, {lateChange_, POLLIN, 0}};
            const int ready = ::poll(descriptors, 3, timeout);
            if (ready < 0 && errno != EINTR)
                return;
            if (descriptors[1].revents & POLLIN)
                return;
            if (descriptors[0].revents & POLLIN)
                pending = readEvents() || pending;
            if (descriptors[2].revents & POLLIN) {
                uint64_t count = 0;
                [[maybe_unused]] const auto read = ::read(lateChange_, &count, sizeof count);
                pending = true;
            }
            if (pending && Clock::now() >= lastDelivery + latency_) {
                pending = false;
                lastDelivery = Clock::now();
                deliver_();
            }
        }
    }

    // Reads what is queued; returns whether any of it is a change.
    bool readEvents()
    {
        bool changed = false;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t length = ::read(inotify_, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                changed = handle(*event) || changed;
            }
        }
        return changed;
    }

    bool handle(const inotify_event &event)
    {
        if (event.mask & IN_Q_OVERFLOW) {
            // Events were lost, new folders among them perhaps.
            addTree(treeRoot_);
            return true;
        }
        const char *name = event.len > 0 ? event.name : "";
        if (event.wd == parentWatch_)
            return handleParent(event, name);

        const auto found = watches_.find(event.wd);
        if (event.mask & IN_IGNORED) {
            if (found != watches_.end())
                watches_.erase(found);
            return false;
        }
        if (found == watches_.end())
            return false;
        if ((event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO)))
            addTree(joined(found->second, name));
        return true;
    }

    // Only the watched folder's own entry in its parent matters: its rename,
    // deletion or return under the same name.
    bool handleParent(const inotify_event &event, const char *name)
    {
        if (event.mask & IN_IGNORED) {
            parentWatch_ = -1;
            return false;
        }
        if (event.mask & IN_MOVED_FROM) {
            if (rootName_ != name)
                return false;
            rootMoveCookie_ = event.cookie;
            return true;
        }
        if ((event.mask & IN_MOVED_TO) && rootMoveCookie_ != 0 && event.cookie == rootMoveCookie_) {
            // Renamed within the parent: follow it under its new name, so
            // sub-folders made from now on are watched too.
            rootMoveCookie_ = 0;
            rootName_ = name;
            rootPath_ = joined(parentPath_, name);
            treeRoot_ = resolvedFolder(rootPath_);
            addTree(treeRoot_);
            return true;
        }
        if (rootName_ != name)
            return false;
        if (event.mask & (IN_CREATE | IN_MOVED_TO)) {
            // A folder, or a link to one, appeared under the watched name.
            treeRoot_ = resolvedFolder(rootPath_);
            addTree(treeRoot_);
        }
        return true;
    }

    QString displayRoot_;
    std::chrono::milliseconds latency_;
    std::function<void()> folderWatched_;
    Deliver deliver_;
    std::string rootPath_;
    std::string parentPath_;
    std::string rootName_;
    // rootPath_ with a final link resolved: the top of the watched tree.
    std::string treeRoot_;
    int inotify_ = -1;
    int stopSignal_ = -1;
    // Written once by the file check when a file changed after the start.
    int lateChange_ = -1;
    std::atomic<bool> stopRequested_ = false;
    std::thread fileCheck_;
    // When `start` began, from the clock that stamps file changes.
    timespec startedAt_ {};
    std::mutex setUpMutex_;
    std::condition_variable stateChanged_;
    bool setUpDone_ = false;
    int parentWatch_ = -1;
    uint32_t rootMoveCookie_ = 0;
    bool limitReached_ = false;
    std::unordered_map<int, std::string> watches_;
    std::thread thread_;
};

FolderWatcher::FolderWatcher(std::function<void()> onChange, QObject *parent)
    : FolderWatcher(std::move(onChange), Timings{}, parent)
{
}

FolderWatcher::FolderWatcher(std::function<void()> onChange, Timings timings, QObject *parent)
    : QObject(parent)
    , onChange_(std::move(onChange))
    , timings_(timings)
{
}

FolderWatcher::~FolderWatcher()
{
    stop();
}

void FolderWatcher::start(const QString &folderURL)
{
    beginStart(folderURL);
    finishStart();
}

void FolderWatcher::finishStart()
{
    if (worker_)
        worker_->waitUntilChangesAreStampedLater();
}

void FolderWatcher::beginStart(const QString &folderURL)
{
    stop();
    const quint64 generation = ++generation_;
    worker_ = Worker::create(folderURL, timings_, [this, generation] {
        // From the worker thread: queued to this object's thread, and
        // dropped there if a later start or a stop came in between.
        QMetaObject::invokeMethod(this, [this, generation] { deliver(generation); }, Qt::QueuedConnection);
    });
}

void FolderWatcher::stop()
{
    ++generation_;
    worker_.reset();
}

bool FolderWatcher::isWatching() const
{
    return worker_ != nullptr;
}

void FolderWatcher::deliver(quint64 generation)
{
    if (generation != generation_)
        return;
    Q_EMIT changed();
    if (onChange_)
        onChange_();
}

} // namespace glimora
