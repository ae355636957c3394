#include "ui/kit/modal_panel.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/rounded_rect_picture_cache.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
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
// Gaussian of deviation r / 2.
void gaussianBlurAlpha(QImage &image, qreal radius)
{
    const qreal sigma = radius / 2;
    const int box = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(image, box, true);
        boxBlurPass(image, box, false);
    }
}

// The card's border, laid over the content so that content reaching the
// edge never covers it. It takes no input.
class CardBorder : public QWidget {
public:
    explicit CardBorder(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintContinuousRoundedRect(painter, QRectF(rect()), ModalPanel::cornerRadius, Qt::transparent,
                                   Palette::panelBorder().resolved(Palette::appearanceOf(palette())),
                                   ModalPanel::borderWidth);
    }
};

} // namespace

ModalPanel::ModalPanel(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , content_(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin);
    layout->setSpacing(0);
    layout->addWidget(content_);
    border_ = new CardBorder(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRectF ModalPanel::cardRect() const
{
    return QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
}

const QImage &ModalPanel::shadow()
{
    const QSize size = rect().size();
    // A sheet switches between two sizes as a row comes and goes (the
    // progress of its work): the shadows of both stay, so neither is
    // blurred again.
    const auto kept = std::find_if(shadows_.begin(), shadows_.end(), [&](const QImage &shadow) { return shadow.size() == size; });
    if (kept != shadows_.end()) {
        std::rotate(shadows_.begin(), kept, kept + 1);
        return shadows_.front();
    }
    // Drawn once per size, blurred on the alpha channel and kept.
    QImage alpha(size, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(cardRect().translated(0, shadowOffsetY), cornerRadius),
                         QColor(0, 0, 0, int(std::lround(255 * shadowOpacity))));
    }
    gaussianBlurAlpha(alpha, shadowRadius);
    if (shadows_.size() == keptShadows)
        shadows_.pop_back();
    shadows_.insert(shadows_.begin(), std::move(alpha));
    return shadows_.front();
}

void ModalPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(0, 0), shadow());
    paintContinuousRoundedRect(painter, cardRect(), cornerRadius, cardFill());
}

QColor ModalPanel::cardFill() const
{
    return Palette::panelBackground().resolved(Palette::appearanceOf(palette()));
}

void ModalPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimised window comes back as it was.
    if (event->spontaneous())
        return;
    // A modal's panel is made for one presentation and hidden when it goes:
    // its shadow and the picture of its card, which no other view draws at
    // its size, are not needed again.
    shadows_.clear();
    RoundedRectPictureCache::forget(cardRect().size(), cornerRadius, cardFill());
}

void ModalPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    border_->setGeometry(cardRect().toRect());
    border_->raise();
    // Content reaching the corners is cut by the rounding; the mask's steps
    // lie under the border.
    const QSize contentSize = content_->size();
    const QPainterPath outline = continuousRoundedRect(QRectF(QPointF(0, 0), QSizeF(contentSize)), cornerRadius);
    content_->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void ModalPanel::mousePressEvent(QMouseEvent *event)
{
    if (!continuousRoundedRect(cardRect(), cornerRadius).contains(event->position()))
        event->ignore();
}

void ModalPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!continuousRoundedRect(cardRect(), cornerRadius).contains(event->position()))
        event->ignore();
}

} // namespace glimora
