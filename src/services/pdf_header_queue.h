#pragma once

#include "foundation/date.h"
#include "platform/pdf_helper_client.h"
#include "services/capture_header_info.h"

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace glimora {

// Reads PDF headers one after another on a thread of its own, through a PDF
// helper of its own with a shorter limit than renders get. A document that
// hangs QtPdf then costs this queue its limit, and never holds up the scan
// that asked: the scan lists the PDF without its header and takes the header
// on a later pass. A failed read (a crash or a hang past the limit) gives a
// header without sizes, which the scanner keeps like any other until the
// file's size or modification date changes, so it is not tried again.
class PdfHeaderQueue {
public:
    // Opening a healthy document takes milliseconds, even with the helper's
    // start on a busy machine.
    static constexpr std::chrono::milliseconds defaultTimeLimit{3000};

    // One version of one file.
    struct Request {
        QString path;
        Date modifiedAt;
        qint64 fileSize = 0;
        // The rest of the file's identity, stamped on the header read for it.
        quint64 inode = 0;
        qint64 changedSeconds = 0;
        quint32 changedNanoseconds = 0;
    };
    // Reads one header (on the queue's thread).
    using Read = std::function<CaptureHeaderInfo(const Request &request, PdfHelperClient &helper)>;

    PdfHeaderQueue(Read read, std::chrono::milliseconds timeLimit = defaultTimeLimit);
    // Stops at once: a document being read is abandoned, its helper killed.
    ~PdfHeaderQueue();

    PdfHeaderQueue(const PdfHeaderQueue &) = delete;
    PdfHeaderQueue &operator=(const PdfHeaderQueue &) = delete;

    // Queues a read unless this version of the file is queued, being read,
    // or read and not yet taken.
    void request(const Request &request);
    // The header read for exactly this version of the file, handed over
    // once; nothing while it is still to come.
    std::optional<CaptureHeaderInfo> take(const QString &path, Date modifiedAt, qint64 fileSize);
    // Forgets what is queued and what was read (another folder is scanned).
    void clear();

    // Called on the queue's thread after every header read.
    void setOnRead(std::function<void()> handler);
    // Finishes once nothing is queued or being read (tests, benchmarks).
    QFuture<void> idle();

private:
    void run();
    // Whether `request` is still the version of its file that is wanted.
    bool isWanted(const Request &request) const;

    Read read_;
    PdfHelperClient helper_;

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<Request> queue_;
    // The version wanted of every file queued or being read.
    QHash<QString, Request> wanted_;
    QHash<QString, CaptureHeaderInfo> readHeaders_;
    std::vector<QPromise<void>> idlePromises_;
    std::function<void()> onRead_;
    bool reading_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace glimora
