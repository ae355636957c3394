/*
 * Builds a new collator on each call, so code that compares many names should keep one and reuse
 * it.
 */
#include "foundation/name_collator.h"

namespace glimora {

QCollator fileManagerNameCollator(const QLocale &locale)
{
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

} // namespace glimora
