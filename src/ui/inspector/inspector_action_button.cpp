/*
 * Measures and paints a button whose symbol and text are centred as one group. The hint adds the
 * symbol and its gap to what the base class asks for, the minimum shrinks to a one-letter label,
 * and painting cuts the text to the width that is left. Measuring and painting share the same
 * constants and labelFont(), so a change to either has to suit both.
 */
#include "ui/inspector/inspector_action_button.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/system_symbol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace glimora {

InspectorActionButton::InspectorActionButton(const QString &text, const QString &symbolName, GlimoraButtonStyle style,
                                             QWidget *parent)
    : GlimoraButton(text, style, parent), symbolName_(symbolName)
{
}

QSize InspectorActionButton::sizeHint() const
{
    // With a 14 pixel symbol and a 6 pixel gap the button asks for 20 pixels more than its text
    // alone.
    const QSize plain = GlimoraButton::sizeHint();
    return { plain.width() + int(std::ceil(symbolSize + symbolSpacing)), plain.height() };
}

QSize InspectorActionButton::minimumSizeHint() const
{
    // A narrow pane cuts a long label rather than being widened by it: room
    // for the symbol, a letter and the ellipsis.
    const QSize whole = sizeHint();
    // For a one-letter label this sum, with its ellipsis, can exceed the full width; the min()
    // below then keeps the minimum from passing the hint.
    const qreal least = 2 * horizontalPadding + symbolSize + symbolSpacing
                        + QFontMetricsF(labelFont()).horizontalAdvance(text().left(1) + QChar(0x2026));
    return { std::min(whole.width(), int(std::ceil(least))), whole.height() };
}

QFont InspectorActionButton::labelFont() const
{
    return kitFont(fontSize, buttonStyle().isFilled() ? QFont::DemiBold : QFont::Normal);
}

void InspectorActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    const QRectF pill(rect());
    paintContinuousRoundedRect(painter, pill, cornerRadius, fillColor(), borderColor(), 1);

    // Symbol and text centred together; the text is cut when too long.
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const QRectF room = pill.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    // Clamped at 0, as a pill narrower than its padding and symbol would give a negative width.
    const qreal textRoom = std::max<qreal>(0, room.width() - symbolSize - symbolSpacing);
    const QString shown = elidedText(metrics, text(), Qt::ElideRight, textRoom, painter);
    const qreal contentWidth = symbolSize + symbolSpacing + metrics.horizontalAdvance(shown);
    // With room from 10 to 110 and text 40 wide, the content is 60 wide and starts at 30: symbol
    // 30 to 44, text from 50.
    const qreal left = room.center().x() - contentWidth / 2;
    const QRectF symbol(left, pill.center().y() - symbolSize / 2, symbolSize, symbolSize);
    SystemSymbol::paint(painter, symbol, symbolName_, textColor());
    painter.setFont(font);
    painter.setPen(textColor());
    // The extra pixel is slack over the measured advance, so rounding does not clip the last
    // glyph.
    const QRectF label(symbol.right() + symbolSpacing, pill.top(), contentWidth - symbolSize - symbolSpacing + 1,
                       pill.height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace glimora
