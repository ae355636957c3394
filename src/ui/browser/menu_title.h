#pragma once

#include <QString>

namespace glimora {

// Outside text (a project's or collection's name) as a menu item title:
// shown verbatim, with "&" doubled so it is never taken for a shortcut mark.
inline QString plainMenuTitle(const QString &text)
{
    QString title = text;
    return title.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace glimora
