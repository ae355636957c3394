#include "ui/kit/mask_runs.h"

#include <QHash>
#include <memory>

namespace glimora {

MaskRuns::MaskRuns(const QImage &mask, Pixels pixels)
{
    const auto wanted = [pixels](int alpha) { return pixels == Pixels::covered ? alpha != 0 : alpha != 255; };
    starts_.reserve(std::size_t(mask.height()) + 1);
    for (int y = 0; y < mask.height(); ++y) {
        starts_.push_back(runs_.size());
        const auto *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < mask.width();) {
            if (!wanted(qAlpha(row[x]))) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < mask.width() && wanted(qAlpha(row[x])))
                ++x;
            runs_.push_back({ from, x });
            pixelCount_ += std::size_t(x - from);
        }
    }
    starts_.push_back(runs_.size());
}

const MaskRuns &MaskRuns::of(const QImage &mask, Pixels pixels)
{
    // By the mask's identity, which a changed or new mask does not share.
    static QHash<std::pair<qint64, int>, std::shared_ptr<const MaskRuns>> kept;
    constexpr qsizetype keptLimit = 256;
    const std::pair<qint64, int> key{ mask.cacheKey(), int(pixels) };
    if (const auto found = kept.constFind(key); found != kept.cend())
        return **found;
    if (kept.size() >= keptLimit)
        kept.clear();
    return **kept.insert(key, std::make_shared<const MaskRuns>(mask, pixels));
}

} // namespace glimora
