/*
 * Paints a single symbol as a square, fixed-size button reachable with Tab. The colour is kept as
 * a function of the appearance and called at each paint, so a palette change needs no stored
 * colour to be renewed.
 */
#include "ui/inspector/inspector_symbol_button.h"

#include "ui/kit/focus_ring.h"
#include "ui/kit/return_presses_button.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/system_symbol.h"

#include <QPainter>
#include <cmath>

namespace glimora {

namespace {

// Room around the glyph, so the button is easy to hit.
constexpr int padding = 3;

} // namespace

InspectorSymbolButton::InspectorSymbolButton(const QString &symbolName, qreal size, ColourFor colour, QWidget *parent)
    : QAbstractButton(parent), symbolName_(symbolName), size_(size), colour_(std::move(colour))
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, focusCornerRadius);
    pressOnReturn(this);
    // Relies on size_ being set already by the initialiser list.
    setFixedSize(sizeHint());
}

void InspectorSymbolButton::setSymbol(const QString &symbolName, ColourFor colour)
{
    // A given colour function always leads to a repaint, as two functions cannot be compared; an
    // empty one keeps the current colour.
    if (symbolName == symbolName_ && !colour)
        return;
    symbolName_ = symbolName;
    if (colour)
        colour_ = std::move(colour);
    update();
}

InspectorSymbolButton::ColourFor InspectorSymbolButton::secondary()
{
    return [](EffectiveAppearance appearance) { return SystemColors::secondaryLabel().resolved(appearance); };
}

QSize InspectorSymbolButton::sizeHint() const
{
    // Rounded up so that a fractional glyph still fits: 13.5 becomes 14, plus 3 on either side,
    // giving 20.
    const int side = int(std::ceil(size_)) + 2 * padding;
    return { side, side };
}

void InspectorSymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.setOpacity(pressedOpacity);
    else if (!isEnabled())
        painter.setOpacity(0.45);
    // The frame has the exact glyph size and is centred, so a 14 wide glyph in a 20 wide button
    // starts at 3.
    QRectF frame(0, 0, size_, size_);
    frame.moveCenter(QRectF(rect()).center());
    SystemSymbol::paint(painter, frame, symbolName_, colour_(Palette::appearanceOf(palette())));
}

} // namespace glimora
