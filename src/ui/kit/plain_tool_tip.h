#pragma once

#include <QString>

namespace glimora {

// A tooltip that shows its text literally. Qt guesses whether a tooltip is
// rich text, so "<b>x</b>" would turn bold and a bare escape would show
// "&amp;": the escaped text inside an explicit rich-text wrapper is neither.
// Rich tooltips wrap at a quarter of their widest width, which breaks even
// "New Project (Ctrl+Shift+N)" in two: short texts keep to one line, long
// ones still wrap.
inline QString plainToolTip(const QString &text)
{
    constexpr qsizetype longestSingleLine = 80;
    if (text.isEmpty())
        return {};
    if (text.size() > longestSingleLine || text.contains(QLatin1Char('\n')))
        return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
    return QStringLiteral("<qt><p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p></qt>");
}

} // namespace glimora
