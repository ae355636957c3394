#include "platform/page_backed_image.h"

#include <QColorSpace>
#include <cstring>
#include <sys/mman.h>

namespace glimora {

namespace {

struct Pages {
    void *address = nullptr;
    size_t length = 0;
};

void unmapPages(void *info)
{
    auto *pages = static_cast<Pages *>(info);
    munmap(pages->address, pages->length);
    delete pages;
}

} // namespace

QImage pageBackedCopy(const QImage &image)
{
    if (image.isNull())
        return image;
    const qsizetype bytesPerLine = image.bytesPerLine();
    const size_t length = size_t(image.sizeInBytes());
    void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return image.copy();
    std::memcpy(address, image.constBits(), length);
    auto *pages = new Pages{address, length};
    QImage copy(static_cast<uchar *>(address), image.width(), image.height(), bytesPerLine, image.format(),
                &unmapPages, pages);
    if (copy.isNull()) {
        unmapPages(pages);
        return image.copy();
    }
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono
        || image.format() == QImage::Format_MonoLSB)
        copy.setColorTable(image.colorTable());
    copy.setColorSpace(image.colorSpace());
    copy.setDevicePixelRatio(image.devicePixelRatio());
    copy.setDotsPerMeterX(image.dotsPerMeterX());
    copy.setDotsPerMeterY(image.dotsPerMeterY());
    copy.setOffset(image.offset());
    for (const QString &key : image.textKeys())
        copy.setText(key, image.text(key));
    return copy;
}

} // namespace glimora
