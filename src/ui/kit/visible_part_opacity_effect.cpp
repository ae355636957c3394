#include "ui/kit/visible_part_opacity_effect.h"

#include "ui/kit/frame_paint_budget.h"

#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace glimora {

VisiblePartOpacityEffect::VisiblePartOpacityEffect(QObject *parent) : QGraphicsEffect(parent) {}

void VisiblePartOpacityEffect::setOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (qFuzzyCompare(opacity, opacity_))
        return;
    opacity_ = opacity;
    update();
}

void VisiblePartOpacityEffect::draw(QPainter *painter)
{
    if (opacity_ >= 1) {
        picture_ = QPixmap();
        drawSource(painter);
        return;
    }
    auto *widget = qobject_cast<QWidget *>(parent());
    if (opacity_ <= 0 || !widget || widget->graphicsEffect() != this)
        return;
    // The painter draws in the widget's own coordinates here.
    const QRect visible = widget->visibleRegion().boundingRect() & widget->rect();
    if (visible.isEmpty())
        return;
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The picture is kept from frame to frame: a fresh one of a viewport's
    // size costs the system handing out (and zeroing) its pages each time.
    if (picture_.size() != visible.size() * scale)
        picture_ = QPixmap(visible.size() * scale);
    picture_.setDevicePixelRatio(scale);
    picture_.fill(Qt::transparent);
    // A fading frame: what is drawn for the first time may come with a
    // later one, which the fade hides.
    const FramePaintBudget frame;
    // Drawn without the effect: Qt skips the effect of a widget whose effect
    // is drawing.
    widget->render(&picture_, QPoint(), QRegion(visible), QWidget::DrawChildren);
    painter->save();
    painter->setOpacity(painter->opacity() * opacity_);
    painter->drawPixmap(visible.topLeft(), picture_);
    painter->restore();
}

} // namespace glimora
