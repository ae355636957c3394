#include "foundation/formatters.h"

#include "foundation/app_paths.h"
#include "foundation/localization.h"

#include <QDir>
#include <QList>
#include <QTextBoundaryFinder>
#include <atomic>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <unicode/datefmt.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>
#include <unicode/timezone.h>

namespace glimora {

namespace {

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US_POSIX");
    return icu::Locale(locale.name().toLatin1().constData());
}

// ---- byte counts -------------------------------------------------------

struct ByteUnit {
    icu::MeasureUnit unit;
    int fractionDigits;
    UNumberUnitWidth width;
};

QString formatMeasure(const icu::Locale &locale, const ByteUnit &unit, double value)
{
    // Setting a formatter up costs far more than formatting with it (and ICU
    // compiles one that is used again), so each thread keeps its formatters
    // per locale and unit: overviews format a size on every card they build.
    using FormatterKey = std::tuple<std::string, std::string, int, int>;
    thread_local std::map<FormatterKey, icu::number::LocalizedNumberFormatter> formatters;
    const FormatterKey key{ locale.getName(), unit.unit.getIdentifier(), unit.fractionDigits, int(unit.width) };
    auto found = formatters.find(key);
    if (found == formatters.end())
        found = formatters
                    .emplace(key, icu::number::NumberFormatter::withLocale(locale)
                                      .unit(unit.unit)
                                      .unitWidth(unit.width)
                                      .roundingMode(UNUM_ROUND_HALFUP)
                                      .precision(icu::number::Precision::maxFraction(unit.fractionDigits)))
                    .first;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = found->second.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value, 'f', unit.fractionDigits);
    return fromIcu(text);
}

// A size stays on one line ("67.77 GB", "1字节"): the spaces some locales
// put in it do not break, and where a script would break anyway (between
// "1" and "字节", inside "바이트") a word joiner holds it together.
QString unbreakable(QString text)
{
    text.replace(QLatin1Char(' '), QChar::Nbsp);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QList<qsizetype> breaks;
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size(); at = lines.toNextBoundary())
        breaks.append(at);
    for (auto at = breaks.crbegin(); at != breaks.crend(); ++at)
        text.insert(*at, QChar(0x2060));
    return text;
}

double roundedTo(double value, int fractionDigits)
{
    const double scale = std::pow(10.0, fractionDigits);
    return std::round(value * scale) / scale;
}

// ---- relative times ----------------------------------------------------

struct RelativeOffset {
    double value;
    URelativeDateTimeUnit unit;
};

// The largest calendar unit in which two local times differ (from <= to).
RelativeOffset largestDifference(const QDateTime &from, const QDateTime &to)
{
    int years = to.date().year() - from.date().year();
    while (years > 0 && from.addYears(years) > to)
        --years;
    if (years > 0)
        return { double(years), UDAT_REL_UNIT_YEAR };

    int months = (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    while (months > 0 && from.addMonths(months) > to)
        --months;
    if (months > 0)
        return { double(months), UDAT_REL_UNIT_MONTH };

    qint64 days = from.date().daysTo(to.date());
    while (days > 0 && from.addDays(days) > to)
        --days;
    if (days >= 7)
        return { double(days / 7), UDAT_REL_UNIT_WEEK };
    if (days > 0)
        return { double(days), UDAT_REL_UNIT_DAY };

    const qint64 seconds = from.secsTo(to);
    if (seconds >= 3600)
        return { double(seconds / 3600), UDAT_REL_UNIT_HOUR };
    if (seconds >= 60)
        return { double(seconds / 60), UDAT_REL_UNIT_MINUTE };
    return { double(seconds), UDAT_REL_UNIT_SECOND };
}

// `date` as the local wall clock reads it, tagged UTC. Calendar steps on it
// keep the local time of day, as steps on a local date-time do, but cost no
// time zone lookup: on a local date-time every step and comparison goes
// through mktime(), which reads the zone file's status each time.
QDateTime localWallClock(Date date)
{
    const qint64 milliseconds = date.toQDateTime().toMSecsSinceEpoch();
    time_t seconds = time_t(milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0));
    tm parts{};
    if (!localtime_r(&seconds, &parts))
        return date.toQDateTime();
    return QDateTime::fromMSecsSinceEpoch(milliseconds + qint64(parts.tm_gmtoff) * 1000, Qt::UTC);
}

