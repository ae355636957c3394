#include "pdfhelper/pdf_first_page.h"

#include "services/thumbnail_geometry.h"

#include <QColorSpace>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <algorithm>
#include <limits>
#include <memory>
#include <unistd.h>

namespace glimora::PdfFirstPage {

namespace {

// A document loaded from its own copy of the descriptor (QFile closes it).
struct LoadedDocument {
    QFile file;
    QPdfDocument document;
};

std::unique_ptr<LoadedDocument> load(int fileDescriptor)
{
    // QtPdf starts its PDF library with the first document that exists and
    // shuts it down with the last; one document kept for the life of the
    // helper keeps it started, so that each request does not pay for both.
    static const QPdfDocument *const keepsLibraryStarted = new QPdfDocument;
    Q_UNUSED(keepsLibraryStarted);
    const int own = dup(fileDescriptor);
    if (own < 0)
        return nullptr;
    auto loaded = std::make_unique<LoadedDocument>();
    if (!loaded->file.open(own, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(own);
        return nullptr;
    }
    // A random-access device loads synchronously.
    loaded->document.load(&loaded->file);
    if (loaded->document.status() != QPdfDocument::Status::Ready
        || loaded->document.error() != QPdfDocument::Error::None || loaded->document.pageCount() < 1)
        return nullptr;
    return loaded;
}

} // namespace

std::optional<PdfHelperProtocol::FirstPage> read(int fileDescriptor)
{
    const auto loaded = load(fileDescriptor);
    if (!loaded)
        return std::nullopt;
    return PdfHelperProtocol::FirstPage{loaded->document.pagePointSize(0), loaded->document.pageCount()};
}

QImage render(int fileDescriptor, int targetWidth, double heightMultiple)
{
    const auto loaded = load(fileDescriptor);
    if (!loaded)
        return {};
    const auto layout =
        ThumbnailGeometry::pdfLayout(loaded->document.pagePointSize(0), targetWidth, heightMultiple);
    if (!layout)
        return {};

    // The whole page is laid out at T × Hs and only the top Hc rows are
    // rasterised.
    QPdfDocumentRenderOptions options;
    const qint64 scaledHeight = std::clamp<qint64>(layout->scaledHeight, 1, std::numeric_limits<int>::max());
    options.setScaledSize(QSize(layout->width, int(scaledHeight)));
    options.setScaledClipRect(QRect(0, 0, layout->width, layout->height));
    const QImage page = loaded->document.render(0, QSize(layout->width, layout->height), options);
    if (page.isNull())
        return {};

    QImage sheet(layout->width, layout->height, QImage::Format_RGB32);
    if (sheet.isNull())
        return {};
    sheet.setColorSpace(QColorSpace::SRgb);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), page);
    painter.end();
    return sheet;
}

} // namespace glimora::PdfFirstPage
