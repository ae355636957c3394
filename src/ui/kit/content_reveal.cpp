/*
 * Fades a wrapped widget in while lifting it into place the first time it is shown. showEvent()
 * starts a pause and then an animation whose values go through setProgress() to the opacity effect
 * and the layout's offset; finish() ends both and emits revealed(). Under reduce motion
 * showEvent() goes straight to finish().
 */
#include "ui/kit/content_reveal.h"

#include "ui/kit/motion.h"
#include "ui/kit/visible_part_opacity_effect.h"

#include <QLayout>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace glimora {

namespace {

// Lays the one content widget over the whole wrapper, moved down by the
// wrapper's current offset; sizes pass straight through.
class OffsetLayout : public QLayout {
public:
    OffsetLayout(ContentReveal *reveal, QWidget *content)
        : QLayout(reveal)
        , reveal_(reveal)
    {
        setContentsMargins(0, 0, 0, 0);
        addWidget(content);
    }
    ~OffsetLayout() override
    {
        delete item_;
    }

    // The layout owns its single item, so a second one replaces and deletes the first.
    void addItem(QLayoutItem *item) override
    {
        delete item_;
        item_ = item;
    }
    int count() const override { return item_ ? 1 : 0; }
    QLayoutItem *itemAt(int index) const override { return index == 0 ? item_ : nullptr; }
    QLayoutItem *takeAt(int index) override
    {
        if (index != 0)
            return nullptr;
        QLayoutItem *item = item_;
        // The caller owns the item from here on, so the destructor must not find it.
        item_ = nullptr;
        return item;
    }
    QSize sizeHint() const override { return item_ ? item_->sizeHint() : QSize(); }
    QSize minimumSize() const override { return item_ ? item_->minimumSize() : QSize(); }
    QSize maximumSize() const override { return item_ ? item_->maximumSize() : QLayout::maximumSize(); }
    Qt::Orientations expandingDirections() const override { return item_ ? item_->expandingDirections() : Qt::Orientations(); }
    bool hasHeightForWidth() const override { return item_ && item_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return item_ ? item_->heightForWidth(width) : -1; }
    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        // An offset of 2.4 moves the content by 2 whole pixels; its size stays the same.
        if (item_)
            item_->setGeometry(rect.translated(0, qRound(reveal_->contentOffset())));
    }

private:
    ContentReveal *reveal_;
    QLayoutItem *item_ = nullptr;
};

} // namespace

ContentReveal::ContentReveal(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , content_(content)
{
    new OffsetLayout(this, content);
    // Invisible from the start, so the first frame never shows it in place.
    effect_ = new VisiblePartOpacityEffect(this);
    effect_->setOpacity(0);
    setGraphicsEffect(effect_);
}

void ContentReveal::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (started_)
        return;
    // Set before the animation starts, so that hiding and showing the wrapper while it runs does
    // not start a second one.
    started_ = true;
    if (Motion::reduceMotion()) {
        finish();
        return;
    }
    const MotionCurve &curve = Motion::reveal();
    auto *move = new QVariantAnimation;
    move->setStartValue(0.0);
    move->setEndValue(1.0);
    move->setDuration(curve.durationMs);
    move->setEasingCurve(curve.easing);
    connect(move, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setProgress(value.toReal()); });
    animation_ = new QSequentialAnimationGroup(this);
    animation_->addPause(delayMs);
    animation_->addAnimation(move);
    connect(animation_, &QAbstractAnimation::finished, this, &ContentReveal::finish);
    // The group deletes itself once it stops, which is why finish() clears the pointer.
    animation_->start(QAbstractAnimation::DeleteWhenStopped);
}

void ContentReveal::setProgress(qreal progress)
{
    opacity_ = progress;
    // At progress 0.5 the content is 6 * 0.5 = 3 low.
    offset_ = riseDistance * (1 - progress);
    if (effect_)
        effect_->setOpacity(opacity_);
    // The wrapper's own size has not changed, so the layout would not run by itself; it is called
    // to apply the new offset.
    if (layout())
        layout()->setGeometry(rect());
}

void ContentReveal::finish()
{
    animation_ = nullptr;
    shown_ = true;
    setProgress(1);
    // The effect renders through an offscreen pixmap: drop it once it has
    // nothing left to do.
    setGraphicsEffect(nullptr);
    // Removing the effect from the widget has deleted it, and the cleared pointer keeps
    // setProgress() from using it.
    effect_ = nullptr;
    Q_EMIT revealed();
}

ContentReveal *contentReveal(QWidget *content)
{
    return new ContentReveal(content);
}

} // namespace glimora
