#include "app/reveal_inset.h"

#include "ui/kit/motion.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace glimora {

RevealInset::RevealInset(QWidget *content, QWidget *parent)
    : QWidget(parent), content_(content), progress_(0)
{
    content_->setParent(this);
    content_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&progress_, &AnimatedValue::valueChanged, this, &RevealInset::relayout);
    relayout();
}

void RevealInset::setRevealed(bool revealed)
{
    if (revealed == revealed_)
        return;
    revealed_ = revealed;
    progress_.animateTo(revealed ? 1 : 0, Motion::reveal());
}

int RevealInset::contentHeight() const
{
    if (content_->isHidden())
        return 0;
    const int wanted = content_->hasHeightForWidth() ? content_->heightForWidth(width()) : content_->sizeHint().height();
    // As a layout would: the hint within the content's own limits.
    return std::clamp(std::max(wanted, content_->minimumSizeHint().height()), content_->minimumHeight(),
                      std::max(content_->minimumHeight(), content_->maximumHeight()));
}

QSize RevealInset::sizeHint() const
{
    return QSize(content_->sizeHint().width(), int(std::lround(progress_.value() * contentHeight())));
}

QSize RevealInset::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void RevealInset::relayout()
{
    const int height = sizeHint().height();
    setFixedHeight(height);
    // The content keeps its full height and is clipped by the inset, so it
    // moves up from the bottom edge as the inset grows.
    content_->setGeometry(0, 0, width(), contentHeight());
}

void RevealInset::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool RevealInset::event(QEvent *event)
{
    // The content asked for another size (new text, wrapping).
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QWidget::event(event);
}

bool RevealInset::eventFilter(QObject *watched, QEvent *event)
{
    // The content was shown or hidden.
    if (watched == content_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        relayout();
    return QWidget::eventFilter(watched, event);
}

} // namespace glimora
