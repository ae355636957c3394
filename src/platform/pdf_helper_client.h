#pragma once

#include "platform/helper_process.h"
#include "platform/pdf_helper_protocol.h"

#include <QImage>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace glimora {

// QtPdf crashes on some damaged files and loops for ever on others (a page
// tree that lists itself), so PDFs are only ever opened in
// glimora-pdf-helper, a child process of ours. A client starts a helper on
// the first request and keeps it for the next ones, gives every document a
// time limit, and takes callers from any thread: up to `helperCount`
// documents at once, each in a helper of its own, the rest waiting for a free
// one. When a helper crashes, hangs past the limit or misbehaves, it is
// killed, that one file gets no result, and the next request starts a fresh
// helper; the helper itself runs under a memory limit.
class PdfHelperClient {
public:
    // Reading one document: opening it and answering, or rendering its first
    // page. A healthy page takes milliseconds; past this it is given up.
    static constexpr std::chrono::milliseconds defaultTimeLimit{5000};

    struct Settings {
        // The helper executable; empty means defaultHelperPath().
        QString helperPath;
        std::chrono::milliseconds timeLimit = defaultTimeLimit;
        // Documents read at once, each by a helper of its own (started on
        // demand), so that one a helper hangs on holds up no other.
        int helperCount = 1;
    };

    // The process-wide client (thumbnails and inspection), with two helpers.
    // Never destroyed, so that work still running at exit can call it; the
    // helpers end when this process does.
    static PdfHelperClient &shared();

    PdfHelperClient();
    explicit PdfHelperClient(Settings settings);

    PdfHelperClient(const PdfHelperClient &) = delete;
    PdfHelperClient &operator=(const PdfHelperClient &) = delete;

    // The first page's visible box in points (rotation applied) and the
    // page count; nothing when the file is not a readable PDF, is not a
    // regular file, or the helper fails on it.
    std::optional<PdfHelperProtocol::FirstPage> firstPage(const QString &path);

    // The top of the first page, exactly `targetWidth` pixels wide and at
    // most trunc(targetWidth × heightMultiple) rows, on opaque white (RGB32,
    // sRGB); a null image when there is none.
    QImage renderFirstPage(const QString &path, int targetWidth, double heightMultiple);

    void setTimeLimit(std::chrono::milliseconds limit);
    std::chrono::milliseconds timeLimit() const;

    // Ends the helpers, a busy one once its document is done; the next
    // request starts a new one (which then sees this process's current
    // environment).
    void stop();
    // Ends every helper at once, even in the middle of a document, and
    // answers every later request with nothing (owners being destroyed).
    void shutDown();

    // The helper next to the running program, else the one in this build's
    // bin folder (test and benchmark programs live beside that folder).
    static QString defaultHelperPath();

private:
    // One request and its reply's payload; nothing when the helper could not
    // be started, crashed, hung, or replied out of bounds.
    std::optional<QByteArray> exchange(const PdfHelperProtocol::Request &request);
    struct Helper {
        HelperProcess process;
        bool busy = false;
        bool stopWhenDone = false;
    };
    bool ensureStarted(Helper &helper, const QString &program);

    mutable std::mutex mutex_;
    std::condition_variable helperFreed_;
    Settings settings_;
    std::vector<std::unique_ptr<Helper>> helpers_;
    bool shutDown_ = false;
    std::atomic<bool> reportedStartFailure_{false};
};

} // namespace glimora
