#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QtGlobal>
#include <optional>

// What glimora and glimora-pdf-helper say to each other over the helper's
// standard input and output. Every message is a frame: a 32-bit
// little-endian payload length, then the payload. Payload fields are
// little-endian too; texts are length-prefixed bytes.
//
//   request  : u8 command, bytes path (the file name as the file system
//              spells it), then for renderFirstPage u32 target width and
//              f64 height multiple
//   reply    : u8 status (0 done, 1 the file gave nothing), then when done
//              firstPage       : f64 width, f64 height (points), i32 page count
//              renderFirstPage : u32 width, u32 height, width × height
//                                RGB32 pixels, row after row, no padding
//
// Both sides check every length against the limits below before they
// allocate: the helper's replies are no more trusted than the files it reads.
namespace glimora::PdfHelperProtocol {

// The executable's file name, installed next to glimora.
inline constexpr const char *helperFileName = "glimora-pdf-helper";

// A file name is at most PATH_MAX (4,096) bytes on Linux.
inline constexpr quint32 maximumRequestBytes = 64 * 1024;
// The largest thumbnail is 960 × 1,344 RGB32 pixels (5.2 MB).
inline constexpr quint32 maximumReplyBytes = 8 * 1024 * 1024;

// The address space the helper gives itself before it reads anything. The
// libraries it loads take about 90 MB and rendering a thumbnail adds some
// 25 MB; the rest is for a document's images, which QtPdf decodes at full
// size (a 2,880 × 60,000 full-page capture is 690 MB).
inline constexpr quint64 memoryLimitBytes = quint64(1536) * 1024 * 1024;

// Set to "1" in the helper's environment, this lets test files ask the
// helper to fail on purpose (see PdfHelperFault); without it the helper
// never looks for such requests.
inline constexpr const char *testFaultsVariable = "GLIMORA_PDF_HELPER_TEST_FAULTS";

enum class Command : quint8 { firstPage = 1, renderFirstPage = 2 };
enum class Status : quint8 { done = 0, nothing = 1 };

struct Request {
    Command command = Command::firstPage;
    QByteArray path;
    // renderFirstPage only.
    quint32 targetWidth = 0;
    double heightMultiple = 0;
};

// The first page as QtPdf reports it: the visible page box in points with
// the page's rotation applied, and the document's page count.
struct FirstPage {
    QSizeF size;
    int pageCount = 0;
};

// The payload with its length in front, ready to write.
QByteArray framed(const QByteArray &payload);
// The payload length announced by the first four bytes of a frame.
quint32 frameLength(const char header[4]);
inline constexpr int frameHeaderBytes = 4;

QByteArray encodeRequest(const Request &request);
std::optional<Request> decodeRequest(const QByteArray &payload);

QByteArray encodeNothing();
QByteArray encodeFirstPage(const FirstPage &page);
QByteArray encodeImage(const QImage &image);

// The reply's first page; nothing for a "nothing" reply or a malformed one.
std::optional<FirstPage> decodeFirstPage(const QByteArray &payload);
// The reply's image when it is exactly `targetWidth` wide, 1 to `maximumHeight`
// rows tall and its pixel bytes are exactly that many; a null image
// otherwise.
QImage decodeImage(const QByteArray &payload, int targetWidth, int maximumHeight);

} // namespace glimora::PdfHelperProtocol
