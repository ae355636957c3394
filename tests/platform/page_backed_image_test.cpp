#include "platform/page_backed_image.h"

#include <QColorSpace>
#include <QPainter>
#include <algorithm>
#include <vector>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace glimora;

namespace {

// Whether the page holding `address` is mapped in this process.
bool isMapped(const void *address)
{
    const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
    auto *page = reinterpret_cast<void *>(reinterpret_cast<quintptr>(address) & ~(pageSize - 1));
    unsigned char resident = 0;
    return mincore(page, 1, &resident) == 0 || errno != ENOMEM;
}

QImage sample(QImage::Format format, QSize size)
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(1, 2), size / 2), QColor(10, 200, 30, 128));
    painter.end();
    image.setColorSpace(QColorSpace::DisplayP3);
    image.setDevicePixelRatio(2);
    image.setDotsPerMeterX(5000);
    image.setDotsPerMeterY(6000);
    image.setText(QStringLiteral("Source"), QStringLiteral("test"));
    return image;
}

TEST(PageBackedImage, CopiesPixelsAndEveryPropertyThatChangesHowTheImageIsDrawn)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        // Odd widths leave padding at the end of each row.
        for (const QSize size : {QSize(1, 1), QSize(37, 5), QSize(560, 351)}) {
            const QImage original = sample(format, size);
            const QImage copy = pageBackedCopy(original);
            EXPECT_EQ(copy, original) << int(format) << " " << size.width();
            EXPECT_EQ(copy.format(), original.format());
            EXPECT_EQ(copy.bytesPerLine(), original.bytesPerLine());
            EXPECT_EQ(copy.colorSpace(), original.colorSpace());
            EXPECT_EQ(copy.devicePixelRatio(), 2);
            EXPECT_EQ(copy.dotsPerMeterX(), 5000);
            EXPECT_EQ(copy.dotsPerMeterY(), 6000);
            EXPECT_EQ(copy.text(QStringLiteral("Source")), QStringLiteral("test"));
            EXPECT_NE(copy.constBits(), original.constBits());
        }
    }
    EXPECT_TRUE(pageBackedCopy(QImage()).isNull());
}

TEST(PageBackedImage, KeepsPagesLetGoForTheNextCopyAndGivesTheRestBack)
{
    releaseSparePages();
    const uchar *pixels = nullptr;
    {
        QImage copy = pageBackedCopy(sample(QImage::Format_RGB32, QSize(560, 560)));
        pixels = copy.constBits();
        ASSERT_TRUE(isMapped(pixels));
        const QImage shared = copy;
        copy = QImage();
        // Still drawn from by the copy that remains.
        EXPECT_TRUE(isMapped(pixels));
        EXPECT_EQ(shared.constBits(), pixels);
    }
    // The next copy of about that size takes the same pages, with its own
    // pixels, and gives back the pages it does not need.
    const QImage next = sample(QImage::Format_ARGB32_Premultiplied, QSize(560, 540));
    const QImage reused = pageBackedCopy(next);
    EXPECT_EQ(reused.constBits(), pixels);
    EXPECT_EQ(reused, next);
    EXPECT_FALSE(isMapped(pixels + 560 * 560 * 4 - 1)) << "the spare's last page is given back";

    // What is kept is bounded: of 40 MiB let go, the pages beyond the bound
    // go back at once, and the rest when asked.
    std::vector<const uchar *> starts;
    {
        std::vector<QImage> images;
        for (int i = 0; i < 40; ++i) {
            images.push_back(pageBackedCopy(sample(QImage::Format_RGB32, QSize(512, 512))));
            starts.push_back(images.back().constBits());
        }
    }
    const auto stillMapped = [&] { return std::count_if(starts.begin(), starts.end(), isMapped); };
    EXPECT_LE(stillMapped() * 1024 * 1024, qsizetype(sparePageBytes));
    EXPECT_GT(stillMapped(), 0);
    releaseSparePages();
    EXPECT_EQ(stillMapped(), 0);
}

} // namespace
