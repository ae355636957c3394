/*
 * Orders the font families for a language and sets them on the application font, leaving its other
 * attributes alone.
 */
#include "ui/kit/interface_font.h"

#include <QFont>
#include <QGuiApplication>

namespace glimora {

QStringList interfaceFontFamilies(QLocale::Language language)
{
    QStringList cjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP"),
                    QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans CJK TC")};
    // Moving one entry keeps the rest in order: Korean gives KR, SC, JP, TC. Any other language,
    // Chinese included, keeps SC first.
    if (language == QLocale::Japanese)
        cjk.move(1, 0);
    else if (language == QLocale::Korean)
        cjk.move(2, 0);
    return QStringList{QStringLiteral("Inter"), QStringLiteral("DejaVu Sans")} + cjk;
}

void applyInterfaceFont(QLocale::Language language)
{
    QFont font = QGuiApplication::font();
    font.setFamilies(interfaceFontFamilies(language));
    QGuiApplication::setFont(font);
}

} // namespace glimora
