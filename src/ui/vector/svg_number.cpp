#include "ui/vector/svg_number.h"

#include <QByteArray>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace glimora {

namespace {

// The C locale, created once: strtod alone would follow the process locale,
// and a decimal comma would then break every icon.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

std::optional<double> readSVGNumber(QStringView text)
{
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    // A NUL inside the text would end strtod early and pass the check below.
    if (bytes.contains('\0'))
        return std::nullopt;
    char *end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, cLocale());
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace glimora
