#pragma once

#include "platform/helper_process.h"
#include "platform/pdf_helper_protocol.h"

#include <QImage>
#include <QString>
#include <chrono>
#include <mutex>
#include <optional>

namespace glimora {

// QtPdf crashes on some damaged files and loops for ever on others (a page
// tree that lists itself), so PDFs are only ever opened in
// glimora-pdf-helper, a child process of ours. This is its one client per
// process: it starts the helper on the first request and keeps it for the
// next ones, gives every document a time limit, and serialises callers from
// any thread. When the helper crashes, hangs past the limit or misbehaves,
// it is killed, that one file gets no result, and the next request starts
// a fresh helper; the helper itself runs under a memory limit.
class PdfHelperClient {
public:
    // Reading one document: opening it and answering, or rendering its first
    // page. A healthy page takes milliseconds; past this it is given up.
    static constexpr std::chrono::milliseconds defaultTimeLimit{10000};

    struct Settings {
        // The helper executable; empty means defaultHelperPath().
        QString helperPath;
        std::chrono::milliseconds timeLimit = defaultTimeLimit;
    };

    // The process-wide client. Never destroyed, so that work still running
    // at exit can call it; the helper ends when this process does.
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

    // Ends the helper; the next request starts a new one (which then sees
    // this process's current environment).
    void stop();

    // The helper next to the running program, else the one in this build's
    // bin folder (test and benchmark programs live beside that folder).
    static QString defaultHelperPath();

private:
    // One request and its reply's payload; nothing when the helper could not
    // be started, crashed, hung, or replied out of bounds.
    std::optional<QByteArray> exchange(const PdfHelperProtocol::Request &request);
    bool ensureStarted();

    mutable std::mutex mutex_;
    Settings settings_;
    HelperProcess process_;
    bool reportedStartFailure_ = false;
};

} // namespace glimora
