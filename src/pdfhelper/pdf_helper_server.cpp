#include "pdfhelper/pdf_helper_server.h"

#include "pdfhelper/pdf_first_page.h"
#include "pdfhelper/test_fault.h"
#include "services/thumbnail_geometry.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora {

using namespace PdfHelperProtocol;

namespace {

// Opens without blocking (a FIFO would wait for a writer for ever) and
// without following a link in the last component, and keeps regular files
// only, checked on the open descriptor. -1 otherwise.
int openRegularFile(const QByteArray &path)
{
    const int descriptor = open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// The render sizes a client may ask for: within the decoder's largest side,
// and small enough that the reply fits a frame.
bool isRenderableSize(quint32 targetWidth, double heightMultiple)
{
    if (targetWidth < 1 || targetWidth > quint32(ThumbnailGeometry::maxDecodedSide) || !std::isfinite(heightMultiple)
        || heightMultiple <= 0 || heightMultiple > 16)
        return false;
    const double rows = std::max(1.0, std::trunc(double(targetWidth) * heightMultiple));
    return double(targetWidth) * rows * 4 + 16 <= double(maximumReplyBytes);
}

// Repeats a blocking read or write, `transfer(done, left)`, until `size`
// bytes have moved; false at the end of the channel or on an error.
template <typename Transfer>
bool moveAll(size_t size, Transfer transfer)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t moved = transfer(done, size - done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += size_t(moved);
    }
    return true;
}

} // namespace

PdfHelperServer::PdfHelperServer(int channel, bool testFaults)
    : channel_(channel)
    , testFaults_(testFaults)
{
}

int PdfHelperServer::run()
{
    for (;;) {
        const auto payload = readFrame();
        // The client hung up (it exits or gave up on us), or broke the
        // framing: either way there is no one left to answer.
        if (!payload)
            return 0;
        const auto request = decodeRequest(*payload);
        const QByteArray reply = request ? answer(*request) : encodeNothing();
        if (!writeAll(framed(reply)))
            return 0;
    }
}

QByteArray PdfHelperServer::answer(const Request &request)
{
    if (request.command == Command::renderFirstPage && !isRenderableSize(request.targetWidth, request.heightMultiple))
        return encodeNothing();
    const int descriptor = openRegularFile(request.path);
    if (descriptor < 0)
        return encodeNothing();
    const QByteArray reply = answerFile(request, descriptor);
    close(descriptor);
    return reply;
}

QByteArray PdfHelperServer::answerFile(const Request &request, int descriptor)
{
    switch (testFaults_ ? requestedTestFault(descriptor) : TestFault::none) {
    case TestFault::none:
        break;
    case TestFault::crash:
        __builtin_trap();
    case TestFault::exhaustMemory:
        // Under the memory limit this fails, and the helper dies as QtPdf
        // does when it runs out of memory.
        if (void *block = std::malloc(memoryLimitBytes))
            std::free(block);
        else
            __builtin_trap();
        break;
    case TestFault::oversizedReply:
        return QByteArray(qsizetype(maximumReplyBytes) + 1, '\0');
    case TestFault::misSizedReply: {
        QImage wide(int(request.targetWidth) + 1, 1, QImage::Format_RGB32);
        wide.fill(Qt::white);
        return encodeImage(wide);
    }
    }

    if (request.command == Command::firstPage) {
        const auto page = PdfFirstPage::read(descriptor);
        return page ? encodeFirstPage(*page) : encodeNothing();
    }
    const QImage image = PdfFirstPage::render(descriptor, int(request.targetWidth), request.heightMultiple);
    return image.isNull() ? encodeNothing() : encodeImage(image);
}

std::optional<QByteArray> PdfHelperServer::readFrame()
{
    const auto readExactly = [this](char *buffer, size_t size) {
        return moveAll(size, [&](size_t done, size_t left) { return read(channel_, buffer + done, left); });
    };
    char header[frameHeaderBytes];
    if (!readExactly(header, sizeof header))
        return std::nullopt;
    const quint32 length = frameLength(header);
    if (length > maximumRequestBytes)
        return std::nullopt;
    QByteArray payload(qsizetype(length), Qt::Uninitialized);
    if (!readExactly(payload.data(), length))
        return std::nullopt;
    return payload;
}

bool PdfHelperServer::writeAll(const QByteArray &bytes)
{
    return moveAll(size_t(bytes.size()),
                   [&](size_t done, size_t left) { return write(channel_, bytes.constData() + done, left); });
}

} // namespace glimora