// localtime_r() keeps the zone it read first; a zone changed while the app
// runs is read again at most once a minute.
void refreshTimeZoneEachMinute(Date now)
{
    static std::atomic<qint64> checkedMinute{ std::numeric_limits<qint64>::min() };
    const qint64 minute = qint64(std::floor(now.secondsSinceReferenceDate() / 60));
    if (checkedMinute.exchange(minute) != minute)
        tzset();
}

// ICU formatters are costly to build: one per locale, kept for the process.
// Their texts are costly too and few (a count of one unit, past or future),
// so each is kept once made: a grid paints one per card.
struct RelativeFormatters {
    QMutex mutex;
    std::map<QString, std::unique_ptr<icu::RelativeDateTimeFormatter>> byLocale;
    std::map<std::tuple<QString, int, double>, QString> texts;
};

RelativeFormatters &relativeFormatters()
{
    static RelativeFormatters formatters;
    return formatters;
}

} // namespace

QString formatByteCount(qint64 byteCount)
{
    return formatByteCount(byteCount, Localization::shared().locale());
}

namespace {

QString byteCountText(qint64 byteCount, const QLocale &locale)
{
    const icu::Locale icu = icuLocale(locale);
    const ByteUnit units[] = {
        { icu::MeasureUnit::getByte(), 0, UNUM_UNIT_WIDTH_FULL_NAME },
        { icu::MeasureUnit::getKilobyte(), 0, UNUM_UNIT_WIDTH_SHORT },
        { icu::MeasureUnit::getMegabyte(), 1, UNUM_UNIT_WIDTH_SHORT },
        { icu::MeasureUnit::getGigabyte(), 2, UNUM_UNIT_WIDTH_SHORT },
        { icu::MeasureUnit::getTerabyte(), 2, UNUM_UNIT_WIDTH_SHORT },
        { icu::MeasureUnit::getPetabyte(), 2, UNUM_UNIT_WIDTH_SHORT },
    };
    constexpr int lastUnit = 5;

    if (byteCount == 0) {
        // "0 kB" in the locale's own layout, with the digit spelled out.
        QString text = formatMeasure(icu, units[1], 0);
        const qsizetype digit = text.indexOf(QLatin1Char('0'));
        if (digit >= 0)
            text.replace(digit, 1, localize(QStringLiteral("Zero"), {}, locale));
        return text;
    }

    // The magnitude as unsigned, so the most negative count has one too.
    const quint64 magnitude = byteCount < 0 ? quint64(0) - quint64(byteCount) : quint64(byteCount);
    int index = 0;
    double value = double(magnitude);
    while (index < lastUnit && value >= 1000.0) {
        value /= 1000.0;
        ++index;
    }
    // 999,999 bytes reads "1 MB", not "1,000 kB".
    if (index < lastUnit && roundedTo(value, units[index].fractionDigits) >= 1000.0) {
        value /= 1000.0;
        ++index;
    }
    return formatMeasure(icu, units[index], byteCount < 0 ? -value : value);
}

} // namespace

QString formatByteCount(qint64 byteCount, const QLocale &locale)
{
    return unbreakable(byteCountText(byteCount, locale));
}

QString withPlainSpaces(QString text)
{
    text.remove(QChar(0x2060));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QChar(0x202F), QLatin1Char(' '));
    return text;
}

QString relativeTimeText(Date date, Date now)
{
    return relativeTimeText(date, now, Localization::shared().locale());
}

