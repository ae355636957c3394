/*
 * Paints a strip one unit high in the divider colour, resolved against the widget's palette at
 * each paint, and lets mouse events through to what lies beneath.
 */
#include "ui/browser/browser_divider.h"

#include "foundation/palette.h"

#include <QPainter>

namespace glimora {

BrowserDivider::BrowserDivider(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BrowserDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::divider().resolved(Palette::appearanceOf(palette())));
}

} // namespace glimora
