/*
 * Places two widgets by hand, without a QLayout. One test on their preferred widths chooses
 * between a shared row and a stack, and both the height reported to the parent's layout and the
 * geometry given to the buttons go through it, so the two agree for any width.
 */
#include "ui/inspector/inspector_action_pair.h"

#include <QEvent>
#include <algorithm>

namespace glimora {

InspectorActionPair::InspectorActionPair(QWidget *first, QWidget *second, int spacing, QWidget *parent)
    : QWidget(parent), first_(first), second_(second), spacing_(spacing)
{
    first_->setParent(this);
    second_->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool InspectorActionPair::fitsSideBySide(int width) const
{
    // Side by side each button has half the row.
    const int half = (width - spacing_) / 2;
    // With spacing 8 and width 208 each half is 100: hints of 100 and 90 fit, while a hint of 101
    // stacks both.
    return first_->sizeHint().width() <= half && second_->sizeHint().width() <= half;
}

bool InspectorActionPair::hasHeightForWidth() const
{
    return true;
}

int InspectorActionPair::heightForWidth(int width) const
{
    const int firstHeight = first_->sizeHint().height();
    const int secondHeight = second_->sizeHint().height();
    // Two buttons 32 high with spacing 8 need 32 side by side and 72 stacked.
    return fitsSideBySide(width) ? std::max(firstHeight, secondHeight) : firstHeight + spacing_ + secondHeight;
}

QSize InspectorActionPair::sizeHint() const
{
    // Halving this width again gives exactly the wider hint, so the preferred size is always the
    // single row.
    const int width = 2 * std::max(first_->sizeHint().width(), second_->sizeHint().width()) + spacing_;
    return {width, heightForWidth(width)};
}

QSize InspectorActionPair::minimumSizeHint() const
{
    // Stacked, the row is as narrow as its wider button.
    const int width = std::max(first_->minimumSizeHint().width(), second_->minimumSizeHint().width());
    return {width, heightForWidth(width)};
}

bool InspectorActionPair::event(QEvent *event)
{
    // A button's label changed (a new language): its size hint with it.
    if (event->type() == QEvent::LayoutRequest) {
        // With no layout here, Qt posts the children's request to this widget, which has to pass
        // it on itself. The buttons are placed at once because the pair's own size may stay the
        // same, and then no resize event follows.
        updateGeometry();
        placeButtons();
    }
    return QWidget::event(event);
}

void InspectorActionPair::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void InspectorActionPair::placeButtons()
{
    const int firstHeight = first_->sizeHint().height();
    if (fitsSideBySide(width())) {
        const int half = (width() - spacing_) / 2;
        first_->setGeometry(0, 0, half, firstHeight);
        // Anchored to the right edge, so an odd pixel widens the gap: at width 209 with spacing 8
        // the halves are 100 and the second starts at 109.
        second_->setGeometry(width() - half, 0, half, second_->sizeHint().height());
    } else {
        first_->setGeometry(0, 0, width(), firstHeight);
        second_->setGeometry(0, firstHeight + spacing_, width(), second_->sizeHint().height());
    }
}

} // namespace glimora
