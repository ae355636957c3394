/*
 * Gives callers an object through which to read capture files: each reading method passes its
 * arguments unchanged to the CaptureFileInspection function that does the work and returns its
 * result as is. A change to how files are read therefore belongs there, not here.
 */
#include "services/capture_file_reader.h"

namespace glimora {

HeaderTriple CaptureFileReader::pdfHeader(const QString &path) const
{
    return CaptureFileInspection::pdfHeader(path);
}

HeaderTriple CaptureFileReader::imageHeader(const QString &path) const
{
    return CaptureFileInspection::imageHeader(path);
}

std::optional<WebAddress> CaptureFileReader::readWhereFrom(const QString &path) const
{
    return CaptureFileInspection::readWhereFrom(path);
}

std::optional<QVariant> CaptureFileReader::readMetadataAttribute(const QString &name, const QString &path) const
{
    return CaptureFileInspection::readMetadataAttribute(name, path);
}

std::optional<EmbeddedCaptureMetadata> CaptureFileReader::embeddedMetadataIfSupported(const QString &path,
                                                                                      CaptureFormat format) const
{
    return CaptureFileInspection::embeddedMetadataIfSupported(path, format);
}

CaptureFileHeader CaptureFileReader::captureHeader(const QString &path, CaptureFormat format,
                                                   PdfHelperClient &pdfHelper) const
{
    return CaptureFileInspection::readCaptureHeader(path, format, pdfHelper);
}

std::shared_ptr<const CaptureFileReader> CaptureFileReader::standard()
{
    // Made on the first call and shared by all callers; initialization of a local static is
    // thread-safe, and the pointer to const keeps callers from changing the common instance.
    static const auto reader = std::make_shared<const CaptureFileReader>();
    return reader;
}

} // namespace glimora
