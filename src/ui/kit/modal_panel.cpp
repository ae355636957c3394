#include "ui/kit/modal_panel.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/panel_shadow.h"
#include "ui/kit/rounded_rect_picture_cache.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>

namespace glimora {

namespace {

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
    // Kept for the panel's size; a new size (a sheet's progress row coming
    // or going) stretches the shared blurred corners anew, which is cheap.
    if (shadow_.size() != rect().size())
        shadow_ = panelShadowAlpha(rect().size());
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