QString relativeTimeText(Date date, Date now, const QLocale &locale)
{
    const double interval = date.secondsSince(now);
    if (std::abs(interval) < 60.0)
        return glimora::localize(QStringLiteral("Just now"), {}, locale);

    const bool future = interval > 0;
    refreshTimeZoneEachMinute(now);
    const QDateTime earlier = localWallClock(future ? now : date);
    const QDateTime later = localWallClock(future ? date : now);
    const RelativeOffset offset = largestDifference(earlier, later);

    const double signedValue = future ? offset.value : -offset.value;
    const QString localeName = locale.name();
    RelativeFormatters &formatters = relativeFormatters();
    QMutexLocker lock(&formatters.mutex);
    std::tuple<QString, int, double> textKey{ localeName, int(offset.unit), signedValue };
    if (const auto kept = formatters.texts.find(textKey); kept != formatters.texts.end())
        return kept->second;
    auto &formatter = formatters.byLocale[localeName];
    if (!formatter) {
        UErrorCode status = U_ZERO_ERROR;
        formatter = std::make_unique<icu::RelativeDateTimeFormatter>(
            icuLocale(locale), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
        if (U_FAILURE(status))
            formatter.reset();
    }
    if (formatter) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString text;
        formatter->formatNumeric(signedValue, offset.unit, text, status);
        if (U_SUCCESS(status)) {
            // Bounded all the same: counts of years have no end.
            if (formatters.texts.size() >= 4096)
                formatters.texts.clear();
            return formatters.texts.emplace(std::move(textKey), fromIcu(text)).first->second;
        }
    }
    return QLocale(locale).toString(date.toQDateTime().toLocalTime(), QLocale::ShortFormat);
}

// ---- medium date and time ----------------------------------------------

struct MediumDateTimeFormatter::Icu {
    std::unique_ptr<icu::DateFormat> format;
};

MediumDateTimeFormatter::MediumDateTimeFormatter()
    : locale_(QLocale::system())
    , timeZone_(QTimeZone::systemTimeZone())
    , icu_(std::make_unique<Icu>())
{
    rebuildLocked();
}

MediumDateTimeFormatter::~MediumDateTimeFormatter() = default;

QLocale MediumDateTimeFormatter::locale() const
{
    QMutexLocker lock(&mutex_);
    return locale_;
}

void MediumDateTimeFormatter::setLocale(const QLocale &locale)
{
    QMutexLocker lock(&mutex_);
    if (locale == locale_ && icu_->format)
        return;
    locale_ = locale;
    rebuildLocked();
}

void MediumDateTimeFormatter::setTimeZone(const QTimeZone &timeZone)
{
    QMutexLocker lock(&mutex_);
    timeZone_ = timeZone;
    rebuildLocked();
}

void MediumDateTimeFormatter::rebuildLocked()
{
    icu_->format.reset(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort,
                                                                icuLocale(locale_)));
    if (icu_->format && timeZone_.isValid()) {
        const QByteArray id = timeZone_.id();
        icu_->format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData())));
    }
}

QString MediumDateTimeFormatter::string(Date date) const
{
    QMutexLocker lock(&mutex_);
    if (!icu_->format)
        return locale_.toString(date.toQDateTime().toTimeZone(timeZone_), QLocale::ShortFormat);
    icu::UnicodeString text;
    icu_->format->format(date.unixSeconds() * 1000.0, text);
    return fromIcu(text);
}

MediumDateTimeFormatter &mediumDateTimeFormatter()
{
    static MediumDateTimeFormatter formatter;
    return formatter;
}

QString formatMediumDateTime(Date date)
{
    MediumDateTimeFormatter &formatter = mediumDateTimeFormatter();
    formatter.setLocale(Localization::shared().locale());
    return formatter.string(date);
}

// ---- paths ---------------------------------------------------------------

QString displayPath(const QString &path)
{
    return displayPath(path, AppPaths::homeFolder());
}

QString displayPath(const QString &path, const QString &homeFolder)
{
    const QString home = QDir::cleanPath(homeFolder);
    const QString standardized = QDir::cleanPath(path);
    // A home of "/" gives the prefix "//", which no clean path has.
    const QString prefix = home + QLatin1Char('/');
    if (home.isEmpty() || !standardized.startsWith(prefix))
        return standardized;
    return standardized.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QStringLiteral(" / "));
}

} // namespace glimora
