#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace glimora {

// A moment in time, held as seconds since 2001-01-01 00:00:00 UTC in a double
// (the reference date of the stored files), so stored values round-trip exactly.
class Date {
public:
    static constexpr double unixToReferenceOffset = 978307200.0;

    constexpr Date() = default;
    static constexpr Date fromReferenceSeconds(double seconds) { return Date(seconds); }
    static constexpr Date fromUnixSeconds(double seconds) { return Date(seconds - unixToReferenceOffset); }
    static Date fromQDateTime(const QDateTime &dateTime);
    static Date now();
    // 0001-01-01T00:00:00Z, the platform's "distant past".
    static Date distantPast();

    constexpr double secondsSinceReferenceDate() const { return seconds_; }
    constexpr double unixSeconds() const { return seconds_ + unixToReferenceOffset; }
    QDateTime toQDateTime() const;

    constexpr Date addingSeconds(double interval) const { return Date(seconds_ + interval); }
    constexpr double secondsSince(Date other) const { return seconds_ - other.seconds_; }

    // Strict ISO-8601 internet date-time: "2025-03-14T09:26:53Z" or with a
    // signed "+HH:MM" offset. A missing zone, a bare date or a space for "T"
    // are rejected.
    static std::optional<Date> parseISO8601(const QString &text);
    // The same form with a decimal fraction of seconds required ("…53.120Z").
    static std::optional<Date> parseISO8601WithFraction(const QString &text);
    // UTC, whole seconds (cut, not rounded), suffix "Z".
    QString iso8601() const;
    // UTC with milliseconds, as "2025-03-14T09:26:53.120Z".
    QString iso8601WithFraction() const;

    friend constexpr bool operator==(Date a, Date b) { return a.seconds_ == b.seconds_; }
    friend constexpr auto operator<=>(Date a, Date b) { return a.seconds_ <=> b.seconds_; }

private:
    constexpr explicit Date(double seconds) : seconds_(seconds) {}
    double seconds_ = 0;
};

} // namespace glimora
