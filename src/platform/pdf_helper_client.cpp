/*
 * Sends requests to a fixed set of child processes and turns each reply payload into a page
 * description or an image. The public readers build a request; exchange() claims a free helper
 * under the mutex, talks to it with the mutex released, then takes the mutex again to hand the
 * helper back and wake a waiter. The busy flag reserves a helper's process for the claiming
 * thread, so stop() and shutDown() treat busy and idle helpers differently. Failures reach the
 * caller as an empty optional or a null image.
 */
#include "platform/pdf_helper_client.h"

#include "foundation/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace glimora {

using namespace PdfHelperProtocol;

namespace {

// Absolute, as the helper's working folder need not stay ours; in the
// file system's own bytes, as a name need not be valid UTF-8.
QByteArray encodedPath(const QString &path)
{
    // An empty path stays empty, and exchange() answers it with nothing before claiming a helper.
    if (path.isEmpty())
        return {};
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

} // namespace

PdfHelperClient &PdfHelperClient::shared()
{
    static auto *instance = new PdfHelperClient(Settings{QString(), defaultTimeLimit, 2});
    return *instance;
}

PdfHelperClient::PdfHelperClient()
    : PdfHelperClient(Settings{})
{
}

PdfHelperClient::PdfHelperClient(Settings settings)
    : settings_(std::move(settings))
{
    // A count of 0 or less still gives one helper; with none, exchange() would wait for a free one
    // until shutDown().
    for (int index = 0; index < std::max(settings_.helperCount, 1); ++index)
        helpers_.push_back(std::make_unique<Helper>());
}

QString PdfHelperClient::defaultHelperPath()
{
    const QString programFolder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString beside = QDir(programFolder).filePath(QLatin1String(helperFileName));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(GLIMORA_PDF_HELPER_BUILD_PATH);
}

void PdfHelperClient::setTimeLimit(std::chrono::milliseconds limit)
{
    std::lock_guard lock(mutex_);
    settings_.timeLimit = limit;
}

std::chrono::milliseconds PdfHelperClient::timeLimit() const
{
    std::lock_guard lock(mutex_);
    return settings_.timeLimit;
}

void PdfHelperClient::stop()
{
    std::lock_guard lock(mutex_);
    for (const auto &helper : helpers_) {
        // The process of a busy helper is in use by a thread inside exchange(), so it is only
        // marked here; that thread stops it when it hands the helper back.
        if (helper->busy)
            helper->stopWhenDone = true;
        else
            helper->process.stop();
    }
}

void PdfHelperClient::shutDown()
{
    std::lock_guard lock(mutex_);
    // Set under the mutex before the wake-up below, so that waiting callers find it in their
    // predicate and leave.
    shutDown_ = true;
    for (const auto &helper : helpers_) {
        if (helper->busy)
            helper->process.interrupt();
        else
            helper->process.stop();
    }
    // Each waiter has to give up, so one wake-up is not enough here, unlike in exchange(), where
    // one freed helper serves one waiter.
    helperFreed_.notify_all();
}

std::optional<FirstPage> PdfHelperClient::firstPage(const QString &path)
{
    const auto payload = exchange({Command::firstPage, encodedPath(path), 0, 0});
    if (!payload)
        return std::nullopt;
    return decodeFirstPage(*payload);
}

QImage PdfHelperClient::renderFirstPage(const QString &path, int targetWidth, double heightMultiple)
{
    // A width of 300 with a multiple of 1.5 allows 450 rows, or 540,000 pixel bytes. Working in
    // doubles keeps the product from overflowing an int, and the negated comparison below also
    // refuses a NaN. The 16 bytes held back cover the status and size fields in front of the
    // pixels.
    const double maximumHeight = std::trunc(double(targetWidth) * heightMultiple);
    // Refused here when the reply could not carry the image.
    if (targetWidth < 1 || !(maximumHeight >= 1) || double(targetWidth) * maximumHeight * 4 > maximumReplyBytes - 16)
        return {};
    const auto payload =
        exchange({Command::renderFirstPage, encodedPath(path), quint32(targetWidth), heightMultiple});
    if (!payload)
        return {};
    return decodeImage(*payload, targetWidth, int(maximumHeight));
}

std::optional<QByteArray> PdfHelperClient::exchange(const Request &request)
{
    if (request.path.isEmpty())
        return std::nullopt;
    const QByteArray payload = encodeRequest(request);
    if (quint32(payload.size()) > maximumRequestBytes)
        return std::nullopt;
    const QByteArray frame = framed(payload);

    // A free helper, preferably one already running.
    Helper *helper = nullptr;
    QString program;
    std::chrono::milliseconds limit{};
    {
        std::unique_lock lock(mutex_);
        helperFreed_.wait(lock, [this] {
            return shutDown_ || std::any_of(helpers_.cbegin(), helpers_.cend(), [](const auto &h) { return !h->busy; });
        });
        if (shutDown_)
            return std::nullopt;
        // The wait ended with a free helper and the mutex is still held, so the loop finds one.
        // The first free helper is a fallback: if helper 0 is free without a process and helper 1
        // is free and running, helper 1 is taken.
        for (const auto &candidate : helpers_) {
            if (!candidate->busy && (!helper || candidate->process.processId() > 0)) {
                helper = candidate.get();
                if (helper->process.processId() > 0)
                    break;
            }
        }
        helper->busy = true;
        program = settings_.helperPath.isEmpty() ? defaultHelperPath() : settings_.helperPath;
        limit = settings_.timeLimit;
    }

    // A helper that died while idle is replaced before this file is sent, so
    // that only a failure while reading this file costs it its result.
    bool sent = false;
    // A failed send gets one more attempt with the same frame; a helper that cannot be started
    // ends the loop at once.
    for (int attempt = 0; attempt < 2 && !sent; ++attempt) {
        if (!ensureStarted(*helper, program))
            break;
        sent = helper->process.send(frame, HelperProcess::Clock::now() + limit);
    }
    std::optional<QByteArray> reply;
    if (sent) {
        // The limit starts once the document is in the helper's hands.
        reply = helper->process.receive(maximumReplyBytes, HelperProcess::Clock::now() + limit);
        if (!reply)
            qCInfo(Log::metadata, "The PDF helper failed on %s and was stopped",
                   qUtf8Printable(QFileInfo(QFile::decodeName(request.path)).fileName()));
    }

    // Once a helper is claimed, each path has to come through here, or it would stay busy for
    // good. The process is stopped before busy is cleared, so that the next caller cannot claim it
    // halfway.
    std::lock_guard lock(mutex_);
    if (helper->stopWhenDone || shutDown_)
        helper->process.stop();
    helper->stopWhenDone = false;
    helper->busy = false;
    helperFreed_.notify_one();
    return reply;
}

bool PdfHelperClient::ensureStarted(Helper &helper, const QString &program)
{
    // Runs without the mutex, so the caller must have marked the helper busy first.
    if (helper.process.isRunning())
        return true;
    if (helper.process.start(program, {}))
        return true;
    // The flag is swapped atomically, so threads failing together still log this once per client.
    if (!reportedStartFailure_.exchange(true)) {
        qCCritical(Log::metadata, "The PDF helper %s could not be started; PDFs stay unread",
                   qUtf8Printable(program));
    }
    return false;
}

} // namespace glimora
