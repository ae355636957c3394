/*
 * Derives coarse facts about the system, reducing the kernel release to its major version and a
 * locale to one of a few languages. Input that cannot be read gives a fixed fallback, so callers
 * have no error to handle.
 */
#include "statistics/analytics_environment.h"

#include <sys/utsname.h>

namespace glimora {

QString kernelMajorVersion(const QString &release)
{
    qsizetype digits = 0;
    // isDigit also accepts digits of other scripts, so the second test limits them to ASCII.
    // "6.1.0" stops at the dot with digits at 1.
    while (digits < release.size() && release.at(digits).isDigit() && release.at(digits).unicode() < 128)
        ++digits;
    if (digits == 0)
        return QStringLiteral("0");
    bool ok = false;
    const qulonglong major = release.left(digits).toULongLong(&ok);
    // A number too large for 64 bits gives "0".
    return ok ? QString::number(major) : QStringLiteral("0");
}

QString analyticsOSText()
{
    utsname name {};
    QString release;
    // If uname fails, release stays empty and the result is "linux_0".
    if (uname(&name) == 0)
        release = QString::fromLocal8Bit(name.release);
    return QStringLiteral("linux_") + kernelMajorVersion(release);
}

LanguageValue analyticsLanguageValue(const QString &localeIdentifier)
{
    const QString id = localeIdentifier.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const std::pair<const char *, LanguageValue> prefixes[] = {
        {"es", LanguageValue::spanish}, {"zh", LanguageValue::chinese}, {"ko", LanguageValue::korean},
        {"ja", LanguageValue::japanese}, {"de", LanguageValue::german}, {"fr", LanguageValue::french},
        {"pt", LanguageValue::brazilianPortuguese}, {"it", LanguageValue::italian},
    };
    // "de_AT" has become "de-at" and matches "de"; the region plays no part.
    for (const auto &[prefix, value] : prefixes) {
        if (id.startsWith(QLatin1String(prefix)))
            return value;
    }
    return LanguageValue::english;
}

} // namespace glimora
