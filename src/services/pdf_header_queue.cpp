/*
 * Reads PDF headers one at a time on a single worker thread and keeps each result until it is
 * taken. A request enters the queue and is noted as the wanted version of its path; the worker
 * reads it through the helper, stores the header and calls the handler. One mutex guards the
 * shared state and is released during the read and the handler, so callers need not wait for
 * either.
 */
#include "services/pdf_header_queue.h"

namespace glimora {

namespace {

bool sameVersion(const PdfHeaderQueue::Request &a, Date modifiedAt, qint64 fileSize)
{
    return a.modifiedAt == modifiedAt && a.fileSize == fileSize;
}

} // namespace

PdfHeaderQueue::PdfHeaderQueue(Read read, std::chrono::milliseconds timeLimit)
    : read_(std::move(read)), helper_(PdfHelperClient::Settings{QString(), timeLimit, 1})
{
    thread_ = std::thread([this] { run(); });
}

PdfHeaderQueue::~PdfHeaderQueue()
{
    {
        // Set under the mutex, so the worker cannot miss the stop between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    helper_.shutDown();
    thread_.join();
    // No lock is needed: the worker has been joined.
    for (QPromise<void> &promise : idlePromises_)
        promise.finish();
}

void PdfHeaderQueue::request(const Request &request)
{
    {
        std::lock_guard lock(mutex_);
        const auto read = readHeaders_.constFind(request.path);
        if (read != readHeaders_.cend() && read->modifiedAt == request.modifiedAt
            && read->fileSize == request.fileSize)
            return;
        const auto wanted = wanted_.constFind(request.path);
        if (wanted != wanted_.cend() && sameVersion(*wanted, request.modifiedAt, request.fileSize))
            return;
        // Replaces an older version's entry but leaves its queued request, which the worker later
        // skips. With sizes 10 then 12 asked for one path, both are queued and only 12 is read.
        wanted_.insert(request.path, request);
        queue_.push_back(request);
    }
    queued_.notify_one();
}

std::optional<CaptureHeaderInfo> PdfHeaderQueue::take(const QString &path, Date modifiedAt, qint64 fileSize)
{
    std::lock_guard lock(mutex_);
    const auto read = readHeaders_.find(path);
    if (read == readHeaders_.end())
        return std::nullopt;
    std::optional<CaptureHeaderInfo> header;
    // A header of another version is of no use to anyone any more.
    if (read->modifiedAt == modifiedAt && read->fileSize == fileSize)
        header = *read;
    // Taken or outdated, the header goes, so a second call finds nothing and the same version can
    // be requested again.
    readHeaders_.erase(read);
    return header;
}

void PdfHeaderQueue::clear()
{
    std::lock_guard lock(mutex_);
    queue_.clear();
    wanted_.clear();
    readHeaders_.clear();
}

void PdfHeaderQueue::setOnRead(std::function<void()> handler)
{
    std::lock_guard lock(mutex_);
    onRead_ = std::move(handler);
}

QFuture<void> PdfHeaderQueue::idle()
{
    std::lock_guard lock(mutex_);
    QPromise<void> promise;
    promise.start();
    QFuture<void> future = promise.future();
    if (queue_.empty() && !reading_)
        promise.finish();
    else
        idlePromises_.push_back(std::move(promise));
    return future;
}

// The caller must hold the mutex.
bool PdfHeaderQueue::isWanted(const Request &request) const
{
    const auto wanted = wanted_.constFind(request.path);
    return wanted != wanted_.cend() && sameVersion(*wanted, request.modifiedAt, request.fileSize);
}

void PdfHeaderQueue::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Reached only after the last read's handler has returned, so idle futures finish after
        // it.
        if (queue_.empty()) {
            reading_ = false;
            for (QPromise<void> &promise : idlePromises_)
                promise.finish();
            idlePromises_.clear();
        }
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        const Request request = queue_.front();
        queue_.pop_front();
        // A newer version of the file was asked for after this one.
        if (!isWanted(request))
            continue;
        reading_ = true;
        lock.unlock();
        const CaptureHeaderInfo header = read_(request, helper_);
        lock.lock();
        if (stopping_)
            return;
        // Unless the file was forgotten or asked for anew meanwhile.
        if (isWanted(request)) {
            wanted_.remove(request.path);
            readHeaders_.insert(request.path, header);
        }
        // Copied under the lock, so the handler can be replaced while this one runs. It runs on
        // the worker thread, even when the header was dropped, and may call `take`.
        const std::function<void()> onRead = onRead_;
        lock.unlock();
        if (onRead)
            onRead();
        lock.lock();
    }
}

} // namespace glimora
