#include "platform/pdf_helper_client.h"

#include "foundation/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace glimora {

using namespace PdfHelperProtocol;

namespace {

// Absolute, as the helper's working folder need not stay ours; in the
// file system's own bytes, as a name need not be valid UTF-8.
QByteArray encodedPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

} // namespace

PdfHelperClient &PdfHelperClient::shared()
{
    static auto *instance = new PdfHelperClient;
    return *instance;
}

PdfHelperClient::PdfHelperClient()
    : PdfHelperClient(Settings{})
{
}

PdfHelperClient::PdfHelperClient(Settings settings)
    : settings_(std::move(settings))
{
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
    process_.stop();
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

    std::lock_guard lock(mutex_);
    // A helper that died while idle is replaced before this file is sent, so
    // that only a failure while reading this file costs it its result.
    bool sent = false;
    for (int attempt = 0; attempt < 2 && !sent; ++attempt) {
        if (!ensureStarted())
            return std::nullopt;
        sent = process_.send(frame, HelperProcess::Clock::now() + settings_.timeLimit);
    }
    if (!sent)
        return std::nullopt;
    // The limit starts once the document is in the helper's hands.
    auto reply = process_.receive(maximumReplyBytes, HelperProcess::Clock::now() + settings_.timeLimit);
    if (!reply)
        qCInfo(Log::metadata, "The PDF helper failed on %s and was stopped",
               qUtf8Printable(QFileInfo(QFile::decodeName(request.path)).fileName()));
    return reply;
}

bool PdfHelperClient::ensureStarted()
{
    if (process_.isRunning())
        return true;
    const QString program = settings_.helperPath.isEmpty() ? defaultHelperPath() : settings_.helperPath;
    if (process_.start(program, {}))
        return true;
    if (!reportedStartFailure_) {
        reportedStartFailure_ = true;
        qCCritical(Log::metadata, "The PDF helper %s could not be started; PDFs stay unread",
                   qUtf8Printable(program));
    }
    return false;
}

} // namespace glimora
