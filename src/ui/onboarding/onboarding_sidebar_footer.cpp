/*
 * Draws a drive symbol beside one or two wrapped lines of text and works out the height they need.
 * The strings are built anew from freeSpace_ at each call, while refresh() renews what is held
 * elsewhere: the accessible name and the layout's idea of the size. textRects() alone places the
 * texts; heightForWidth() and paintEvent() both go through it, so the height asked for matches
 * what is drawn.
 */
#include "ui/onboarding/onboarding_sidebar_footer.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "foundation/phrase_breaks.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace glimora {

namespace {
QFont statusFont() { return kitFont(12, QFont::Medium); }
QFont freeFont() { return kitFont(11); }
} // namespace

OnboardingSidebarFooter::OnboardingSidebarFooter(std::optional<qint64> freeSpace, QWidget *parent)
    : QWidget(parent), freeSpace_(freeSpace)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    refresh();
}

void OnboardingSidebarFooter::setFreeSpace(std::optional<qint64> freeSpace)
{
    freeSpace_ = freeSpace;
    refresh();
}

QString OnboardingSidebarFooter::statusLine() const
{
    return localize(QStringLiteral("Nothing indexed yet"));
}

std::optional<QString> OnboardingSidebarFooter::freeLine() const
{
    // Only a missing value drops the line; a free space of 0 is still shown.
    if (!freeSpace_)
        return std::nullopt;
    return localize(QStringLiteral("%@ free on Mac"), {formatByteCount(*freeSpace_)});
}

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The height `text` takes wrapped at `width` in `font`.
qreal wrappedHeight(const QString &text, const QFont &font, qreal width)
{
    // The 1e6 leaves the height practically unbounded, so only the width wraps the text. The flags
    // and withPhrasesHeld() have to match paintEvent(), or lines would break elsewhere than
    // measured.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), textFlags, withPhrasesHeld(text)).height();
}

} // namespace

OnboardingSidebarFooter::TextRects OnboardingSidebarFooter::textRects(qreal width) const
{
    const qreal left = horizontalPadding + statusWidth + partSpacing;
    // At a width of 240 the texts start at 22 + 22 + 11 = 55 and get 240 - 22 - 55 = 163. The
    // floor of 1 keeps the wrapping width positive in a very narrow column.
    const qreal textWidth = std::max<qreal>(width - horizontalPadding - left, 1);
    TextRects rects;
    rects.status = QRectF(left, verticalPadding, textWidth, wrappedHeight(statusLine(), statusFont(), textWidth));
    qreal bottom = rects.status.bottom();
    if (const auto line = freeLine()) {
        rects.free = QRectF(left, bottom + lineSpacing, textWidth, wrappedHeight(*line, freeFont(), textWidth));
        bottom = rects.free.bottom();
    }
    // One short line can end above the symbol box's bottom, so the height is at least 14 + 18 + 14
    // = 46.
    rects.bottom = std::max(bottom, verticalPadding + statusHeight) + verticalPadding;
    return rects;
}

int OnboardingSidebarFooter::heightForWidth(int width) const
{
    return int(std::ceil(textRects(width).bottom));
}

QSize OnboardingSidebarFooter::sizeHint() const
{
    // Wide enough for the status line unwrapped; a longer free-space line wraps.
    const qreal width = 2 * horizontalPadding + statusWidth + partSpacing
                        + QFontMetricsF(statusFont()).horizontalAdvance(statusLine());
    return {int(std::ceil(width)), heightForWidth(int(std::ceil(width)))};
}

QSize OnboardingSidebarFooter::minimumSizeHint() const
{
    const int width = int(2 * horizontalPadding + statusWidth + partSpacing);
    return {width, heightForWidth(width)};
}

void OnboardingSidebarFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
    const QRectF status(horizontalPadding, verticalPadding, statusWidth, statusHeight);
    QRectF symbol(0, 0, driveSymbolSize, driveSymbolSize);
    symbol.moveCenter(status.center());
    SystemSymbol::paint(painter, symbol, QStringLiteral("internaldrive"), secondary);

    const TextRects rects = textRects(width());
    painter.setFont(statusFont());
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    // Japanese lines end between phrases.
    painter.drawText(rects.status, textFlags, withPhrasesHeld(statusLine()));
    if (const auto line = freeLine()) {
        painter.setFont(freeFont());
        painter.setPen(secondary);
        painter.drawText(rects.free, textFlags, withPhrasesHeld(*line));
    }
}

void OnboardingSidebarFooter::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

void OnboardingSidebarFooter::refresh()
{
    QStringList lines{statusLine()};
    if (const auto line = freeLine())
        lines << *line;
    setAccessibleName(withPlainSpaces(lines.join(QStringLiteral(", "))));
    // Another figure or language can change the number of wrapped lines, so the layout must ask
    // for the height again; update() alone would repaint at the old one.
    updateGeometry();
    update();
}

} // namespace glimora
