#include "ui/kit/panel_shadow.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/modal_panel.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace glimora {

namespace {

// One pass of a box blur along rows or columns of an 8-bit alpha image.
// Pixels beyond the edges count as transparent. Rows are walked through
// their raw bytes (scanLine() checks for sharing on every call), and the
// column pass keeps a running sum per column, so it too reads the image row
// by row.
void boxBlurPass(QImage &image, int radius, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar *const bits = image.bits();
    const int window = 2 * radius + 1;
    if (horizontal) {
        std::vector<int> source(width);
        for (int y = 0; y < height; ++y) {
            uchar *row = bits + y * stride;
            std::copy(row, row + width, source.begin());
            int sum = 0;
            for (int i = 0; i <= std::min(radius, width - 1); ++i)
                sum += source[i];
            for (int x = 0; x < width; ++x) {
                row[x] = uchar(sum / window);
                const int leaving = x - radius;
                const int entering = x + radius + 1;
                if (leaving >= 0)
                    sum -= source[leaving];
                if (entering < width)
                    sum += source[entering];
            }
        }
        return;
    }
    // The rows the window has yet to leave are read after their pixels were
    // blurred: the pass works from a copy.
    const std::vector<uchar> source(bits, bits + stride * height);
    const auto sourceRow = [&](int y) { return source.data() + y * stride; };
    std::vector<int> sums(width, 0);
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const uchar *row = sourceRow(y);
        for (int x = 0; x < width; ++x)
            sums[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        uchar *row = bits + y * stride;
        for (int x = 0; x < width; ++x)
            row[x] = uchar(sums[x] / window);
        const int leaving = y - radius;
        const int entering = y + radius + 1;
        if (leaving >= 0) {
            const uchar *left = sourceRow(leaving);
            for (int x = 0; x < width; ++x)
                sums[x] -= left[x];
        }
        if (entering < height) {
            const uchar *entered = sourceRow(entering);
            for (int x = 0; x < width; ++x)
                sums[x] += entered[x];
        }
    }
}

// Three box blurs approximate a Gaussian; a shadow radius r reads as a
// Gaussian of deviation r / 2. The half width of each box.
int blurBox()
{
    const qreal sigma = ModalPanel::shadowRadius / 2;
    return std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
}

// How far from the panel's edge a corner of the shadow reaches: the margin,
// the offset, the rounding (a continuous corner runs 1.6 radii along its
// edges) and the three boxes' reach, plus one.
int cornerSpan()
{
    return ModalPanel::shadowMargin + int(std::ceil(ModalPanel::shadowOffsetY))
           + int(std::ceil(1.6 * ModalPanel::cornerRadius)) + 3 * blurBox() + 1;
}

} // namespace

QImage blurredPanelShadowAlpha(QSize size)
{
    QImage alpha(size, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal margin = ModalPanel::shadowMargin;
        const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);
        painter.fillPath(continuousRoundedRect(card.translated(0, ModalPanel::shadowOffsetY), ModalPanel::cornerRadius),
                         QColor(0, 0, 0, int(std::lround(255 * ModalPanel::shadowOpacity))));
    }
    const int box = blurBox();
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(alpha, box, true);
        boxBlurPass(alpha, box, false);
    }
    return alpha;
}

QImage panelShadowAlpha(QSize size)
{
    const int span = cornerSpan();
    const int least = 2 * span + 1;
    if (size.width() < least || size.height() < least)
        return blurredPanelShadowAlpha(size);
    // GUI thread only, as the panels are.
    static const QImage corners = blurredPanelShadowAlpha(QSize(least, least));

    QImage alpha(size, QImage::Format_Alpha8);
    const int width = size.width();
    const int height = size.height();
    for (int y = 0; y < height; ++y) {
        const int from = y < span ? y : (y >= height - span ? y - (height - least) : span);
        const uchar *source = corners.constScanLine(from);
        uchar *row = alpha.scanLine(y);
        std::memcpy(row, source, std::size_t(span));
        std::memset(row + span, source[span], std::size_t(width - 2 * span));
        std::memcpy(row + width - span, source + span + 1, std::size_t(span));
    }
    return alpha;
}

} // namespace glimora
