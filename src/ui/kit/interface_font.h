#pragma once

#include <QLocale>
#include <QStringList>

namespace glimora {

// The families of the interface font, first choice first: Inter, DejaVu Sans
// for what Inter lacks, and Noto Sans CJK for Chinese, Japanese and Korean,
// the regional form of `language` first (Han characters are drawn
// differently in each). kitFont() takes them from the application font.
QStringList interfaceFontFamilies(QLocale::Language language = QLocale::AnyLanguage);

// Makes those families the application font, at the platform's size.
void applyInterfaceFont(QLocale::Language language = QLocale::AnyLanguage);

} // namespace glimora
