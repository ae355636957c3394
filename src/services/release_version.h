#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace glimora {

// A dotted release number ("1.4", "1.10.2"), compared numerically component
// by component so that 1.10 is newer than 1.9; missing trailing components
// count as zero, so 1.4 and 1.4.0 are the same release.
class ReleaseVersion {
public:
    // Digits separated by single dots, one to six components of at most nine
    // digits each; anything else (suffixes, signs, blanks) is refused.
    static std::optional<ReleaseVersion> parse(const QString &text);

    const QString &text() const { return text_; }
    // Negative, zero or positive as this release is older, the same or newer.
    int compare(const ReleaseVersion &other) const;

    friend bool operator<(const ReleaseVersion &a, const ReleaseVersion &b) { return a.compare(b) < 0; }
    friend bool operator==(const ReleaseVersion &a, const ReleaseVersion &b) { return a.compare(b) == 0; }

private:
    QString text_;
    std::vector<quint32> components_;
};

} // namespace glimora
