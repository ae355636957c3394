/*
 * Keeps an overlay widget beside a control, as a child of the same parent, and shows it while the
 * control has the focus. An event filter on the control, and on a separate target if one is set,
 * feeds follow(), which alone decides whether the ring shows, under which parent and where.
 * Painting then maps the outlined rectangle back into the ring's own coordinates.
 */
#include "ui/kit/focus_ring.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace glimora {

namespace {

constexpr const char *ringProperty = "glimoraFocusRing";

} // namespace

FocusRing::FocusRing(QWidget *control, qreal cornerRadius, Shape shape, const QMargins &inset)
    : QWidget(control->parentWidget())
    , control_(control)
    , target_(control)
    , cornerRadius_(cornerRadius)
    , shape_(shape)
    , inset_(inset)
{
    hasFocus_ = control->hasFocus();
    // The ring's rectangle covers the control, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Screen readers follow the focus itself; the ring is only drawn.
    hideFromAccessibility(this);
    hide();
    control->installEventFilter(this);
    control->setProperty(ringProperty, QVariant::fromValue<QObject *>(this));
    // The ring is a child of the control's parent, not of the control, so it would otherwise
    // outlive it.
    connect(control, &QObject::destroyed, this, &QObject::deleteLater);
}

FocusRing *FocusRing::attach(QWidget *control, qreal cornerRadius, Shape shape, const QMargins &inset)
{
    // A control has one ring at most: a second call returns the first and ignores the new radius,
    // shape and inset.
    if (FocusRing *existing = of(control))
        return existing;
    return new FocusRing(control, cornerRadius, shape, inset);
}

QRect FocusRing::drawnRect() const
{
    // The inset belongs to the control itself, not to a target of it.
    return target_ == control_ ? target_->geometry().marginsRemoved(inset_) : target_->geometry();
}

FocusRing *FocusRing::of(const QWidget *control)
{
    return qobject_cast<FocusRing *>(control->property(ringProperty).value<QObject *>());
}

void FocusRing::paint(QPainter &painter, const QRectF &controlRect, qreal cornerRadius,
                      EffectiveAppearance appearance, Shape shape)
{
    const QRectF ring = controlRect.adjusted(-outset, -outset, outset, outset);
    const QColor colour = withOpacity(Palette::accent().resolved(appearance), opacity);
    painter.save();
    // The colour carries the ring's opacity already; one set on the caller's painter would fade it
    // twice.
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shape == Shape::ellipse) {
        painter.setPen(QPen(colour, lineWidth));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles its path, so moving in by half a line keeps the stroke inside the
        // ring's rectangle.
        const qreal half = lineWidth / 2;
        painter.drawEllipse(ring.adjusted(half, half, -half, -half));
    } else {
        paintContinuousRoundedRect(painter, ring, cornerRadius + outset, Qt::transparent, colour, lineWidth);
    }
    painter.restore();
}

void FocusRing::setTarget(QWidget *target)
{
    if (target == target_)
        return;
    // The control's own filter stays on whatever the target is, because its focus events decide
    // whether the ring shows.
    if (target_ && target_ != control_)
        target_->removeEventFilter(this);
    target_ = target;
    if (target_ && target_ != control_)
        target_->installEventFilter(this);
    follow();
}

void FocusRing::follow()
{
    QWidget *control = control_;
    QWidget *target = target_;
    if (!control || !target) {
        hide();
        return;
    }
    // Geometry is relative to the parent, so the ring must share the target's. Changing the parent
    // hides a widget, which is why show() comes later.
    if (parentWidget() != target->parentWidget())
        setParent(target->parentWidget());
    const bool shown = hasFocus_ && target->isVisible() && parentWidget();
    if (!shown) {
        hide();
        return;
    }
    const int room = int(std::ceil(outset));
    // A target at 20, 10 sized 100 by 30 gives a ring at 17, 7 sized 106 by 36, with room for the
    // outset of 3 on each side.
    setGeometry(drawnRect().adjusted(-room, -room, room, room));
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    // Updated before follow() reads it below; focus events of a separate target do not count.
    if (watched == control_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        hasFocus_ = event->type() == QEvent::FocusIn;
    if (watched == control_ || watched == target_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            follow();
            break;
        case QEvent::PaletteChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!control_ || !target_)
        return;
    QPainter painter(this);
    // In the ring's own coordinates the control starts at 3, 3, and the outset brings the outline
    // back to 0, 0.
    const QRectF controlRect = QRectF(drawnRect()).translated(-QPointF(geometry().topLeft()));
    paint(painter, controlRect, cornerRadius_, Palette::appearanceOf(control_->palette()), shape_);
}

} // namespace glimora
