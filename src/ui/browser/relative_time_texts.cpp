#include "ui/browser/relative_time_texts.h"

#include "foundation/formatters.h"

#include <cmath>

namespace glimora {

namespace {

// Enough for many screens of cards; a long scroll within one minute starts
// over rather than keeping every capture it passed.
constexpr qsizetype maximumEntries = 4096;

} // namespace

const QString &RelativeTimeTexts::text(const QString &captureID, Date date, Date now)
{
    const qint64 minute = qint64(std::floor(now.secondsSinceReferenceDate() / 60));
    if (minute != minute_ || entries_.size() >= maximumEntries) {
        entries_.clear();
        minute_ = minute;
    }
    Entry &entry = entries_[captureID];
    if (entry.text.isEmpty() || !(entry.date == date)) {
        entry.date = date;
        entry.text = relativeTimeText(date, now);
    }
    return entry.text;
}

void RelativeTimeTexts::clear()
{
    entries_.clear();
}

} // namespace glimora
