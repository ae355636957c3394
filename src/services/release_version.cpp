/*
 * Parses dotted release numbers and orders them. parse gives either a complete list of numeric
 * components or nullopt, so compare can work on plain numbers without checking them.
 */
#include "services/release_version.h"

#include <QStringList>
#include <algorithm>

namespace glimora {

namespace {

constexpr qsizetype maximumComponents = 6;
constexpr qsizetype maximumDigits = 9; // fits a 32-bit component

} // namespace

std::optional<ReleaseVersion> ReleaseVersion::parse(const QString &text)
{
    // Empty parts are kept by split, so "", "1." and "1..2" each yield one and are refused in the
    // loop.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > maximumComponents)
        return std::nullopt;
    ReleaseVersion version;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > maximumDigits)
            return std::nullopt;
        // QString::toUInt would accept signs and blanks; only ASCII digits count.
        const bool digitsOnly = std::all_of(part.cbegin(), part.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (!digitsOnly)
            return std::nullopt;
        version.components_.push_back(part.toUInt());
    }
    // Kept as written: 1.4 and 1.4.0 compare equal yet keep their own text.
    version.text_ = text;
    return version;
}

int ReleaseVersion::compare(const ReleaseVersion &other) const
{
    const size_t count = std::max(components_.size(), other.components_.size());
    for (size_t i = 0; i < count; ++i) {
        // For 1.4 against 1.4.1 the third round compares 0 with 1 and returns -1.
        const quint32 mine = i < components_.size() ? components_[i] : 0;
        const quint32 theirs = i < other.components_.size() ? other.components_[i] : 0;
        if (mine != theirs)
            return mine < theirs ? -1 : 1;
    }
    return 0;
}

} // namespace glimora
