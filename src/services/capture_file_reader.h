#pragma once

#include "model/capture_file_inspection.h"

#include <memory>

namespace glimora {

// The capture-file readers as the scanners see them: by default the plain
// CaptureFileInspection operations; tests substitute a reader that counts
// or fails calls. Implementations must be callable from several threads at
// once: a scan reads the headers of many new files in parallel.
class CaptureFileReader {
public:
    virtual ~CaptureFileReader() = default;

    virtual HeaderTriple pdfHeader(const QString &path) const;
    virtual HeaderTriple imageHeader(const QString &path) const;
    virtual std::optional<WebAddress> readWhereFrom(const QString &path) const;
    virtual std::optional<QVariant> readMetadataAttribute(const QString &name, const QString &path) const;
    virtual std::optional<EmbeddedCaptureMetadata> embeddedMetadataIfSupported(const QString &path,
                                                                               CaptureFormat format) const;
    // What a scan reads of a new or changed file (the header triple, the
    // download source, the embedded metadata) from one open of the file;
    // PDF headers come from `pdfHelper`.
    virtual CaptureFileHeader captureHeader(const QString &path, CaptureFormat format,
                                            PdfHelperClient &pdfHelper) const;

    // The shared reader that goes to the files.
    static std::shared_ptr<const CaptureFileReader> standard();
};

} // namespace glimora
