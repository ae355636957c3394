/*
 * Hides marked widgets from assistive technology through a Qt accessibility factory. Marking sets
 * a dynamic property on the widget; when Qt asks for the widget's interface, the factory finds the
 * property and supplies one that reports itself invisible.
 */
#include "ui/vector/decorative_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace glimora {

namespace {

constexpr const char *decorativeProperty = "glimoraDecorative";

class DecorativeAccessible : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.invisible = true;
        return result;
    }
};

QAccessibleInterface *decorativeFactory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(decorativeProperty).toBool())
        return new DecorativeAccessible(static_cast<QWidget *>(object));
    // Null leaves the object to Qt's other factories, so unmarked widgets keep their usual
    // interface.
    return nullptr;
}

} // namespace

void hideFromAccessibility(QWidget *widget)
{
    // A function-local static installs the factory once, however many widgets are marked.
    static const bool installed = [] {
        QAccessible::installFactory(decorativeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(decorativeProperty, true);
}

} // namespace glimora
