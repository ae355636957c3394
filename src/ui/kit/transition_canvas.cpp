#include "ui/kit/transition_canvas.h"

#include <QMutex>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace glimora::TransitionCanvas {

namespace {

struct Buffer {
    std::unique_ptr<uchar[]> bytes;
    qsizetype size = 0;
};

// The memory of pictures let go, for the next ones, largest first. A
// picture may be let go on any thread that held a copy of it.
QMutex keptMutex;
std::vector<Buffer> kept;
bool preparing = false;

void keep(Buffer buffer)
{
    if (buffer.size > keptPictureBytes)
        return;
    const QMutexLocker lock(&keptMutex);
    kept.push_back(std::move(buffer));
    std::sort(kept.begin(), kept.end(), [](const Buffer &a, const Buffer &b) { return a.size > b.size; });
    if (kept.size() > size_t(keptPictures))
        kept.resize(size_t(keptPictures));
}

Buffer takeBuffer(qsizetype size)
{
    {
        const QMutexLocker lock(&keptMutex);
        // The smallest kept buffer that is large enough.
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            if (it->size >= size) {
                Buffer buffer = std::move(*it);
                kept.erase(std::next(it).base());
                return buffer;
            }
        }
    }
    // Filled by the picture itself: not cleared here first.
    return Buffer{std::make_unique_for_overwrite<uchar[]>(size_t(size)), size};
}

void giveBack(void *info)
{
    std::unique_ptr<Buffer> buffer(static_cast<Buffer *>(info));
    keep(std::move(*buffer));
}

qsizetype bytesFor(QSize pixels)
{
    return qsizetype(pixels.width()) * 4 * pixels.height();
}

} // namespace

QImage picture(QWidget *widget, qreal devicePixelRatio, bool withBackground)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const QSize pixels(int(std::ceil(widget->width() * ratio)), int(std::ceil(widget->height() * ratio)));
    if (pixels.isEmpty())
        return QImage();
    auto *buffer = new Buffer(takeBuffer(bytesFor(pixels)));
    QImage image(buffer->bytes.get(), pixels.width(), pixels.height(), pixels.width() * 4,
                 QImage::Format_ARGB32_Premultiplied, giveBack, buffer);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QWidget::RenderFlags flags = QWidget::DrawChildren;
    if (withBackground)
        flags |= QWidget::DrawWindowBackground;
    widget->render(&image, QPoint(), QRegion(), flags);
    return image;
}

void prepare(QSize pixels)
{
    const qsizetype size = bytesFor(pixels);
    if (pixels.isEmpty() || size > keptPictureBytes)
        return;
    int missing = keptPictures;
    {
        const QMutexLocker lock(&keptMutex);
        if (preparing)
            return;
        for (const Buffer &buffer : kept)
            missing -= buffer.size >= size ? 1 : 0;
        if (missing <= 0)
            return;
        preparing = true;
    }
    QThreadPool::globalInstance()->start([size, missing] {
        for (int index = 0; index < missing; ++index) {
            // Cleared here, its pages are in memory before a frame needs them.
            keep(Buffer{std::make_unique<uchar[]>(size_t(size)), size});
        }
        const QMutexLocker lock(&keptMutex);
        preparing = false;
    });
}

} // namespace glimora::TransitionCanvas
