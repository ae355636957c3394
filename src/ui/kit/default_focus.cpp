/*
 * Decides which widget of a view gets the keyboard focus and answers where the focus is now. A
 * dynamic property on a widget marks it as preferred, takeDefaultFocus() searches a view for that
 * mark, and takeFocusWithin() falls back to Tab order when the search finds nothing. The queries
 * read the window's own focus widget.
 */
#include "ui/kit/default_focus.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace glimora {

namespace {

constexpr const char *defaultFocusProperty = "glimoraPrefersDefaultFocus";

bool canTakeFocus(const QWidget *widget, const QWidget *scope)
{
    // Visibility is judged relative to the scope, so a view can be given its focus while an
    // ancestor above it is still hidden.
    return widget->isEnabled() && (widget == scope || widget->isVisibleTo(scope)) && !scope->isHidden();
}

} // namespace

void setPrefersDefaultFocus(QWidget *widget)
{
    widget->setProperty(defaultFocusProperty, true);
}

bool prefersDefaultFocus(const QWidget *widget)
{
    return widget->property(defaultFocusProperty).toBool();
}

bool takeDefaultFocus(QWidget *scope)
{
    if (!scope)
        return false;
    QList<QWidget *> candidates{scope};
    candidates += scope->findChildren<QWidget *>();
    for (QWidget *widget : candidates) {
        if (prefersDefaultFocus(widget) && canTakeFocus(widget, scope)) {
            widget->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

bool takeFocusWithin(QWidget *scope)
{
    if (!scope)
        return false;
    if (takeDefaultFocus(scope))
        return true;
    // The focus chain runs in Tab order, so the first stop found is the
    // first control Tab would reach inside the scope.
    for (QWidget *widget = scope->nextInFocusChain(); widget && widget != scope; widget = widget->nextInFocusChain()) {
        // The chain is a ring through the whole window, so widgets outside the scope have to be
        // passed over. One with a focus proxy is skipped because setFocus() would go to the proxy,
        // which may lie elsewhere.
        if (scope->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()
            && canTakeFocus(widget, scope)) {
            widget->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void focusWhenPlaced(QWidget *control)
{
    // The captured QPointer turns null if the control is deleted before the timer fires.
    QTimer::singleShot(0, control, [control = QPointer<QWidget>(control)] {
        if (control && control->isVisible() && control->isEnabled())
            control->setFocus(Qt::TabFocusReason);
    });
}

bool hasFocusWithin(const QWidget *scope)
{
    const QWidget *focused = scope ? scope->window()->focusWidget() : nullptr;
    return focused && (focused == scope || scope->isAncestorOf(focused));
}

bool hasNoFocus(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QWidget *focused = window->focusWidget();
    return !focused || focused == window || !focused->isVisibleTo(window) || focused->focusPolicy() == Qt::NoFocus;
}

} // namespace glimora
