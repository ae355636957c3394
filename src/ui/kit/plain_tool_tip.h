#pragma once

#include <QString>

namespace glimora {

// A tooltip that shows its text literally. Qt guesses whether a tooltip is
// rich text, so "<b>x</b>" would turn bold and a bare escape would show
// "&amp;": the escaped text inside an explicit rich-text wrapper is neither.
inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

} // namespace glimora
