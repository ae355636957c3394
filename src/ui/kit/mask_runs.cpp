/*
 * Scans a mask once into runs held in one flat list, with starts_ marking where each row begins.
 * Results are kept in a table by the image's cache key and the kind of pixels, filled by of() on
 * demand or by keep() in advance.
 */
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
        // Alphas 0, 128, 255, 255, 0 give the run [1, 4) for covered, and [0, 2) and [4, 5) for
        // partial. Pixels are read as QRgb, so the mask must have a 32-bit format.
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
    // The closing entry lets row() find the end of the last row as it does for the others; an
    // empty mask has just this one, so rows() is 0.
    starts_.push_back(runs_.size());
}

namespace {

// By the mask's identity, which a changed or new mask does not share.
using KeptRuns = QHash<std::pair<qint64, int>, std::shared_ptr<const MaskRuns>>;

KeptRuns &keptRuns()
{
    static KeptRuns kept;
    return kept;
}

const MaskRuns &keepRuns(const QImage &mask, MaskRuns::Pixels pixels, std::shared_ptr<const MaskRuns> runs)
{
    constexpr qsizetype keptLimit = 256;
    KeptRuns &kept = keptRuns();
    // Clearing the table ends the runs it alone owns, so a reference from of() must not be held
    // across later calls to of() or keep().
    if (kept.size() >= keptLimit)
        kept.clear();
    return **kept.insert({ mask.cacheKey(), int(pixels) }, std::move(runs));
}

} // namespace

const MaskRuns &MaskRuns::of(const QImage &mask, Pixels pixels)
{
    const KeptRuns &runs = keptRuns();
    if (const auto found = runs.constFind({ mask.cacheKey(), int(pixels) }); found != runs.cend())
        return **found;
    return keepRuns(mask, pixels, std::make_shared<const MaskRuns>(mask, pixels));
}

void MaskRuns::keep(const QImage &mask, Pixels pixels, std::shared_ptr<const MaskRuns> runs)
{
    if (!keptRuns().contains({ mask.cacheKey(), int(pixels) }))
        keepRuns(mask, pixels, std::move(runs));
}

} // namespace glimora
