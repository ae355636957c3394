/*
 * Makes marked titles report the heading role through Qt's accessibility factories.
 * markAsHeading() sets a dynamic property on the widget, and headingFactory() looks for it
 * whenever Qt asks for a new interface.
 */
#include "ui/kit/heading_accessibility.h"

#include "ui/kit/elided_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace glimora {

namespace {

constexpr const char *headingProperty = "glimoraHeading";

class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QWidget *title) : QAccessibleWidget(title, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins; without one the label's own text serves as
        // the name, and other kinds of widget fall through to Qt's answer.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
            if (const auto *label = qobject_cast<const ElidedLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *headingFactory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(headingProperty).toBool())
        return new HeadingAccessible(static_cast<QWidget *>(object));
    // Null tells Qt to go on to its other factories, so unmarked widgets keep their usual
    // interfaces.
    return nullptr;
}

} // namespace

void markAsHeading(QWidget *title)
{
    static const bool installed = [] {
        QAccessible::installFactory(headingFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the query below, which may itself run the factory and needs to find the mark.
    title->setProperty(headingProperty, true);
    // A title that announced itself before it was marked (naming it does) may
    // have a plain interface already: drop it, so the next query makes the
    // heading's.
    if (QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(title);
        existing && existing->role() != QAccessible::Heading)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

bool isHeading(const QWidget *widget)
{
    return widget && widget->property(headingProperty).toBool();
}

} // namespace glimora
