/*
 * Draws a flat text button with a leading chevron and runs a stored callback when pressed. Mouse
 * clicks and both shortcuts end in the same clicked signal, so the callback has one way in. The
 * size hint and the painting use the same font and spacing and have to be changed together.
 */
#include "ui/browser/browser_back_button.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/system_symbol.h"

#include <QPainter>
#include <QShortcut>
#include <cmath>

namespace glimora {

BrowserBackButton::BrowserBackButton(const QString &title, std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent), action_(std::move(action))
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Qt tooltips switch to rich text when they look like markup, so a title with angle brackets
    // is escaped to show as typed.
    setToolTip(localize(QStringLiteral("Back to %@ (⌘[)"), {title}).toHtmlEscaped());
    setAccessibleName(title);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function would throw.
        if (action_)
            action_();
    });
    // Ctrl+[ needs AltGr on many keyboard layouts; Alt+Left is the desktop's
    // usual Back.
    for (const QKeySequence &sequence : {QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QAbstractButton::click);
    }
}

QSize BrowserBackButton::sizeHint() const
{
    const QFontMetricsF metrics(kitFont(titleSize, QFont::Medium));
    const qreal width = chevronSize + partSpacing + metrics.horizontalAdvance(text());
    // With text 14 high this gives max(14, 10) + 3 = 17.
    return QSize(int(std::ceil(width)) + 1, int(std::ceil(std::max(metrics.height(), chevronSize) + bottomPadding)));
}

void BrowserBackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
    const qreal lineHeight = height() - bottomPadding;
    // Centred in the height above the bottom padding: a height of 17 leaves 14, so the chevron
    // starts at 2.
    SystemSymbol::paint(painter, QRectF(0, (lineHeight - chevronSize) / 2, chevronSize, chevronSize),
                        QStringLiteral("chevron.left"), colour);
    painter.setFont(kitFont(titleSize, QFont::Medium));
    painter.setPen(colour);
    painter.drawText(QRectF(chevronSize + partSpacing, 0, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace glimora
