/*
 * Turns requests and replies into payload bytes and back, and puts the length in front of a
 * payload. Encoders write through Writer and decoders read through Reader, so the two must keep
 * the same byte order and floating-point width, and each decoder must read its fields in the order
 * the encoder wrote them. A decoder gives no result for a payload that is cut short or has bytes
 * left over.
 */
#include "platform/pdf_helper_protocol.h"

#include <QColorSpace>
#include <QDataStream>
#include <QIODevice>
#include <cstring>

namespace glimora::PdfHelperProtocol {

namespace {

// Every field is little-endian; doubles are written as 64 bits.
struct Writer : QDataStream {
    explicit Writer(QByteArray &bytes)
        : QDataStream(&bytes, QIODevice::WriteOnly)
    {
        // QDataStream is big-endian by default, so this setting has to stay paired with the one in
        // Reader.
        setByteOrder(QDataStream::LittleEndian);
        setFloatingPointPrecision(QDataStream::DoublePrecision);
    }
};

struct Reader : QDataStream {
    explicit Reader(const QByteArray &bytes)
        : QDataStream(bytes)
    {
        setByteOrder(QDataStream::LittleEndian);
        setFloatingPointPrecision(QDataStream::DoublePrecision);
    }
};

// Reads the status byte; true when the reply carries a result.
bool isDone(QDataStream &stream)
{
    quint8 status = 0xFF;
    stream >> status;
    // The stream status counts as much as the byte: done is 0, and a failed read from an empty
    // payload must not pass for it.
    return stream.status() == QDataStream::Ok && status == quint8(Status::done);
}

// A QDataStream keeps its first error, so one check after the last field covers the reads before
// it.
bool readToEnd(const QDataStream &stream) { return stream.status() == QDataStream::Ok && stream.atEnd(); }

} // namespace

// A 9-byte payload becomes 13 bytes: 09 00 00 00, then the payload.
QByteArray framed(const QByteArray &payload)
{
    QByteArray frame;
    Writer(frame) << quint32(payload.size());
    return frame + payload;
}

// Reads four bytes from the header and applies no limit; the length still has to be checked before
// it is used to allocate.
quint32 frameLength(const char header[4])
{
    quint32 length = 0;
    Reader(QByteArray(header, frameHeaderBytes)) >> length;
    return length;
}

QByteArray encodeRequest(const Request &request)
{
    QByteArray payload;
    Writer stream(payload);
    // The path goes out as a 32-bit length and its bytes. For "/a" a firstPage request takes 1 + 4
    // + 2 = 7 bytes, and renderFirstPage adds 4 + 8 for 19.
    stream << quint8(request.command) << request.path;
    if (request.command == Command::renderFirstPage)
        stream << request.targetWidth << request.heightMultiple;
    return payload;
}

std::optional<Request> decodeRequest(const QByteArray &payload)
{
    Reader stream(payload);
    quint8 command = 0;
    Request request;
    stream >> command >> request.path;
    if (command == quint8(Command::firstPage)) {
        request.command = Command::firstPage;
    } else if (command == quint8(Command::renderFirstPage)) {
        request.command = Command::renderFirstPage;
        stream >> request.targetWidth >> request.heightMultiple;
    } else {
        return std::nullopt;
    }
    if (!readToEnd(stream) || request.path.isEmpty())
        return std::nullopt;
    return request;
}

QByteArray encodeNothing()
{
    QByteArray payload;
    Writer(payload) << quint8(Status::nothing);
    return payload;
}

QByteArray encodeFirstPage(const FirstPage &page)
{
    QByteArray payload;
    Writer(payload) << quint8(Status::done) << page.size.width() << page.size.height() << qint32(page.pageCount);
    return payload;
}

QByteArray encodeImage(const QImage &image)
{
    // Whatever format was rendered, the pixels leave as four bytes each. A null image is sent as 0
    // × 0, which decodeImage() refuses.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray payload;
    Writer stream(payload);
    stream << quint8(Status::done) << quint32(pixels.width()) << quint32(pixels.height());
    // The rows are appended behind the stream's back, so nothing more may be written through it
    // after this point.
    payload.reserve(payload.size() + rowBytes * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        payload.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    return payload;
}

std::optional<FirstPage> decodeFirstPage(const QByteArray &payload)
{
    Reader stream(payload);
    if (!isDone(stream))
        return std::nullopt;
    double width = 0;
    double height = 0;
    qint32 pageCount = 0;
    stream >> width >> height >> pageCount;
    if (!readToEnd(stream))
        return std::nullopt;
    return FirstPage{QSizeF(width, height), pageCount};
}

QImage decodeImage(const QByteArray &payload, int targetWidth, int maximumHeight)
{
    Reader stream(payload);
    if (!isDone(stream))
        return {};
    quint32 width = 0;
    quint32 height = 0;
    stream >> width >> height;
    // Matching the width to a positive int and capping the height keeps the casts to int below in
    // range. A negative maximum counts as 0 and refuses any height.
    if (stream.status() != QDataStream::Ok || targetWidth < 1 || width != quint32(targetWidth) || height < 1
        || height > quint32(std::max(maximumHeight, 0)))
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    // The offset is what the fields took, 1 + 4 + 4 = 9 bytes. A 2 × 3 image then needs 3 rows of
    // 8 bytes, 33 in all; checking this before allocating also keeps the row copies inside the
    // payload.
    const qsizetype offset = payload.size() - stream.device()->bytesAvailable();
    if (payload.size() - offset != rowBytes * qsizetype(height))
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setColorSpace(QColorSpace::SRgb);
    const char *source = payload.constData() + offset;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Copied as bytes, since the pixels start at an odd offset and cannot be read in place as
        // aligned QRgb values.
        std::memcpy(row, source + rowBytes * y, size_t(rowBytes));
        // RGB32 promises an opaque fourth byte; make it so whatever arrived.
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    return image;
}

} // namespace glimora::PdfHelperProtocol
