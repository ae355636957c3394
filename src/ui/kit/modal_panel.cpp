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
void boxBlurPass(QImage &image, int radius, bool horizontal)
{
    const int length = horizontal ? image.width() : image.height();
    const int lines = horizontal ? image.height() : image.width();
    std::vector<int> source(length);
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const auto pixel = [&](int i) -> uchar & {
            return horizontal ? image.scanLine(line)[i] : image.scanLine(i)[line];
        };
        for (int i = 0; i < length; ++i)
            source[i] = pixel(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? source[i] : 0;
        for (int i = 0; i < length; ++i) {
            pixel(i) = uchar(sum / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= source[leaving];
            if (entering < length)
                sum += source[entering];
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
    if (shadow_.size() == size)
        return shadow_;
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
    shadow_ = alpha;
    return shadow_;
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
    shadow_ = QImage();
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
