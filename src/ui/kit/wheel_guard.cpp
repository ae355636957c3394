#include "ui/kit/wheel_guard.h"

#include <QEvent>
#include <QWidget>

namespace glimora::WheelGuard {

namespace {

const QString filterName = QStringLiteral("glimoraWheelGuard");

class Filter final : public QObject {
public:
    explicit Filter(QWidget &control) : QObject(&control), control_(control) { setObjectName(filterName); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &control_ || event->type() != QEvent::Wheel || control_.hasFocus())
            return false;
        // Kept from the control but left unaccepted: the application then
        // hands the wheel to the control's parents, the scroll area among them.
        event->ignore();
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
    if ((control.focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control.setFocusPolicy(Qt::StrongFocus);
    control.installEventFilter(new Filter(control));
}

bool isInstalled(const QWidget &control)
{
    return control.findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace glimora::WheelGuard
