#include "platform/page_backed_image.h"

#include <QColorSpace>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace glimora {

namespace {

using Clock = std::chrono::steady_clock;

struct Pages {
    void *address = nullptr;
    size_t length = 0;
};

struct SparePages {
    Pages pages;
    Clock::time_point freedAt;
};

// Mappings are made in whole pages; a thumbnail takes the pages of one a
// little larger and gives back the tail.
size_t pageSize()
{
    static const size_t size = size_t(sysconf(_SC_PAGESIZE));
    return size;
}
// Spares of a longer mapping than asked for are taken up to this much more.
constexpr size_t sparePagesSlackDivisor = 4;
constexpr auto spareLifetime = std::chrono::seconds(5);

size_t mappingLength(size_t bytes)
{
    const size_t step = pageSize();
    return (bytes + step - 1) / step * step;
}

// Pages just let go, kept a few seconds for the next copy. A fresh mapping
// costs a page fault per page on first touch, which on some machines (virtual
// ones above all) takes longer than decoding the thumbnail it holds; while a
// grid scrolls, thumbnails leave the caches as fast as new ones arrive.
class SparePagePool {
public:
    std::optional<Pages> take(size_t length)
    {
        std::vector<Pages> expired;
        std::optional<Pages> found;
        {
            std::lock_guard lock(mutex_);
            takeExpired(expired);
            auto best = spares_.end();
            for (auto spare = spares_.begin(); spare != spares_.end(); ++spare) {
                const size_t have = spare->pages.length;
                if (have >= length && have <= length + length / sparePagesSlackDivisor
                    && (best == spares_.end() || have < best->pages.length))
                    best = spare;
            }
            if (best != spares_.end()) {
                found = best->pages;
                keptBytes_ -= best->pages.length;
                spares_.erase(best);
            }
        }
        // A longer spare gives its tail back: the image holds no more pages
        // than the caches count for it.
        if (found && found->length > length) {
            expired.push_back({static_cast<char *>(found->address) + length, found->length - length});
            found->length = length;
        }
        unmapAll(expired);
        return found;
    }

    void give(Pages pages)
    {
        std::vector<Pages> expired;
        {
            std::lock_guard lock(mutex_);
            takeExpired(expired);
            if (keptBytes_ + pages.length <= sparePageBytes) {
                keptBytes_ += pages.length;
                spares_.push_back({pages, Clock::now()});
                pages = {};
            }
        }
        if (pages.address)
            expired.push_back(pages);
        unmapAll(expired);
    }

    void releaseAll()
    {
        std::vector<Pages> all;
        {
            std::lock_guard lock(mutex_);
            for (const SparePages &spare : spares_)
                all.push_back(spare.pages);
            spares_.clear();
            keptBytes_ = 0;
        }
        unmapAll(all);
    }

private:
    void takeExpired(std::vector<Pages> &expired)
    {
        const Clock::time_point oldest = Clock::now() - spareLifetime;
        std::erase_if(spares_, [&](const SparePages &spare) {
            if (spare.freedAt >= oldest)
                return false;
            expired.push_back(spare.pages);
            keptBytes_ -= spare.pages.length;
            return true;
        });
    }

    static void unmapAll(const std::vector<Pages> &pages)
    {
        for (const Pages &each : pages)
            munmap(each.address, each.length);
    }

    std::mutex mutex_;
    std::vector<SparePages> spares_;
    size_t keptBytes_ = 0;
};

SparePagePool &sparePages()
{
    static auto *pool = new SparePagePool; // outlives every image
    return *pool;
}

void givePagesBack(void *info)
{
    auto *pages = static_cast<Pages *>(info);
    sparePages().give(*pages);
    delete pages;
}

std::optional<Pages> mapPages(size_t bytes)
{
    const size_t length = mappingLength(bytes);
    if (std::optional<Pages> spare = sparePages().take(length))
        return spare;
    // Populated at once: one call faults every page in, far cheaper than a
    // fault per page during the copy.
    void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (address == MAP_FAILED)
        return std::nullopt;
    return Pages{address, length};
}

} // namespace

QImage pageBackedCopy(const QImage &image)
{
    if (image.isNull())
        return image;
    const qsizetype bytesPerLine = image.bytesPerLine();
    const size_t bytes = size_t(image.sizeInBytes());
    const std::optional<Pages> mapped = mapPages(bytes);
    if (!mapped)
        return image.copy();
    std::memcpy(mapped->address, image.constBits(), bytes);
    auto *pages = new Pages(*mapped);
    QImage copy(static_cast<uchar *>(pages->address), image.width(), image.height(), bytesPerLine, image.format(),
                &givePagesBack, pages);
    if (copy.isNull()) {
        givePagesBack(pages);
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

void releaseSparePages()
{
    sparePages().releaseAll();
}

} // namespace glimora
