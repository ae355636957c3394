/*
 * Converts between Date's seconds, Qt date-times and ISO 8601 text. The two public parsers share
 * parse(), differing only in whether a fraction must be present or absent, and the two writers
 * share format(), which prints in UTC. Text that does not fit gives nullopt rather than a default
 * date.
 */
#include "foundation/date.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace glimora {

namespace {

// yyyy-MM-ddTHH:mm:ss[.fraction](Z|±HH:MM)
const QRegularExpression &isoPattern()
{
    // Checks the shape only; a month 13 or an hour 25 passes here and is refused by the QDate and
    // QTime checks in parse().
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})$"));
    return pattern;
}

std::optional<Date> parse(const QString &text, bool fractionRequired)
{
    const auto match = isoPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString fraction = match.captured(7);
    // Refuses a mismatch either way: "09:26:53.5Z" without fractionRequired, "09:26:53Z" with it.
    if (fractionRequired != !fraction.isEmpty())
        return std::nullopt;

    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    const int second = match.captured(6).toInt();
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    int offsetSeconds = 0;
    const QString zone = match.captured(8);
    if (zone != QLatin1String("Z")) {
        const int zoneHours = zone.mid(1, 2).toInt();
        const int zoneMinutes = zone.mid(4, 2).toInt();
        if (zoneHours > 23 || zoneMinutes > 59)
            return std::nullopt;
        offsetSeconds = (zoneHours * 3600 + zoneMinutes * 60) * (zone.startsWith('-') ? -1 : 1);
    }

    const QDateTime utc(date, time, Qt::UTC);
    // The offset is subtracted to reach UTC: 10:00 at +02:00 has offsetSeconds 7200 and becomes
    // 08:00.
    double unix = double(utc.toSecsSinceEpoch()) - offsetSeconds;
    if (!fraction.isEmpty()) {
        // Millisecond precision, as the platform's formatter keeps.
        const double value = ("0" + fraction).toDouble();
        // Rounds half up to milliseconds: ".1236" adds 0.124, and ".9996" adds a full second.
        unix += std::floor(value * 1000.0 + 0.5) / 1000.0;
    }
    return Date::fromUnixSeconds(unix);
}

QString format(Date date, bool withFraction)
{
    const double unix = date.unixSeconds();
    // Floor rather than truncation keeps the fraction positive before 1970: -0.25 splits into -1
    // and 0.75, printed as 23:59:59.750.
    const double whole = std::floor(unix);
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(qint64(whole), Qt::UTC);
    QString text = utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (withFraction) {
        int millis = int(std::floor((unix - whole) * 1000.0 + 0.5));
        // A fraction of 0.9996 rounds to 1000, which would print four digits; it is held at 999
        // because the whole seconds are already written.
        millis = std::min(millis, 999);
        text += QStringLiteral(".%1").arg(millis, 3, 10, QLatin1Char('0'));
    }
    return text + QLatin1Char('Z');
}

} // namespace

Date Date::fromQDateTime(const QDateTime &dateTime)
{
    return fromUnixSeconds(double(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

Date Date::now()
{
    return fromQDateTime(QDateTime::currentDateTimeUtc());
}

Date Date::distantPast()
{
    static const Date value = fromQDateTime(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    return value;
}

QDateTime Date::toQDateTime() const
{
    // Rounds to the nearest millisecond, since a double can lie just below the intended one and a
    // plain cut would lose it.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(unixSeconds() * 1000.0 + 0.5)), Qt::UTC);
}

std::optional<Date> Date::parseISO8601(const QString &text) { return parse(text, false); }
std::optional<Date> Date::parseISO8601WithFraction(const QString &text) { return parse(text, true); }
QString Date::iso8601() const { return format(*this, false); }
QString Date::iso8601WithFraction() const { return format(*this, true); }

} // namespace glimora
