/*
 * Puts an event filter on a control that redirects wheel events to the nearest enclosing scroll
 * area while the control lacks focus. The filter is a named child of the control, and that name is
 * how isInstalled() finds it.
 */
#include "ui/kit/wheel_guard.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

namespace glimora::WheelGuard {

namespace {

const QString filterName = QStringLiteral("glimoraWheelGuard");

class Filter final : public QObject {
public:
    // Being the control's child, the filter is deleted with it, so control_ stays valid.
    explicit Filter(QWidget &control) : QObject(&control), control_(control) { setObjectName(filterName); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &control_ || event->type() != QEvent::Wheel || control_.hasFocus())
            return false;
        // The scroll area holding the control scrolls, as if the pointer were
        // over its background.
        for (QWidget *holder = control_.parentWidget(); holder; holder = holder->parentWidget()) {
            if (auto *area = qobject_cast<QAbstractScrollArea *>(holder)) {
                const auto *wheel = static_cast<QWheelEvent *>(event);
                // The position is remapped because the viewport expects its own coordinates, not
                // the control's.
                QWheelEvent passed(area->viewport()->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                                   wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                                   wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
                QCoreApplication::sendEvent(area->viewport(), &passed);
                return true;
            }
        }
        // Nothing scrolls: left unaccepted for whatever holds the control.
        event->ignore();
        // True keeps the event from the control; being ignored, it is still propagated by Qt to
        // the parent.
        return true;
    }

private:
    QWidget &control_;
};

} // namespace

void install(QWidget &control)
{
    if (isInstalled(control))
        return;
    // WheelFocus includes the StrongFocus bits, so the whole mask is compared: StrongFocus (11) &
    // WheelFocus (15) is 11, nonzero but no match.
    if ((control.focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control.setFocusPolicy(Qt::StrongFocus);
    control.installEventFilter(new Filter(control));
}

bool isInstalled(const QWidget &control)
{
    return control.findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace glimora::WheelGuard
