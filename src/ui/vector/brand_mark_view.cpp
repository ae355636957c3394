/*
 * Gives the brand widgets a fixed size policy and a translated accessible name, which is set again
 * on a language change.
 */
#include "ui/vector/brand_mark_view.h"

#include "foundation/localization.h"

#include <QEvent>

namespace glimora {

QString brandAccessibleName()
{
    return localize(QStringLiteral("Glimora Pro"));
}

BrandMarkView::BrandMarkView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(brandAccessibleName());
}

void BrandMarkView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(brandAccessibleName());
        updateGeometry(); // "Pro" may have changed width
        update();
    }
    // The base class gets every event, the handled language change included.
    QWidget::changeEvent(event);
}

} // namespace glimora
