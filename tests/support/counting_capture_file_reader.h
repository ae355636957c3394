#pragma once

#include "services/capture_file_reader.h"

#include <QMutex>
#include <QStringList>
#include <atomic>
#include <functional>

namespace glimora::test {

// The real readers, counted: every call is recorded with the file it was
// for, so tests can tell which files a scan opened. `beforeRead`, when set,
// runs on the scanner's thread before each header read (to block it or to
// cancel the scan at a chosen file).
class CountingCaptureFileReader : public CaptureFileReader {
public:
    HeaderTriple pdfHeader(const QString &path) const override
    {
        note(path);
        return CaptureFileReader::pdfHeader(path);
    }
    HeaderTriple imageHeader(const QString &path) const override
    {
        note(path);
        return CaptureFileReader::imageHeader(path);
    }
    CaptureFileHeader captureHeader(const QString &path, CaptureFormat format,
                                    PdfHelperClient &pdfHelper) const override
    {
        note(path);
        return CaptureFileReader::captureHeader(path, format, pdfHelper);
    }
    std::optional<WebAddress> readWhereFrom(const QString &path) const override
    {
        ++otherReads;
        return CaptureFileReader::readWhereFrom(path);
    }
    std::optional<QVariant> readMetadataAttribute(const QString &name, const QString &path) const override
    {
        ++attributeReads;
        return CaptureFileReader::readMetadataAttribute(name, path);
    }
    std::optional<EmbeddedCaptureMetadata> embeddedMetadataIfSupported(const QString &path,
                                                                       CaptureFormat format) const override
    {
        ++otherReads;
        return CaptureFileReader::embeddedMetadataIfSupported(path, format);
    }

    // Paths whose header was read, in order; and clears the record.
    QStringList takeHeaderReads() const
    {
        QMutexLocker lock(&mutex_);
        return std::exchange(headerReads_, {});
    }
    int headerReadCount() const
    {
        QMutexLocker lock(&mutex_);
        return int(headerReads_.size());
    }

    std::function<void(const QString &path)> beforeRead;
    mutable std::atomic<int> otherReads{0};
    mutable std::atomic<int> attributeReads{0};

private:
    void note(const QString &path) const
    {
        if (beforeRead)
            beforeRead(path);
        QMutexLocker lock(&mutex_);
        headerReads_.append(path);
    }

    mutable QMutex mutex_;
    mutable QStringList headerReads_;
};

} // namespace glimora::test
