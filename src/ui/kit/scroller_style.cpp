#include "ui/kit/scroller_style.h"

#include "foundation/palette.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace glimora {

ScrollerStyle::ScrollerStyle(QStyle *base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ScrollerStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || Palette::appearanceOf(option->palette) != EffectiveAppearance::dark)
        return;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    painter->fillRect(option->rect, QColor::fromRgbF(float(tintLevel), float(tintLevel), float(tintLevel)));
    painter->restore();
}

} // namespace glimora
