#pragma once

#include "model/capture_format.h"
#include "model/embedded_capture_metadata.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <optional>

namespace glimora {

class PdfHelperClient;

// What a header reader learned of a file: pixels for images (no page count),
// points of the first page for PDFs (all three present or all absent).
struct HeaderTriple {
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<int> pageCount;

    friend bool operator==(const HeaderTriple &, const HeaderTriple &) = default;
};

// Everything a scan reads of one new or changed capture file.
struct CaptureFileHeader {
    HeaderTriple triple;
    std::optional<WebAddress> downloadedFrom;
    std::optional<EmbeddedCaptureMetadata> embedded;
};

// The capture-file readers both scanners use on a new or changed file. Every
// operation is a plain, synchronous function of a file path: no state, no
// exceptions, no logging. Files are opened through CaptureFile, so a FIFO,
// a device or a symbolic link in a capture's place is never read and never
// blocks. Every failure (a missing, unreadable or irregular file, a short
// read, a damaged chunk, an attribute that does not parse, a rejected JSON
// document) is an absent result; the capture simply lacks that detail.
namespace CaptureFileInspection {

// Extended attributes are read under "com.apple.metadata:" + key, with
// values of 1 to 63,999 bytes.
inline constexpr const char *metadataAttributePrefix = "com.apple.metadata:";
inline constexpr qsizetype maximumAttributeSize = 63999;
// The download-source attribute that browsers on Linux set, plain text.
inline constexpr const char *originURLAttribute = "xdg.origin.url";

// The embedded metadata of a PNG or JPEG; PDFs are never opened.
std::optional<EmbeddedCaptureMetadata> embeddedMetadataIfSupported(const QString &path, CaptureFormat format);
// Sniffs the first bytes (not the name) and walks the PNG or JPEG carrier.
std::optional<EmbeddedCaptureMetadata> readEmbeddedMetadata(const QString &path);
// The two carrier walks over an open, seekable file.
std::optional<EmbeddedCaptureMetadata> readPNGMetadata(QIODevice &file);
std::optional<EmbeddedCaptureMetadata> readJPEGMetadata(QIODevice &file);

// The first http(s) address of "kMDItemWhereFroms" (a list of texts), else
// the freedesktop origin URL attribute.
std::optional<WebAddress> readWhereFrom(const QString &path);
// The property-list value of "com.apple.metadata:" + name.
std::optional<QVariant> readMetadataAttribute(const QString &name, const QString &path);
// True when the text parses as a URL whose scheme is written exactly "http"
// or "https" (QUrl lower-cases schemes, so the raw text is examined).
bool isWebURL(const QString &urlText);

// Page count and first-page size in points (rotated quarter turns swap the
// sides), rounded half away from zero; every size within the signed 64-bit
// range is given, a larger or non-finite one makes the triple absent. Read by
// the PDF helper process: a file that crashes it or outlasts its time limit
// gives the all-absent triple.
HeaderTriple pdfHeader(const QString &path);
// Pixel size from the image header, after orientation: the EXIF
// orientations 5 to 8 swap width and height. The image is never decoded;
// only PNG and JPEG content is read (ImageContentFormat).
HeaderTriple imageHeader(const QString &path);

// The header triple, download source and embedded metadata of one capture
// file, exactly as the separate readers above give them, from one open of
// the file: one read of its head, which the PNG chunk and JPEG segment walks
// parse in place (reading on only where a walk goes past it), and the
// attributes read from the open descriptor. A PDF's header comes from
// `pdfHelper`, so that several scanning threads can each have their own.
CaptureFileHeader readCaptureHeader(const QString &path, CaptureFormat format, PdfHelperClient &pdfHelper);
// The PDF header as `pdfHeader` reads it, through the given helper.
HeaderTriple pdfHeader(const QString &path, PdfHelperClient &pdfHelper);

} // namespace CaptureFileInspection
} // namespace glimora
