#include "ui/kit/default_action.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace glimora {

DefaultAction::DefaultAction(QWidget *scope, std::function<void()> action)
    : QObject(scope)
    , scope_(scope)
    , action_(std::move(action))
    , returnKey_(new QShortcut(QKeySequence(Qt::Key_Return), scope))
    , enterKey_(new QShortcut(QKeySequence(Qt::Key_Enter), scope))
{
    for (QShortcut *shortcut : {returnKey_, enterKey_}) {
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (action_)
                action_();
        });
    }
    // The shortcuts are armed only while the focus allows them, so that a
    // key the focused control uses itself never reaches the shortcut map.
    connect(qApp, &QApplication::focusChanged, this, &DefaultAction::updateArmed);
    updateArmed();
}

bool DefaultAction::isArmed() const
{
    const QWidget *focused = scope_->window()->focusWidget();
    return !focused || focused == scope_->window() || focused == scope_ || scope_->isAncestorOf(focused);
}

void DefaultAction::updateArmed()
{
    const bool armed = isArmed();
    returnKey_->setEnabled(armed);
    enterKey_->setEnabled(armed);
}

} // namespace glimora
