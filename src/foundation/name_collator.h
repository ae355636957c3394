#pragma once

#include <QCollator>
#include <QLocale>

namespace glimora {

// Names in the order a file manager shows them: letter case ignored, digit
// runs compared by value ("Item 2" before "item 10"), in the given locale.
// QCollator drops numeric ordering under the C locale, so that one is
// replaced by English.
QCollator fileManagerNameCollator(const QLocale &locale);

} // namespace glimora
