#include "ui/kit/heading_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace glimora {

namespace {

constexpr const char *headingProperty = "glimoraHeading";

class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && accessibleNameOrEmpty().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

private:
    QString accessibleNameOrEmpty() const { return widget()->accessibleName(); }
};

QAccessibleInterface *headingFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object); label && label->property(headingProperty).toBool())
        return new HeadingAccessible(label);
    return nullptr;
}

} // namespace

void markAsHeading(QLabel *label)
{
    static const bool installed = [] {
        QAccessible::installFactory(headingFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(headingProperty, true);
}

} // namespace glimora
