#include "platform/openable_file.h"

#include "platform/capture_file.h"

#include <QFileInfo>

namespace glimora {

namespace {

bool hasCaptureExtension(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QLatin1String("png") || extension == QLatin1String("jpg") ||
           extension == QLatin1String("jpeg") || extension == QLatin1String("pdf");
}

// The first bytes of the three capture formats: the whole PNG signature, a
// JPEG start of image followed by a marker, the PDF header at the very start.
bool startsLikeCapture(QByteArrayView head)
{
    static constexpr unsigned char png[] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A };
    static constexpr unsigned char jpeg[] = { 0xFF, 0xD8, 0xFF };
    return head.startsWith(QByteArrayView(png, sizeof png)) || head.startsWith(QByteArrayView(jpeg, sizeof jpeg)) ||
           head.startsWith(QByteArrayView("%PDF-"));
}

} // namespace

OpenableFile checkOpenableFile(const QString &path)
{
    if (!hasCaptureExtension(path))
        return OpenableFile::notCaptureContent;
    // Not following a link in the last component, and not waiting on a FIFO.
    const std::unique_ptr<CaptureFile> file = CaptureFile::open(path);
    if (!file)
        return OpenableFile::notRegularFile;
    return startsLikeCapture(file->head()) ? OpenableFile::openable : OpenableFile::notCaptureContent;
}

} // namespace glimora
