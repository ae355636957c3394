#pragma once

#include "statistics/analytics_values.h"

#include <QString>

namespace glimora {

// Application facts copied into each new outbox.
struct AnalyticsEnvironment {
    QString appVersion; // the running version, "0.0.0" without one
    QString os;         // "linux_" and the kernel's major version, e.g. "linux_6"
    QString locale;     // a LanguageValue raw value, never "system"

    friend bool operator==(const AnalyticsEnvironment &, const AnalyticsEnvironment &) = default;
};

// "linux_" followed by the running kernel's major version in decimal.
QString analyticsOSText();
// The kernel major version out of a release text such as "6.1.0-18-amd64";
// "0" when it does not start with a number.
QString kernelMajorVersion(const QString &release);

// The statistics language of a locale identifier: lower-cased, "_" as "-",
// then matched by prefix (es, zh, ko, ja, de, fr, pt, it); anything else is
// English. Never `system`.
LanguageValue analyticsLanguageValue(const QString &localeIdentifier);

} // namespace glimora
