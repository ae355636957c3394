#pragma once

#include "foundation/date.h"

#include <QLocale>
#include <QMutex>
#include <QString>
#include <QTimeZone>
#include <memory>

namespace glimora {

// A byte count as a file size: decimal units (1 kB = 1,000 bytes), the unit
// chosen so the number stays below 1,000, no decimals for bytes and kB, one for
// MB, two above; zero is spelled out ("Zero kB") and the exact byte count is
// not added. Numbers and units follow the locale (default: Localization's)
// and never break across lines.
QString formatByteCount(qint64 byteCount);
QString formatByteCount(qint64 byteCount, const QLocale &locale);

// `text` as copied text and accessible names carry it: without the word
// joiners (U+2060) that hold a size on one line, and with plain spaces for
// the no-break ones (U+00A0, U+202F) that sizes, numbers and dates hold.
// Only for texts the app formats: a name or a path is copied as it is.
QString withPlainSpaces(QString text);

// How long ago (or ahead) a date is, seen from now: "Just now" when the two
// are less than 60 s apart in either direction, else the full relative text of
// the largest calendar unit that differs ("1 minute ago", "in 3 days").
QString relativeTimeText(Date date, Date now);
QString relativeTimeText(Date date, Date now, const QLocale &locale);

// The shared formatter for a medium date with a short time
// ("Nov 14, 2023, 10:13 PM"). Callers set its locale before each use;
// formatMediumDateTime() does both with Localization's locale.
class MediumDateTimeFormatter {
public:
    MediumDateTimeFormatter();
    ~MediumDateTimeFormatter();
    MediumDateTimeFormatter(const MediumDateTimeFormatter &) = delete;
    MediumDateTimeFormatter &operator=(const MediumDateTimeFormatter &) = delete;

    QLocale locale() const;
    void setLocale(const QLocale &locale);
    // The system's time zone unless set.
    void setTimeZone(const QTimeZone &timeZone);
    QString string(Date date) const;

private:
    struct Icu;
    void rebuildLocked();

    mutable QMutex mutex_;
    QLocale locale_;
    QTimeZone timeZone_;
    std::unique_ptr<Icu> icu_;
};

MediumDateTimeFormatter &mediumDateTimeFormatter();
QString formatMediumDateTime(Date date);

// The text under which a folder is shown: below the home folder, the path
// pieces after it joined with " / " ("Downloads / Glimora"); anywhere else,
// and the home folder itself, the full path. The home folder comes from the
// user database (AppPaths::homeFolder).
QString displayPath(const QString &path);
QString displayPath(const QString &path, const QString &homeFolder);

} // namespace glimora
