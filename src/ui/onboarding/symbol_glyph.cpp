/*
 * Draws one named symbol centred in a fixed square widget, asking for its colour at each paint so
 * that it follows the palette's current appearance.
 */
#include "ui/onboarding/symbol_glyph.h"

#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/system_symbol.h"

#include <QPainter>
#include <cmath>

namespace glimora {

SymbolGlyph::SymbolGlyph(const QString &symbolName, qreal size, ColourFor colour, QWidget *parent)
    : QWidget(parent), symbolName_(symbolName), size_(size), colour_(std::move(colour))
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
}

QSize SymbolGlyph::sizeHint() const
{
    // Rounded up so a fractional size still fits: 12.5 gives a side of 13, with 0.25 spare around
    // the centred frame.
    const int side = int(std::ceil(size_));
    return {side, side};
}

void SymbolGlyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF frame(0, 0, size_, size_);
    frame.moveCenter(QRectF(rect()).center());
    SystemSymbol::paint(painter, frame, symbolName_, colour_(Palette::appearanceOf(palette())));
}

} // namespace glimora
