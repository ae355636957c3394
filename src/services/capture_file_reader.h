#pragma once

#include "model/capture_file_inspection.h"

#include <memory>

namespace glimora {

// The capture-file readers as the scanners see them: by default the plain
// CaptureFileInspection operations; tests substitute a reader that counts
// or fails calls. Implementations must be callable from any one thread.
class CaptureFileReader {
public:
    virtual ~CaptureFileReader() = default;

    virtual HeaderTriple pdfHeader(const QString &path) const;
    virtual HeaderTriple imageHeader(const QString &path) const;
    virtual std::optional<QUrl> readWhereFrom(const QString &path) const;
    virtual std::optional<QVariant> readMetadataAttribute(const QString &name, const QString &path) const;
    virtual std::optional<EmbeddedCaptureMetadata> embeddedMetadataIfSupported(const QString &path,
                                                                               CaptureFormat format) const;

    // The shared reader that goes to the files.
    static std::shared_ptr<const CaptureFileReader> standard();
};

} // namespace glimora
