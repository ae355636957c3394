#pragma once

#include <QImage>
#include <QRgb>
#include <memory>
#include <span>
#include <vector>

namespace glimora {

// The pixels of a coverage mask (its alpha) that need mixing, as runs along
// its rows: a rounded shape's mask leaves most pixels wholly in or wholly
// out, and only the few along its edges need visiting pixel by pixel. Found
// once per mask and kept while masks are reused (they come from the shared
// layer caches). Finding runs is safe on any thread; keeping them (of(),
// keep()) is for the GUI thread only.
class MaskRuns {
public:
    enum class Pixels {
        covered, // any coverage at all
        partial, // less than full coverage, none included
    };

    struct Run {
        int from, to; // [from, to) in the row
    };

    MaskRuns(const QImage &mask, Pixels pixels);

    // The runs of `mask`, kept for the mask's identity.
    static const MaskRuns &of(const QImage &mask, Pixels pixels);
    // Keeps `runs`, found elsewhere (on a worker) for `mask`, for of().
    static void keep(const QImage &mask, Pixels pixels, std::shared_ptr<const MaskRuns> runs);

    int rows() const { return int(starts_.size()) - 1; }
    std::span<const Run> row(int y) const
    {
        const std::size_t at = std::size_t(y);
        return std::span<const Run>(runs_.data() + starts_[at], starts_[at + 1] - starts_[at]);
    }
    // The pixels in all runs.
    std::size_t pixelCount() const { return pixelCount_; }

private:
    std::vector<std::size_t> starts_;
    std::vector<Run> runs_;
    std::size_t pixelCount_ = 0;
};

// `over` mixed into `under` by `amount` of 255, channel by channel: what
// drawing `over` through a clip of that coverage leaves.
inline QRgb mixedByCoverage(QRgb over, QRgb under, int amount)
{
    const auto mix = [amount](int a, int b) { return (a * amount + b * (255 - amount) + 127) / 255; };
    return qRgba(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)),
                 mix(qAlpha(over), qAlpha(under)));
}

} // namespace glimora
